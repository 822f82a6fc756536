#pragma once

// The main window's captions of a chord: its name and its notes. Both are written over the
// text they replace, so that once a caption has held a long chord, naming another
// allocates nothing.

#include "notation/ChordKinds.h"
#include "notation/ChordSpelling.h"
#include "notation/NoteNamer.h"

#include <array>
#include <string>
#include <string_view>

namespace tonalith {

inline constexpr std::string_view kNoteSeparator = "   ";

// The names of a chord's tones from the root up; a tone it lacks is empty.
using ToneNames = std::array<std::string_view, kMaxChordTones>;

[[nodiscard]] ToneNames toneNames(const SpelledTones& tones, NoteNaming naming);

// The tones joined by the note separator. The first three are always followed by one, so a
// chord without a seventh ends in one.
void writeNotesCaption(std::string& caption, const ToneNames& names);

// The root's name, then the kind's suffix.
void writeChordName(std::string& name, std::string_view root, ChordKind kind);

} // namespace tonalith
