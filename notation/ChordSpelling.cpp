#include "notation/ChordSpelling.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tonalith {

namespace {

constexpr std::array<std::array<std::string_view, 2 * kMaxAlteration + 1>, kLetterCount> kNames = {{
    {"Cbb", "Cb", "C", "C#", "C##"},
    {"Dbb", "Db", "D", "D#", "D##"},
    {"Ebb", "Eb", "E", "E#", "E##"},
    {"Fbb", "Fb", "F", "F#", "F##"},
    {"Gbb", "Gb", "G", "G#", "G##"},
    {"Abb", "Ab", "A", "A#", "A##"},
    {"Bbb", "Bb", "B", "B#", "B##"},
}};

// Each letter's natural note in semitones above C.
constexpr std::array<int, kLetterCount> kNaturalAboveC = {0, 2, 4, 5, 7, 9, 11};

constexpr SpelledNote flat(Letter letter) {
    return {letter, -1};
}
constexpr SpelledNote natural(Letter letter) {
    return {letter, 0};
}
constexpr SpelledNote sharp(Letter letter) {
    return {letter, 1};
}

using enum Letter;

// By semitones above A, as the root buttons stand.
constexpr std::array<SpelledNote, kOctave> kMajorThirdRoots = {
    natural(A), flat(B),    natural(B), natural(C), flat(D),    natural(D),
    flat(E),    natural(E), natural(F), sharp(F),   natural(G), flat(A),
};
constexpr std::array<SpelledNote, kOctave> kMinorThirdRoots = {
    natural(A), flat(B),    natural(B), natural(C), sharp(C),   natural(D),
    flat(E),    natural(E), natural(F), sharp(F),   natural(G), sharp(G),
};

// The root's place by its letter: from the B below middle C (three steps under the bottom
// line) up to the A in the second space.
constexpr std::array<std::int8_t, kLetterCount> kRootSteps = {-2, -1, 0, 1, 2, 3, -3};

// The bottom line's E counted in letters up from C0, with octaves numbered so that middle
// C is C4; MIDI numbers C0 as 12, one octave up.
constexpr int kBottomLineLetters = 4 * kLetterCount + 2;
constexpr int kMidiOctaveOffset = 1;

constexpr int index(Letter letter) {
    return static_cast<int>(letter);
}

// Semitones into the range -6 to 5: the accidental nearest to the wanted note.
constexpr int nearestAlteration(int semitones) {
    const int half = kOctave / 2;
    return ((semitones % kOctave) + kOctave + half) % kOctave - half;
}

// An interval as written: how many letters up and how many semitones up.
struct WrittenInterval {
    int letters;
    int semitones;
};

SpelledNote above(SpelledNote root, WrittenInterval interval) {
    const auto letter = static_cast<Letter>((index(root.letter) + interval.letters) % kLetterCount);
    const int wanted = kNaturalAboveC.at(index(root.letter)) + root.alteration + interval.semitones;
    const int alteration = nearestAlteration(wanted - kNaturalAboveC.at(index(letter)));
    return {letter, static_cast<std::int8_t>(alteration)};
}

} // namespace

std::string_view spelledName(SpelledNote note) {
    if (std::abs(note.alteration) > kMaxAlteration) {
        throw std::out_of_range("no accidental for " + std::to_string(note.alteration));
    }
    return kNames.at(index(note.letter)).at(note.alteration + kMaxAlteration);
}

SpelledNote spellRoot(const ChordShape& shape) {
    const auto& roots = shape.third == kMinorThird ? kMinorThirdRoots : kMajorThirdRoots;
    return roots.at(static_cast<std::size_t>(((shape.root % kOctave) + kOctave) % kOctave));
}

SpelledChord spellChord(const ChordShape& shape) {
    const SpelledNote root = spellRoot(shape);
    const std::int8_t rootStep = kRootSteps.at(index(root.letter));
    const auto written = [&root, rootStep](int letters, int interval) {
        return WrittenNote{above(root, {.letters = letters, .semitones = interval}),
                           static_cast<std::int8_t>(rootStep + letters)};
    };
    constexpr int kThirdLetters = 2;
    constexpr int kFifthLetters = 4;
    constexpr int kSeventhLetters = 6;
    SpelledChord chord;
    chord.notes[0] = WrittenNote{root, rootStep};
    chord.notes[1] = written(kThirdLetters, shape.third);
    chord.notes[2] = written(kFifthLetters, kFifth);
    if (shape.seventh) {
        chord.notes[3] = written(kSeventhLetters, *shape.seventh);
    }
    return chord;
}

ChordNoteNames spelledNames(const SpelledChord& chord) {
    std::array<std::string_view, kDegreeCount> names{};
    for (std::size_t degree = 0; degree < kDegreeCount; ++degree) {
        if (const std::optional<WrittenNote>& note = chord.notes.at(degree)) {
            names.at(degree) = spelledName(note->spelling);
        }
    }
    return {.root = names[0], .third = names[1], .fifth = names[2], .seventh = names[3]};
}

int writtenMidiNote(const WrittenNote& note) {
    const int letters = kBottomLineLetters + note.step;
    const int octave = letters / kLetterCount + kMidiOctaveOffset;
    return octave * kOctave + kNaturalAboveC.at(letters % kLetterCount) + note.spelling.alteration;
}

LedgerLines ledgerLines(const SpelledChord& chord) {
    LedgerLines lines;
    for (const std::optional<WrittenNote>& note : chord.notes) {
        if (note) {
            lines.below = std::max(lines.below, (kBottomLineStep - note->step) / 2);
            lines.above = std::max(lines.above, (note->step - kTopLineStep) / 2);
        }
    }
    return lines;
}

} // namespace tonalith
