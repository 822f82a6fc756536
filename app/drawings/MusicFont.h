#pragma once

#include <QPainterPath>
#include <optional>

namespace tonalith {

// The treble clef as an engraver's outline from the Emmentaler music font (Debian's
// fonts-denemo), measured in staff spaces from the point where its curl crosses the G
// line; none where the font is missing. Loaded when first asked for, so that a window
// that never draws it never loads the font.
[[nodiscard]] const std::optional<QPainterPath>& trebleClefOutline();

} // namespace tonalith
