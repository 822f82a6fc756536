/*
 * Turns layout data into pixels: an ink becomes a colour, a shape a rectangle or ellipse, a line a
 * thin filled box, and an alteration a filled path. Signs are described by points given as
 * fractions of a box, so one description serves at any size. The helpers build such paths,
 * signPath picks among them, and both paintSign and signOutline go through it. A function that
 * changes the painter's pen, brush, clip or hints saves the painter first and restores it, so
 * callers find their state unchanged.
 */
#include "app/drawings/Painting.h"

#include "app/controls/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <span>

namespace tonalith {

namespace {

// A chord to check against: a dark orange that stands apart from the blue of the marks
// and from black, white and the window's text.
const QColor kComparedColour(204, 85, 0);

} // namespace

// The widget is read for WindowText alone, at each call, so that ink follows the current palette
// while the others stay fixed.
QColor inkColour(Ink ink, const QWidget* widget) {
    switch (ink) {
    case Ink::WindowText:
        return widget->palette().color(QPalette::WindowText);
    case Ink::Black:
        return Qt::black;
    case Ink::White:
        return Qt::white;
    case Ink::Blue:
        return Qt::blue;
    case Ink::Compared:
        return kComparedColour;
    }
    return {};
}

void paintShape(QPainter& painter, const QRect& box, const ShapeLook& look, const QWidget* widget) {
    painter.save();
    // Nothing of it strays outside its box, not even the smoothed edge of an outline at a
    // scale that puts the box between device pixels (1.5, say).
    painter.setClipRect(box, Qt::IntersectClip);
    // Rectangles keep hard edges; only an oval's curve is smoothed.
    painter.setRenderHint(QPainter::Antialiasing, look.kind == ShapeKind::Oval);
    // A pen is centred on the edge it follows, so the edge moves in by half the pen's width. With
    // a 2 pixel outline, a box 10 wide gives a rectangle 8 wide whose stroke reaches exactly to
    // the box.
    const qreal inset = look.outline ? look.outlinePixels / 2.0 : 0.0;
    const QRectF inside = QRectF(box).adjusted(inset, inset, -inset, -inset);
    painter.setPen(look.outline ? QPen(inkColour(*look.outline, widget), look.outlinePixels)
                                : QPen(Qt::NoPen));
    painter.setBrush(look.fill ? QBrush(inkColour(*look.fill, widget)) : QBrush(Qt::NoBrush));
    if (look.kind == ShapeKind::Oval) {
        painter.drawEllipse(inside);
    } else {
        painter.drawRect(inside);
    }
    painter.restore();
}

// The ends may come in either order. Equal x values make the line vertical; otherwise it counts as
// horizontal, at the smaller y.
QRect lineBox(const Line& line) {
    const int x = px(std::min(line.x1, line.x2));
    const int y = px(std::min(line.y1, line.y2));
    const int length = px(std::max(std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1)));
    return line.x1 == line.x2 ? QRect(x, y, 1, length) : QRect(x, y, length, 1);
}

void paintLine(QPainter& painter, const Line& line, const QWidget* widget) {
    painter.fillRect(lineBox(line), inkColour(line.ink, widget));
}

namespace {

using namespace staff::stacked;

constexpr qreal kMargin = 1.0;

// Maps fractions to a place: 0.5 across and 0.25 down a box of 8 by 16 at (10, 20) is (14, 24).
QPointF pointIn(const QRectF& box, const Point& point) {
    return {box.left() + box.width() * point.across, box.top() + box.height() * point.down};
}

QRectF barIn(const QRectF& box, const Bar& bar) {
    return {pointIn(box, bar.topLeft), pointIn(box, bar.bottomRight)};
}

QPainterPath sharpSign(const QRectF& box) {
    QPainterPath path;
    for (const Bar& stem : kSharpStems) {
        path.addRect(barIn(box, stem));
    }
    for (const auto& beam : kSharpBeams) {
        QPolygonF corners;
        for (const Point& corner : beam) {
            corners << pointIn(box, corner);
        }
        QPainterPath slab;
        slab.addPolygon(corners);
        slab.closeSubpath();
        // United rather than just added: under a path's default odd-even fill, the places where
        // beams cross stems would come out as holes.
        path = path.united(slab);
    }
    return path;
}

void addCurves(QPainterPath& path, const QRectF& box, std::span<const Curve> curves) {
    for (const Curve& curve : curves) {
        path.cubicTo(pointIn(box, curve.control1), pointIn(box, curve.control2),
                     pointIn(box, curve.end));
    }
}

// The bowl is one closed band: along the outer curves, straight to the start of the hollow, then
// back along the inner curves. This leaves the hollow open without cutting it out.
QPainterPath flatSign(const QRectF& box) {
    QPainterPath path;
    path.addRect(barIn(box, kFlatStem));
    QPainterPath bowl;
    bowl.moveTo(pointIn(box, kFlatBowlStart));
    addCurves(bowl, box, kFlatBowlOutside);
    bowl.lineTo(pointIn(box, kFlatHollowStart));
    addCurves(bowl, box, kFlatBowlInside);
    bowl.closeSubpath();
    return path.united(bowl);
}

// Four squares in the corners, with two diagonals stroked from centre to centre. Head and arm
// sizes both come from the width alone, so the heads stay square in a box that is not.
QPainterPath doubleSharpSign(const QRectF& box) {
    const qreal head = box.width() * kDoubleSharpHead;
    QPainterPath path;
    for (const QPointF& corner :
         {box.topLeft(), box.topRight() - QPointF(head, 0), box.bottomLeft() - QPointF(0, head),
          box.bottomRight() - QPointF(head, head)}) {
        path.addRect(QRectF(corner, QSizeF(head, head)));
    }
    QPainterPathStroker stroker;
    stroker.setWidth(box.width() * kDoubleSharpArm);
    QPainterPath cross;
    const QPointF inset(head / 2, head / 2);
    cross.moveTo(box.topLeft() + inset);
    cross.lineTo(box.bottomRight() - inset);
    cross.moveTo(box.topRight() + QPointF(-head / 2, head / 2));
    cross.lineTo(box.bottomLeft() + QPointF(head / 2, -head / 2));
    return path.united(stroker.createStroke(cross));
}

QPainterPath signPath(int alteration, const QRectF& box) {
    switch (alteration) {
    // Two flats side by side, each in half the width: a box 12 wide gives 0 to 6 to the first and
    // 6 to 12 to the second.
    case -2: {
        const qreal half = box.width() / 2;
        return flatSign(box.adjusted(0, 0, -half, 0)).united(flatSign(box.adjusted(half, 0, 0, 0)));
    }
    case -1:
        return flatSign(box);
    case 1:
        return sharpSign(box);
    case 2:
        return doubleSharpSign(box);
    // A natural, or an alteration beyond two either way, has an empty path, and filling that
    // paints nothing.
    default:
        return {};
    }
}

} // namespace

QPainterPath signOutline(int alteration, const QRectF& box) {
    return signPath(alteration, box);
}

void paintSign(QPainter& painter, const QRect& box, int alteration, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = QRectF(box).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.fillPath(signPath(alteration, inner), colour);
    painter.restore();
}

} // namespace tonalith
