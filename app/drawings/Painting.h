#pragma once

// How the drawings' elements are painted: every view paints its shapes, lines and signs
// with these, so an element looks the same in any window.

#include "app/drawings/DrawingLayout.h"

#include <QPainterPath>
#include <QRect>

class QPainter;
class QWidget;

namespace tonalith {

QColor inkColour(Ink ink, const QWidget* widget);

// A shape inside its box, in the painter's coordinates; its outline lies inside the box.
void paintShape(QPainter& painter, const QRect& box, const ShapeLook& look, const QWidget* widget);

// The box a line fills: one pixel wide, from its start to its end.
[[nodiscard]] QRect lineBox(const Line& line);
void paintLine(QPainter& painter, const Line& line, const QWidget* widget);

// An accidental sign (from -2, a double flat, to +2, a double sharp) drawn as engravers
// draw it, filled inside its box with a small margin, so that none is cut off.
void paintSign(QPainter& painter, const QRect& box, int alteration, const QColor& colour);
// The same sign's outline filling its box; none for a natural.
[[nodiscard]] QPainterPath signOutline(int alteration, const QRectF& box);

} // namespace tonalith
