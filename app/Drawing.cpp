/*
 * Turns shape and line descriptions given in twips into child widgets that paint themselves. Each
 * item's box is worked out in pixels when it is made, and the paint handlers fill that box,
 * looking up their colours as they paint.
 */
#include "app/Drawing.h"

#include "app/Twips.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace tonalith {

namespace {

// Ends may come in either order, and lines are meant to be horizontal or vertical. From (420, 360)
// to (420, 600) the box is one pixel wide and px(240) high.
QRect lineGeometry(const Line& line) {
    const int x = px(std::min(line.x1, line.x2));
    const int y = px(std::min(line.y1, line.y2));
    const int length = px(std::max(std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1)));
    return line.x1 == line.x2 ? QRect(x, y, 1, length) : QRect(x, y, length, 1);
}

QColor inkColor(Ink ink, const QWidget* widget) {
    switch (ink) {
    case Ink::WindowText:
        // Read at paint time, so the ink follows the widget's current palette.
        return widget->palette().color(QPalette::WindowText);
    case Ink::Black:
        return Qt::black;
    case Ink::White:
        return Qt::white;
    case Ink::Blue:
        return Qt::blue;
    }
    return {};
}

} // namespace

DrawingItem::DrawingItem(std::string_view name, const QRect& geometry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    setGeometry(geometry);
}

ShapeItem::ShapeItem(const Shape& shape, QWidget* parent)
    : DrawingItem(shape.name, twipsRect(shape.rect), parent), look_(shape.look) {}

void ShapeItem::setLook(const ShapeLook& look) {
    look_ = look;
    update();
}

void ShapeItem::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, look_.kind == ShapeKind::Oval);
    // The outline lies inside the shape's box, as wide as it says.
    const qreal inset = look_.outline ? look_.outlinePixels / 2.0 : 0.0;
    // A pen is centred on its path: with an outline of 2 pixels, a 20 by 10 box shrinks to 18 by 8
    // at (1, 1), and the stroke ends at the box's edge.
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(look_.outline ? QPen(inkColor(*look_.outline, this), look_.outlinePixels)
                                 : QPen(Qt::NoPen));
    painter.setBrush(look_.fill ? QBrush(inkColor(*look_.fill, this)) : QBrush(Qt::NoBrush));
    if (look_.kind == ShapeKind::Oval) {
        painter.drawEllipse(box);
    } else {
        painter.drawRect(box);
    }
}

LineItem::LineItem(const Line& line, QWidget* parent)
    : DrawingItem(line.name, lineGeometry(line), parent), ink_(line.ink) {}

// Moves the line only; the ink stays as constructed.
void LineItem::place(const Line& line) {
    setGeometry(lineGeometry(line));
}

void LineItem::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(rect(), inkColor(ink_, this));
}

} // namespace tonalith
