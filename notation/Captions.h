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

// The tones from the chord's bass up, joined by the note separator. The first three are
// always followed by one, so a chord of three tones ends in one.
void writeNotesCaption(std::string& caption, const ToneNames& rootUp, const Chord& chord);

// The root's name, then the kind's suffix, then for an inverted chord a slash and the bass's
// name.
void writeChordName(std::string& name, const ToneNames& rootUp, const Chord& chord);

} // namespace tonalith
