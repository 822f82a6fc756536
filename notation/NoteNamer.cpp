#include "notation/NoteNamer.h"

#include <array>

namespace tonalith {

namespace {

constexpr int kAlterationCount = 2 * kMaxAlteration + 1;
using NamesByAlteration = std::array<std::string_view, kAlterationCount>;
using NamesByLetter = std::array<NamesByAlteration, kLetterCount>;

// Every note name the program types: by tradition, by letter from C up, from a double flat
// to a double sharp.
constexpr std::array<NamesByLetter, 3> kTypedNames = {{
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
// The same, printed with the accidentals' signs; German spells them out.
constexpr std::array<NamesByLetter, 3> kPrintedNames = {{
    {{
        {"C\U0001D12B", "C\u266D", "C", "C\u266F", "C\U0001D12A"},
        {"D\U0001D12B", "D\u266D", "D", "D\u266F", "D\U0001D12A"},
        {"E\U0001D12B", "E\u266D", "E", "E\u266F", "E\U0001D12A"},
        {"F\U0001D12B", "F\u266D", "F", "F\u266F", "F\U0001D12A"},
        {"G\U0001D12B", "G\u266D", "G", "G\u266F", "G\U0001D12A"},
        {"A\U0001D12B", "A\u266D", "A", "A\u266F", "A\U0001D12A"},
        {"B\U0001D12B", "B\u266D", "B", "B\u266F", "B\U0001D12A"},
    }},
    kTypedNames[1],
    {{
        {"Do\U0001D12B", "Do\u266D", "Do", "Do\u266F", "Do\U0001D12A"},
        {"Re\U0001D12B", "Re\u266D", "Re", "Re\u266F", "Re\U0001D12A"},
        {"Mi\U0001D12B", "Mi\u266D", "Mi", "Mi\u266F", "Mi\U0001D12A"},
        {"Fa\U0001D12B", "Fa\u266D", "Fa", "Fa\u266F", "Fa\U0001D12A"},
        {"Sol\U0001D12B", "Sol\u266D", "Sol", "Sol\u266F", "Sol\U0001D12A"},
        {"La\U0001D12B", "La\u266D", "La", "La\u266F", "La\U0001D12A"},
        {"Si\U0001D12B", "Si\u266D", "Si", "Si\u266F", "Si\U0001D12A"},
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
std::string_view noteName(SpelledNote note, NoteNaming naming, Lettering lettering) {
    const int fromDoubleFlat = note.alteration + kMaxAlteration;
    const auto& names = lettering == Lettering::Printed ? kPrintedNames : kTypedNames;
    return names.at(static_cast<std::size_t>(naming))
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
