/*
 * Keeps a drawing in the pixels it was designed in and converts at the edges. designToView() is
 * the one mapping: painting, mouse positions, element places and partial repaints go through it,
 * so they agree at any size. paintEvent() sets the transform and the exposed region, then calls
 * the subclass's paint(), which can ask exposed() what to skip. LegendLines is such a drawing,
 * with its lines' bounding box as its design.
 */
#include "app/drawings/DrawingView.h"

#include "app/drawings/Painting.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>

namespace tonalith {

DrawingView::DrawingView(const QString& name, const TwipsRect& design, QWidget* parent)
    : QWidget(parent), design_(twipsRect(design)) {
    setObjectName(name);
    setAccessibleName(name);
    setGeometry(design_);
}

// At the designed size the transform is a whole-pixel shift, so that every element lands
// on the very pixels it was laid out on.
QTransform DrawingView::designToView() const {
    QTransform transform;
    if (size() != design_.size()) {
        const qreal scale =
            std::min(qreal(width()) / design_.width(), qreal(height()) / design_.height());
        // The spare room is halved to centre the drawing. A 200 by 100 design in a 300 by 300 view
        // scales by 1.5 and moves down by 75. Calls made later act on a point first, so the
        // design's corner is shifted to the origin before scaling.
        transform.translate((width() - design_.width() * scale) / 2,
                            (height() - design_.height() * scale) / 2);
        transform.scale(scale, scale);
    }
    transform.translate(-design_.left(), -design_.top());
    return transform;
}

QRect DrawingView::placeOf(const QRect& designed) const {
    return designToView().mapRect(QRectF(designed)).toAlignedRect().translated(pos());
}

QPointF DrawingView::toDesign(const QPointF& point) const {
    return designToView().inverted().map(point);
}

void DrawingView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QTransform transform = designToView();
    painter.setTransform(transform);
    // At the designed size the view is the design shifted, so the exposed rectangles map
    // one by one; scaled, their bounding rectangle does.
    if (transform.type() <= QTransform::TxTranslate) {
        // With the design's left edge at 256, dx is -256, so view pixel 0 becomes design pixel
        // 256.
        exposed_ = event->region().translated(-qRound(transform.dx()), -qRound(transform.dy()));
    } else {
        exposed_ = transform.inverted()
                       .mapRect(QRectF(event->rect()))
                       .toAlignedRect()
                       .adjusted(-1, -1, 1, 1);
    }
    paint(painter);
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (passesDoubleClick(toDesign(event->position()))) {
        // An ignored mouse event goes on to the parent widget.
        event->ignore();
    } else {
        event->accept();
    }
}

// A pixel more on each side takes in the antialiased edges of a scaled drawing.
void DrawingView::updateDesigned(std::span<const QRect> designed) {
    for (const QRect& rect : designed) {
        // placeOf() answers in the parent's coordinates, while update() wants the view's own.
        update(placeOf(rect).translated(-pos()).adjusted(-1, -1, 1, 1));
    }
}

void DrawingView::describe(const QString& words) {
    if (accessibleDescription() != words) {
        setAccessibleDescription(words);
    }
}

namespace {

TwipsRect boundsOf(std::span<const Line> lines) {
    QRect bounds;
    for (const Line& line : lines) {
        bounds |= lineBox(line);
    }
    // The constructor takes twips and rounds them back to the same pixels: 28 becomes 420, and
    // (420 + 7) / 15 is 28 again.
    const auto twips = [](int pixels) { return pixels * kTwipsPerPixel; };
    return {twips(bounds.left()), twips(bounds.top()), twips(bounds.width()),
            twips(bounds.height())};
}

} // namespace

LegendLines::LegendLines(const QString& name, std::span<const Line> lines, QWidget* frame)
    : DrawingView(name, boundsOf(lines), frame), lines_(lines) {}

void LegendLines::paint(QPainter& painter) {
    for (const Line& line : lines_) {
        if (exposed(lineBox(line))) {
            paintLine(painter, line, this);
        }
    }
}

std::optional<QRect> LegendLines::elementGeometry(std::string_view name) const {
    const auto line = std::ranges::find(lines_, name, &Line::name);
    return line != lines_.end() ? std::optional(placeOf(lineBox(*line))) : std::nullopt;
}

bool LegendLines::passesDoubleClick(const QPointF& designed) const {
    // Just the lines' own boxes let a double-click through; between them the view keeps it.
    return std::ranges::any_of(
        lines_, [&](const Line& line) { return QRectF(lineBox(line)).contains(designed); });
}

} // namespace tonalith
