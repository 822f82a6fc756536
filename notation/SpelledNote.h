#pragma once

// The note model's second layer: notes as they are written, a letter and an accidental, and
// intervals as a theory book counts them, in letters and in semitones.

#include "notation/PitchClass.h"

#include <array>
#include <cstdint>

namespace tonalith {

// The seven letters, from C up.
enum class Letter : std::uint8_t { C, D, E, F, G, A, B };

inline constexpr int kLetterCount = 7;

// The most an accidental moves a note: a double sharp or a double flat.
inline constexpr int kMaxAlteration = 2;

[[nodiscard]] constexpr int letterIndex(Letter letter) {
    return static_cast<int>(letter);
}

// The letter `steps` letters above this one, round the octave.
[[nodiscard]] constexpr Letter letterAbove(Letter letter, int steps) {
    return static_cast<Letter>(((letterIndex(letter) + steps) % kLetterCount + kLetterCount) %
                               kLetterCount);
}

// Each letter's natural note.
[[nodiscard]] constexpr PitchClass naturalOf(Letter letter) {
    constexpr std::array<int, kLetterCount> kAboveC = {0, 2, 4, 5, 7, 9, 11};
    return PitchClass(kAboveC.at(static_cast<std::size_t>(letterIndex(letter))));
}

// A note as written: its letter, and the semitones its accidental moves that letter's
// natural note, from -2 (double flat) to +2 (double sharp).
struct SpelledNote {
    Letter letter = Letter::C;
    std::int8_t alteration = 0;

    [[nodiscard]] constexpr PitchClass pitchClass() const { return naturalOf(letter) + alteration; }

    friend constexpr bool operator==(const SpelledNote&, const SpelledNote&) = default;
};

[[nodiscard]] constexpr SpelledNote natural(Letter letter) {
    return {letter, 0};
}
[[nodiscard]] constexpr SpelledNote sharp(Letter letter) {
    return {letter, 1};
}
[[nodiscard]] constexpr SpelledNote flat(Letter letter) {
    return {letter, -1};
}

// An interval as written: how many letters up (a third is two) and how many semitones.
struct Interval {
    int letters = 0;
    int semitones = 0;

    friend constexpr bool operator==(const Interval&, const Interval&) = default;
};

inline constexpr Interval kUnison{0, 0};
inline constexpr Interval kMajorSecond{1, 2};
inline constexpr Interval kMinorThird{2, 3};
inline constexpr Interval kMajorThird{2, 4};
inline constexpr Interval kPerfectFourth{3, 5};
inline constexpr Interval kDiminishedFifth{4, 6};
inline constexpr Interval kPerfectFifth{4, 7};
inline constexpr Interval kAugmentedFifth{4, 8};
inline constexpr Interval kMajorSixth{5, 9};
inline constexpr Interval kDiminishedSeventh{6, 9};
inline constexpr Interval kMinorSeventh{6, 10};
inline constexpr Interval kMajorSeventh{6, 11};

// The note an interval above another, as written: the letter the interval counts, with the
// accidental that makes its size right (the nearest one, should it exceed a double).
[[nodiscard]] constexpr SpelledNote above(SpelledNote note, Interval interval) {
    const Letter letter = letterAbove(note.letter, interval.letters);
    const PitchClass wanted = note.pitchClass() + interval.semitones;
    const int raised = semitonesUp(naturalOf(letter), wanted);
    const int alteration =
        raised >= kSemitonesPerOctave / 2 ? raised - kSemitonesPerOctave : raised;
    return {letter, static_cast<std::int8_t>(alteration)};
}

} // namespace tonalith
