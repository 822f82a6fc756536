#pragma once

// The grand staff's drawing, in twips from its top-left corner: two staves of five lines
// joined at the left by a brace and a system line, each with its clef and key signature,
// then one measure per chord, each as wide as the next.

#include "app/controls/Twips.h"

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
inline constexpr int kMostSignatureSigns = 7;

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

// A signature of seven signs, then the measures.
[[nodiscard]] constexpr int measuresLeft(int signatureSigns) {
    return kSignatureLeft + signatureSigns * kSignatureSignAdvance + kStaffSpace / 2;
}
inline constexpr int kWidth =
    measuresLeft(kMostSignatureSigns) + kMostChords * kMeasureWidth + kRightMargin;

inline constexpr TwipsRect kArea{0, 0, kWidth, kHeight};

} // namespace tonalith::grandstaff
