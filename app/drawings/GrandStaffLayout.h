#pragma once

// The grand staff's drawing, in twips from its top-left corner: two staves of five lines
// joined at the left by a brace and a system line, each with its clef and key signature,
// then one measure per chord, each as wide as the next.

#include "app/controls/Twips.h"
#include "notation/GrandStaff.h"

#include <array>

namespace tonalith::grandstaff {

// A step is a line or a space: half a staff space.
inline constexpr int kStaffSpace = 120;
inline constexpr int kStepHeight = kStaffSpace / 2;

// Room above the treble staff for a soprano's stem on the second ledger line above it, and
// between the staves for middle C's ledger lines and the inner voices' stems.
inline constexpr int kTrebleTopLineY = 12 * kStepHeight;
inline constexpr int kTrebleBottomLineY = kTrebleTopLineY + 8 * kStepHeight;
inline constexpr int kBassTopLineY = kTrebleBottomLineY + 12 * kStepHeight;
inline constexpr int kBassBottomLineY = kBassTopLineY + 8 * kStepHeight;
// Below the bass staff, room for a bass's stem from the second ledger line below it.
inline constexpr int kHeight = kBassBottomLineY + 14 * kStepHeight;

inline constexpr int kLineThickness = kTwipsPerPixel;
inline constexpr int kStemThickness = kTwipsPerPixel;
inline constexpr int kThickBarThickness = 3 * kTwipsPerPixel;

// The brace stands left of the system line, the line at the staves' left end.
inline constexpr int kBraceLeft = 2 * kTwipsPerPixel;
inline constexpr int kBraceWidth = 165;
inline constexpr int kSystemLineX = kBraceLeft + kBraceWidth + 3 * kTwipsPerPixel;

inline constexpr int kClefLeft = kSystemLineX + kStaffSpace / 2;
// Both clefs are under three staff spaces wide; the signature starts clear of them.
inline constexpr int kClefWidth = 3 * kStaffSpace;
inline constexpr int kSignatureLeft = kClefLeft + kClefWidth + kStaffSpace / 2;
// A signature's signs stand this far apart, left edge to left edge: a sharp's width and a
// little air.
inline constexpr int kSignatureSignAdvance = 165;

// Each measure: room for two columns of accidentals, the heads of a second side by side,
// and air before its bar line.
inline constexpr int kMeasureLeftPad = kStaffSpace / 2;
inline constexpr int kSignsRoom = 5 * kStaffSpace / 2;
inline constexpr int kSignGap = 30;
inline constexpr int kHeadsRoom = 3 * kStaffSpace;
inline constexpr int kMeasureRightPad = kStaffSpace;
inline constexpr int kMeasureWidth = kMeasureLeftPad + kSignsRoom + kHeadsRoom + kMeasureRightPad;
// A ledger line reaches this far past its head on each side.
inline constexpr int kLedgerOverhang = kStaffSpace / 3;

inline constexpr int kMostChords = 12;
inline constexpr int kRightMargin = 4 * kTwipsPerPixel;

// The measures start after a signature of this many signs; the widest has seven.
[[nodiscard]] constexpr int measuresLeft(int signatureSigns) {
    return kSignatureLeft + signatureSigns * kSignatureSignAdvance + kStaffSpace / 2;
}
inline constexpr int kWidth =
    measuresLeft(kMostSignatureSigns) + kMostChords * kMeasureWidth + kRightMargin;

inline constexpr TwipsRect kArea{0, 0, kWidth, kHeight};

// A stem starts this far inside its head's side, in staff spaces.
inline constexpr double kStemInsideHead = 1.0 / 6;

// Outlines in fractions: of the brace's box, or of a staff space from a sign's origin.
struct Point {
    double across;
    double down;
};
struct Curve {
    Point control1;
    Point control2;
    Point end;
};
struct Box {
    double left;
    double top;
    double width;
    double height;
};

// The brace's upper half, from its tip down its outer side to the point at the middle and
// back up its inner side, thickest halfway; the lower half mirrors it.
inline constexpr Point kBraceTip{0.95, 0.0};
inline constexpr std::array<Curve, 4> kBraceUpperHalf = {{
    {{0.35, 0.02}, {0.26, 0.12}, {0.28, 0.25}},
    {{0.3, 0.38}, {0.24, 0.46}, {0.0, 0.5}},
    {{0.45, 0.45}, {0.66, 0.38}, {0.62, 0.25}},
    {{0.6, 0.1}, {0.7, 0.03}, {1.0, 0.003}},
}};

// Without the music font: a hollow oval head, a natural of two stems and two beams, and
// the program's own signs in these boxes, from a double flat up to a double sharp.
inline constexpr Box kPlainHeadOutside{0.0, -0.5, 1.3, 1.0};
inline constexpr Box kPlainHeadHollow{0.25, -0.3, 0.8, 0.6};
inline constexpr std::array<Box, 4> kPlainNatural = {{
    {0.0, -1.5, 0.15, 2.2},
    {0.6, -0.7, 0.15, 2.2},
    {0.0, -0.45, 0.75, 0.3},
    {0.0, 0.25, 0.75, 0.3},
}};
inline constexpr std::array<Box, 5> kPlainSigns = {{
    {0.0, -1.9, 1.5, 2.5},
    {0.0, -1.9, 1.0, 2.5},
    {0.0, 0.0, 0.0, 0.0},
    {0.0, -1.5, 1.0, 3.0},
    {0.0, -0.55, 1.05, 1.1},
}};

// Without the music font, the clefs are drawn as a pen would: a stroke through these
// points, in staff spaces from the clef's origin, and dots. The treble clef spirals out
// from the G line, rises to its loop and falls to its curled tail; the bass clef curls
// from its dot on the F line, with two dots either side of that line.
inline constexpr double kPlainClefPen = 0.2;
struct Dot {
    Point centre;
    double radius;
};
inline constexpr std::array<Point, 13> kPlainTrebleClefStroke = {{
    {1.35, 0.2},
    {0.95, -0.45},
    {1.5, -1.0},
    {2.3, -0.2},
    {1.5, 1.0},
    {0.3, 0.0},
    {0.9, -1.9},
    {1.7, -3.3},
    {1.5, -4.2},
    {1.0, -3.6},
    {1.4, 2.2},
    {0.9, 2.7},
    {0.55, 2.35},
}};
inline constexpr std::array<Dot, 1> kPlainTrebleClefDots = {{{{0.75, 2.3}, 0.28}}};
inline constexpr std::array<Point, 5> kPlainBassClefStroke = {{
    {0.3, 0.0},
    {0.6, -0.8},
    {1.6, -0.8},
    {1.8, 0.2},
    {0.2, 2.1},
}};
inline constexpr std::array<Dot, 3> kPlainBassClefDots = {{
    {{0.35, 0.0}, 0.28},
    {{2.4, -0.5}, 0.15},
    {{2.4, 0.5}, 0.15},
}};

} // namespace tonalith::grandstaff
