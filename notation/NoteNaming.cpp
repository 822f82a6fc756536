/*
 * Names written notes in three traditions and renames English text into the other two. German and
 * fixed do come from tables indexed by letter, then by alteration, while English comes from
 * spelledName. Reading a name back searches the names that noteName gives, so both directions
 * share one source. Renaming chains the two, from English text to a written note to its new name,
 * and passes on unchanged what it cannot read.
 */
#include "notation/NoteNaming.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tonalith {

namespace {

using NamesByAlteration = std::array<std::string_view, 2 * kMaxAlteration + 1>;
using NamesByLetter = std::array<NamesByAlteration, kLetterCount>;

// From a double flat to a double sharp, by letter from C up.
constexpr NamesByLetter kGerman = {{
    {"Ceses", "Ces", "C", "Cis", "Cisis"},
    {"Deses", "Des", "D", "Dis", "Disis"},
    {"Eses", "Es", "E", "Eis", "Eisis"},
    {"Feses", "Fes", "F", "Fis", "Fisis"},
    {"Geses", "Ges", "G", "Gis", "Gisis"},
    {"Asas", "As", "A", "Ais", "Aisis"},
    {"Heses", "B", "H", "His", "Hisis"},
}};

constexpr NamesByLetter kFixedDo = {{
    {"Dobb", "Dob", "Do", "Do#", "Do##"},
    {"Rebb", "Reb", "Re", "Re#", "Re##"},
    {"Mibb", "Mib", "Mi", "Mi#", "Mi##"},
    {"Fabb", "Fab", "Fa", "Fa#", "Fa##"},
    {"Solbb", "Solb", "Sol", "Sol#", "Sol##"},
    {"Labb", "Lab", "La", "La#", "La##"},
    {"Sibb", "Sib", "Si", "Si#", "Si##"},
}};

// The twelve names every pitch is given, as written notes, in semitones above A.
constexpr std::array<SpelledNote, kNamesPerOctave> kCycleNotes = {{
    {Letter::A, 0},
    {Letter::B, -1},
    {Letter::B, 0},
    {Letter::C, 0},
    {Letter::C, 1},
    {Letter::D, 0},
    {Letter::E, -1},
    {Letter::E, 0},
    {Letter::F, 0},
    {Letter::F, 1},
    {Letter::G, 0},
    {Letter::G, 1},
}};

std::string_view tableName(const NamesByLetter& table, SpelledNote note) {
    // Tested ahead of the lookup so that the error reports the alteration itself rather than a
    // table column.
    if (note.alteration < -kMaxAlteration || note.alteration > kMaxAlteration) {
        throw std::out_of_range("alteration " + std::to_string(note.alteration));
    }
    // Moves -2 to 2 onto columns 0 to 4: B flat, at -1, is column 1 of the last row, "B" in
    // German.
    const int fromDoubleFlat = note.alteration + kMaxAlteration;
    return table.at(static_cast<std::size_t>(note.letter))
        .at(static_cast<std::size_t>(fromDoubleFlat));
}

} // namespace

std::string_view noteName(NoteNaming naming, SpelledNote note) {
    switch (naming) {
    case NoteNaming::German:
        return tableName(kGerman, note);
    case NoteNaming::FixedDo:
        return tableName(kFixedDo, note);
    case NoteNaming::English:
        break;
    }
    return spelledName(note);
}

std::string_view cycleName(NoteNaming naming, std::int16_t semitonesAboveA) {
    // Tested while still signed, as the cast below would turn a negative number into a huge index.
    // 12 throws too, instead of wrapping round to A.
    if (semitonesAboveA < 0 || semitonesAboveA >= kNamesPerOctave) {
        throw std::out_of_range("semitones above A " + std::to_string(semitonesAboveA));
    }
    return noteName(naming, kCycleNotes.at(static_cast<std::size_t>(semitonesAboveA)));
}

// Tries the 35 written notes, seven letters by five alterations, until one's name matches exactly.
// In German, "B" gives letter B with -1 and "H" the same letter with 0.
std::optional<SpelledNote> noteNamed(NoteNaming naming, std::string_view name) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
        for (int alteration = -kMaxAlteration; alteration <= kMaxAlteration; ++alteration) {
            const SpelledNote note{static_cast<Letter>(letter),
                                   static_cast<std::int8_t>(alteration)};
            if (noteName(naming, note) == name) {
                return note;
            }
        }
    }
    return std::nullopt;
}

std::string_view renamed(NoteNaming naming, std::string_view englishName) {
    if (naming == NoteNaming::English) {
        return englishName;
    }
    const std::optional<SpelledNote> note = noteNamed(NoteNaming::English, englishName);
    // The fallback is a view of the caller's own text, so that text must outlive the result.
    return note ? noteName(naming, *note) : englishName;
}

std::string renamedAlternatives(NoteNaming naming, std::string_view names) {
    std::string result;
    std::string_view rest = names;
    // Each pass renames the text before a slash and drops both from the rest. For "C#/Db" in
    // German it appends "Cis/" and leaves "Db", which the last line turns into "Des".
    for (std::size_t slash = rest.find('/'); slash != std::string_view::npos;
         slash = rest.find('/')) {
        result.append(renamed(naming, rest.substr(0, slash))).append("/");
        rest.remove_prefix(slash + 1);
    }
    return result.append(renamed(naming, rest));
}

ChordNoteNames renamed(NoteNaming naming, const ChordNoteNames& english) {
    return {.root = renamed(naming, english.root),
            .third = renamed(naming, english.third),
            .fifth = renamed(naming, english.fifth),
            .seventh = renamed(naming, english.seventh)};
}

} // namespace tonalith
