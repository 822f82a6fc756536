#pragma once

// The namer: the one place where notes become text. Everything else holds pitch classes and
// spelled notes (PitchClass.h, SpelledNote.h) and asks here for their names.
//
// A pitch class is first spelled, by a spelling rule below, then named in a tradition.
// English names the white keys C D E F G A B; German calls B "H" and B flat "B", and adds
// "is" for a sharp and "es" for a flat ("Fis", "Es", "As"); fixed do names them Do Re Mi
// Fa Sol La Si, the accidentals written as in English ("Do#", "Sib").

#include "notation/ChordKinds.h"
#include "notation/PitchClass.h"
#include "notation/SpelledNote.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tonalith {

enum class NoteNaming : std::uint8_t { English, German, FixedDo };

// How a chord's notes are spelled: from the one fixed cycle of twelve names, whatever the
// chord, or as a theory book spells them, each by its interval above the root.
enum class Spelling : std::uint8_t { FixedCycle, Theory };

// How a name's signs are written: typed, as on a computer keyboard ("Eb", "Sol#", "V6/5"),
// or printed, as a theory book prints them: the accidentals as their signs ("E♭", "Sol♯",
// "F𝄪") and a numeral's figures raised and lowered ("V⁶₅"). German names spell
// their accidentals out and read alike either way.
enum class Lettering : std::uint8_t { Typed, Printed };

// A written note's name in a tradition. Throws for an alteration beyond a double sharp or
// flat.
[[nodiscard]] std::string_view noteName(SpelledNote note, NoteNaming naming = NoteNaming::English,
                                        Lettering lettering = Lettering::Typed);

// The fixed cycle: every pitch is spelled the one way, whatever the key: the black keys as
// sharps, but for E flat and B flat (A, Bb, B, C, C#, D, Eb, E, F, F#, G, G#). Inline:
// every caption of the fixed spelling asks it for each note.
inline constexpr std::array<SpelledNote, kSemitonesPerOctave> kFixedCycle = {
    natural(Letter::C), sharp(Letter::C),   natural(Letter::D), flat(Letter::E),
    natural(Letter::E), natural(Letter::F), sharp(Letter::F),   natural(Letter::G),
    sharp(Letter::G),   natural(Letter::A), flat(Letter::B),    natural(Letter::B),
};
[[nodiscard]] constexpr SpelledNote fixedCycleSpelling(PitchClass note) {
    return kFixedCycle.at(static_cast<std::size_t>(note.semitonesAboveC()));
}

// The transposition panel's roots: the fixed cycle, but G#/Ab is called A flat.
[[nodiscard]] SpelledNote transposedRootSpelling(PitchClass note);

// A root as a theory book spells it, by the chord's third or as a leading tone: see
// RootSpelling. Both thirds call A#/Bb B flat, D#/Eb E flat and F#/Gb F sharp.
[[nodiscard]] SpelledNote theoryRootSpelling(PitchClass root, RootSpelling spelling);

// A pitch class as the fixed cycle names it.
[[nodiscard]] std::string_view cycleName(PitchClass note, NoteNaming naming = NoteNaming::English);

// A key by both its names, sharp first ("C#/Db"), as a key list, a root button or a black
// key's legend names it; a white key by its one name.
[[nodiscard]] std::string keyName(PitchClass key, NoteNaming naming = NoteNaming::English);

// What stands between a chord's name and its bass's: "C/E".
inline constexpr std::string_view kBassSeparator = "/";

// A chord's symbol: its root's name and its kind's suffix ("Ebm7"), then, for a chord whose
// bass is not its root, a slash and the bass's name ("Cm7/Bb").
[[nodiscard]] std::string chordSymbol(std::string_view rootName, ChordKind kind,
                                      std::string_view bassName = {});
// The same written over `symbol`, which then allocates only to grow.
void writeChordSymbol(std::string& symbol, std::string_view rootName, ChordKind kind,
                      std::string_view bassName = {});

} // namespace tonalith
