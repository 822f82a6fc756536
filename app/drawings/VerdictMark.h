#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>

namespace tonalith {

// The colour a verdict is written in: green for right, red for wrong, lighter on a dark
// window.
[[nodiscard]] QColor verdictColour(bool right, const QPalette& palette);

// A tick in a green disc or a cross in a red one, `side` logical pixels square, drawn at the
// screen's resolution. The verdict's words say the same, so the colour is never alone.
[[nodiscard]] QPixmap verdictMark(bool right, int side, qreal pixelRatio, const QPalette& palette);

} // namespace tonalith
