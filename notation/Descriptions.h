#pragma once

// What the keyboard and the staff show, in words a screen reader can say.

#include "notation/ChordSpelling.h"
#include "notation/NotationMarks.h"

#include <string>

namespace tonalith {

// One key as a screen reader says it: "C", "C sharp", "E flat".
std::string_view spokenKey(Mark key);

// The marked keys from C up to B, e.g. "C, E flat, G marked", or "no keys marked".
std::string describeKeyboard(const NotationMarks& marks);

// The written heads from D below the staff up to C, each with its sign, e.g.
// "D sharp, G, B flat", or "no notes". The staff writes E flat as D sharp.
std::string describeStaff(const NotationMarks& marks);

// A chord written in thirds, from the root up, as spelled: "D flat, F, A flat, C flat",
// "F double sharp"; "no notes" when it has none.
std::string describeSpelledChord(const SpelledChord& chord);

} // namespace tonalith
