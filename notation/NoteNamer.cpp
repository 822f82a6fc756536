#include "notation/NoteNamer.h"

#include <array>

namespace tonalith {

namespace {

constexpr int kAlterationCount = 2 * kMaxAlteration + 1;
using NamesByAlteration = std::array<std::string_view, kAlterationCount>;
using NamesByLetter = std::array<NamesByAlteration, kLetterCount>;

// Every note name the program writes: by tradition, by letter from C up, from a double flat
// to a double sharp.
constexpr std::array<NamesByLetter, 3> kNoteNames = {{
    {{
        {"Cbb", "Cb", "C", "C#", "C##"},
        {"Dbb", "Db", "D", "D#", "D##"},
        {"Ebb", "Eb", "E", "E#", "E##"},
        {"Fbb", "Fb", "F", "F#", "F##"},
        {"Gbb", "Gb", "G", "G#", "G##"},
        {"Abb", "Ab", "A", "A#", "A##"},
        {"Bbb", "Bb", "B", "B#", "B##"},
    }},
    {{
        {"Ceses", "Ces", "C", "Cis", "Cisis"},
        {"Deses", "Des", "D", "Dis", "Disis"},
        {"Eses", "Es", "E", "Eis", "Eisis"},
        {"Feses", "Fes", "F", "Fis", "Fisis"},
        {"Geses", "Ges", "G", "Gis", "Gisis"},
        {"Asas", "As", "A", "Ais", "Aisis"},
        {"Heses", "B", "H", "His", "Hisis"},
    }},
    {{
        {"Dobb", "Dob", "Do", "Do#", "Do##"},
        {"Rebb", "Reb", "Re", "Re#", "Re##"},
        {"Mibb", "Mib", "Mi", "Mi#", "Mi##"},
        {"Fabb", "Fab", "Fa", "Fa#", "Fa##"},
        {"Solbb", "Solb", "Sol", "Sol#", "Sol##"},
        {"Labb", "Lab", "La", "La#", "La##"},
        {"Sibb", "Sib", "Si", "Si#", "Si##"},
    }},
}};

using enum Letter;
using Spellings = std::array<SpelledNote, kSemitonesPerOctave>;

// By pitch class, from C up.
constexpr Spellings kRootsAsMajor = {
    natural(C), flat(D),    natural(D), flat(E),    natural(E), natural(F),
    sharp(F),   natural(G), flat(A),    natural(A), flat(B),    natural(B),
};
// Minor roots happen to be spelled as the fixed cycle spells them.
constexpr Spellings kRootsAsMinor = kFixedCycle;
// A leading tone is a semitone under its key's tonic, on the letter below the tonic's: the
// keys a semitone above the black keys are D, E, G, A and B minor, so every black key is a
// sharp.
constexpr Spellings kRootsAsLeadingTone = {
    natural(C), sharp(C),   natural(D), sharp(D),   natural(E), natural(F),
    sharp(F),   natural(G), sharp(G),   natural(A), sharp(A),   natural(B),
};

const Spellings& rootsSpelled(RootSpelling spelling) {
    switch (spelling) {
    case RootSpelling::AsMinor:
        return kRootsAsMinor;
    case RootSpelling::AsLeadingTone:
        return kRootsAsLeadingTone;
    case RootSpelling::AsMajor:
        break;
    }
    return kRootsAsMajor;
}

SpelledNote spelled(const Spellings& spellings, PitchClass note) {
    return spellings.at(static_cast<std::size_t>(note.semitonesAboveC()));
}

constexpr char kAlternativeSeparator = '/';

} // namespace

// An alteration beyond a double sharp or flat is outside the table: at() throws.
std::string_view noteName(SpelledNote note, NoteNaming naming) {
    const int fromDoubleFlat = note.alteration + kMaxAlteration;
    return kNoteNames.at(static_cast<std::size_t>(naming))
        .at(static_cast<std::size_t>(letterIndex(note.letter)))
        .at(static_cast<std::size_t>(fromDoubleFlat));
}

SpelledNote transposedRootSpelling(PitchClass note) {
    constexpr SpelledNote kAFlat = flat(A);
    return note == kAFlat.pitchClass() ? kAFlat : fixedCycleSpelling(note);
}

SpelledNote theoryRootSpelling(PitchClass root, RootSpelling spelling) {
    return spelled(rootsSpelled(spelling), root);
}

std::string_view cycleName(PitchClass note, NoteNaming naming) {
    return noteName(fixedCycleSpelling(note), naming);
}

std::string keyName(PitchClass key, NoteNaming naming) {
    const SpelledNote cycle = fixedCycleSpelling(key);
    if (cycle.alteration == 0) {
        return std::string(noteName(cycle, naming));
    }
    const SpelledNote sharpName{letterAbove(cycle.letter, cycle.alteration < 0 ? -1 : 0), 1};
    const SpelledNote flatName{letterAbove(sharpName.letter, 1), -1};
    std::string name(noteName(sharpName, naming));
    return name.append(1, kAlternativeSeparator).append(noteName(flatName, naming));
}

void writeChordSymbol(std::string& symbol, std::string_view rootName, ChordKind kind,
                      std::string_view bassName) {
    symbol.assign(rootName).append(rowOf(kind).suffix);
    if (!bassName.empty()) {
        symbol.append(kBassSeparator).append(bassName);
    }
}

std::string chordSymbol(std::string_view rootName, ChordKind kind, std::string_view bassName) {
    std::string symbol;
    writeChordSymbol(symbol, rootName, kind, bassName);
    return symbol;
}

} // namespace tonalith
