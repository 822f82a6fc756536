#pragma once

#include <QPainterPath>
#include <cstdint>
#include <optional>

namespace tonalith {

// The engravers' signs the drawings take from the Emmentaler music font (Debian's
// fonts-denemo). The font has no brace for a grand staff: that one is drawn as a path.
enum class MusicGlyph : std::uint8_t {
    TrebleClef,
    BassClef,
    DoubleFlat,
    Flat,
    Natural,
    Sharp,
    DoubleSharp,
    HalfNoteHead,
};

// A sign as an engraver's outline, measured in staff spaces from its origin: a clef's
// where its curl crosses the G line or its dots enclose the F line, a head's and an
// accidental's at their left edge on the middle of their note's line or space. None where
// the font is missing. Loaded when first asked for, so that a window that never draws a
// sign never loads the font.
[[nodiscard]] const std::optional<QPainterPath>& musicGlyph(MusicGlyph glyph);

// The treble clef's outline, as musicGlyph gives it.
[[nodiscard]] const std::optional<QPainterPath>& trebleClefOutline();

} // namespace tonalith
