#pragma once

// Chords spelled as a theory book spells them: each note takes the letter of its degree
// (the third two letters above the root, the fifth four, the seventh six) and the
// accidental that gives its interval the right size; written on the staff in root position,
// stacked in thirds.

#include "notation/Intervals.h"
#include "notation/NoteNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tonalith {

// The seven letters, from C up.
enum class Letter : std::uint8_t { C, D, E, F, G, A, B };

inline constexpr int kLetterCount = 7;

// The most an accidental moves a note: a double sharp or a double flat.
inline constexpr int kMaxAlteration = 2;

// A note as written: its letter, and the semitones its accidental moves that letter's
// natural note, from -2 (double flat) to +2 (double sharp).
struct SpelledNote {
    Letter letter = Letter::C;
    std::int8_t alteration = 0;

    friend bool operator==(const SpelledNote&, const SpelledNote&) = default;
};

// "C", "C#", "C##", "Cb" or "Cbb". Throws for an alteration beyond a double sharp or flat.
[[nodiscard]] std::string_view spelledName(SpelledNote note);

// The root by its semitones above A and the size of the chord's third. A major third
// takes the flat names of Db and Ab, a minor third the sharp names C# and G#, so that the
// chord needs no double flats; both call A#/Bb "Bb", D#/Eb "Eb" and F#/Gb "F#".
[[nodiscard]] SpelledNote spellRoot(const ChordShape& shape);

// The staff's places, counted in steps (a line, then a space) up from its bottom line, E
// above middle C: middle C's ledger line is -2 and the top line, F, is 8.
inline constexpr int kBottomLineStep = 0;
inline constexpr int kTopLineStep = 8;

// One note of a chord written on the staff.
struct WrittenNote {
    SpelledNote spelling;
    std::int8_t step = 0;

    friend bool operator==(const WrittenNote&, const WrittenNote&) = default;
};

inline constexpr std::size_t kDegreeCount = 4;

// A chord written in root position, by degree: root, third, fifth, seventh. The root
// stands at the place of its letter from the B below middle C up to the A in the second
// space, each further note two steps above the one before. A degree the chord lacks is
// empty.
struct SpelledChord {
    std::array<std::optional<WrittenNote>, kDegreeCount> notes;

    friend bool operator==(const SpelledChord&, const SpelledChord&) = default;
};

[[nodiscard]] SpelledChord spellChord(const ChordShape& shape);

// The names of the chord's notes as the captions write them; an empty degree has none.
[[nodiscard]] ChordNoteNames spelledNames(const SpelledChord& chord);

// The MIDI note a written note sounds: its octave is that of its place on the staff.
[[nodiscard]] int writtenMidiNote(const WrittenNote& note);

// How many ledger lines the chord's notes need below the staff and above it.
struct LedgerLines {
    int below = 0;
    int above = 0;

    friend bool operator==(const LedgerLines&, const LedgerLines&) = default;
};

[[nodiscard]] LedgerLines ledgerLines(const SpelledChord& chord);

} // namespace tonalith
