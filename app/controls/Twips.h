#pragma once

#include <QPoint>
#include <QRect>

namespace tonalith {

// A rectangle of a layout, in twips from the top-left corner of its window or frame.
struct TwipsRect {
    int left, top, width, height;
};

// Layouts are written in twips; Qt scales logical pixels for the screen, so one logical
// pixel stands for 15 twips (96 dots to the inch).
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Unrounded, for outlines drawn at any scale.
constexpr qreal exactPx(int twips) {
    return static_cast<qreal>(twips) / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

constexpr QRect twipsRect(const TwipsRect& rect) {
    return twipsRect(rect.left, rect.top, rect.width, rect.height);
}

} // namespace tonalith
