/*
 * Draws the verdict's picture and picks its colour from the palette it is shown against. The
 * window's lightness alone decides between the light and dark variants, and both functions ask the
 * same test, so text and disc match. The picture is painted in logical pixels: first the disc,
 * then the tick or cross over it.
 */
#include "app/drawings/VerdictMark.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace tonalith {

namespace {

struct VerdictColours {
    QRgb onLight;
    QRgb onDark;
};
constexpr VerdictColours kRight{0x1e7b34, 0x7ddb8a};
constexpr VerdictColours kWrong{0xb3261e, 0xff9a92};
constexpr int kDarkBelow = 128; // a window lightness under this is dark

// The strokes in fractions of the side, from the top-left corner.
constexpr std::array<QPointF, 3> kTick = {{{0.27, 0.52}, {0.44, 0.69}, {0.74, 0.33}}};
constexpr std::array<QPointF, 4> kCross = {
    {{0.32, 0.32}, {0.68, 0.68}, {0.68, 0.32}, {0.32, 0.68}}};
constexpr qreal kStrokesPerSide = 8; // the stroke is an eighth of the side wide

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < kDarkBelow;
}

// The fractions are scaled to the side: at side 100 the tick runs from (27, 52) by (44, 69) to
// (74, 33). The cross lifts the pen between its arms, or a third line would join them.
QPainterPath strokes(bool right, qreal side) {
    QPainterPath path;
    if (right) {
        path.moveTo(kTick[0] * side);
        path.lineTo(kTick[1] * side);
        path.lineTo(kTick[2] * side);
    } else {
        path.moveTo(kCross[0] * side);
        path.lineTo(kCross[1] * side);
        path.moveTo(kCross[2] * side);
        path.lineTo(kCross[3] * side);
    }
    return path;
}

} // namespace

QColor verdictColour(bool right, const QPalette& palette) {
    const VerdictColours& colours = right ? kRight : kWrong;
    return QColor::fromRgb(isDark(palette) ? colours.onDark : colours.onLight);
}

QPixmap verdictMark(bool right, int side, qreal pixelRatio, const QPalette& palette) {
    QPixmap picture(QSize(side, side) * pixelRatio);
    // Set before the painter opens, so that it works in logical pixels: side 16 at ratio 2 gives
    // 32 device pixels, still drawn as 16.
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(verdictColour(right, palette));
    const auto extent = static_cast<qreal>(side);
    painter.drawEllipse(QRectF(0, 0, extent, extent));
    painter.setPen(QPen(isDark(palette) ? Qt::black : Qt::white, extent / kStrokesPerSide,
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strokes(right, extent));
    return picture;
}

} // namespace tonalith
