#pragma once

// The traditions a learner may have learnt note names in. English names the white keys
// C D E F G A B; German calls B "H" and B flat "B", and adds "is" for a sharp and "es" for a
// flat ("Fis", "Es", "As"); fixed do names them Do Re Mi Fa Sol La Si, the accidentals
// written as in English ("Do#", "Sib").

#include "notation/ChordSpelling.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tonalith {

enum class NoteNaming : std::uint8_t { English, German, FixedDo };

// A written note's name in a tradition; in English it is spelledName(note). Throws for an
// alteration beyond a double sharp or flat.
[[nodiscard]] std::string_view noteName(NoteNaming naming, SpelledNote note);

// One of the twelve names every pitch is given (kNoteCycle), in a tradition.
[[nodiscard]] std::string_view cycleName(NoteNaming naming, std::int16_t semitonesAboveA);

// The note a name stands for in a tradition; nothing for any other text.
[[nodiscard]] std::optional<SpelledNote> noteNamed(NoteNaming naming, std::string_view name);

// An English note name ("C#", "Bb", "Ab") named in a tradition. Any other text, the empty
// name of a root not yet chosen included, is kept as it is.
[[nodiscard]] std::string_view renamed(NoteNaming naming, std::string_view englishName);

// Alternative names joined by a slash ("C#/Db", as a key list or a black key's legend
// names a key), each renamed.
[[nodiscard]] std::string renamedAlternatives(NoteNaming naming, std::string_view names);

// A chord's note names, each renamed.
[[nodiscard]] ChordNoteNames renamed(NoteNaming naming, const ChordNoteNames& english);

} // namespace tonalith
