#pragma once

// Where the keyboard and the staff are drawn, in twips from the window's top-left corner,
// and how each element looks. The elements are listed in drawing order: each one lies
// over those before it.

#include "app/controls/Fonts.h"
#include "app/controls/Twips.h"
#include "notation/ChordSpelling.h"
#include "notation/NotationMarks.h"

#include <array>
#include <optional>
#include <string_view>

namespace tonalith {

// The object name of each chord mark's element, in the order of Mark.
inline constexpr std::array<std::string_view, kMarkCount> kMarkObjectNames = {
    "Cnote",      "CsharpNote", "Dnote",      "DsharpNote", "Enote",      "FNote",
    "FsharpNote", "GNote",      "Gsharpnote", "ANote",      "AsharpNote", "BNote",
    "CStaff",     "BStaff",     "AStaff",     "GStaff",     "FStaff",     "EStaff",
    "Dstaff",     "CS",         "BF",         "GS",         "FS",         "DS",
};

constexpr std::string_view markObjectName(Mark mark) {
    return kMarkObjectNames[static_cast<std::size_t>(mark)];
}

// Colours of the drawings. WindowText is the desktop's text colour; the rest are fixed.
// Compared marks a chord shown beside the chord on display, e.g. an answer to check.
enum class Ink : std::uint8_t { WindowText, Black, White, Blue, Compared };

enum class ShapeKind : std::uint8_t { Rectangle, Oval };

struct ShapeLook {
    ShapeKind kind;
    std::optional<Ink> fill; // none: the interior shows what lies under it
    std::optional<Ink> outline;
    int outlinePixels;
};

struct Shape {
    std::string_view name;
    TwipsRect rect;
    ShapeLook look;
    std::optional<Mark> mark; // set for the elements that show a chord's notes
};

// A horizontal or vertical line one pixel wide.
struct Line {
    std::string_view name;
    int x1, y1, x2, y2;
    Ink ink;
};

inline constexpr ShapeLook kWhiteKeys{ShapeKind::Rectangle, Ink::White, Ink::WindowText, 1};
inline constexpr ShapeLook kBlackKey{ShapeKind::Rectangle, Ink::Black, Ink::WindowText, 1};
inline constexpr ShapeLook kMarker{ShapeKind::Oval, Ink::Blue, std::nullopt, 0};
// It lies on a black key, so its outline merges with the key.
inline constexpr ShapeLook kOutlinedMarker{ShapeKind::Oval, Ink::Blue, Ink::WindowText, 1};
// Drawn around a key's marker place, so that it shows beside a marker of the chord too.
inline constexpr ShapeLook kComparedMarker{ShapeKind::Oval, std::nullopt, Ink::Compared, 2};
inline constexpr ShapeLook kSpaceHead{ShapeKind::Oval, Ink::White, Ink::WindowText, 3};
inline constexpr ShapeLook kLineHead{ShapeKind::Oval, std::nullopt, Ink::WindowText, 3};

namespace keyboard {

inline constexpr std::array<Shape, 6> kKeys = {{
    {"Shape1", {120, 4020, 3135, 2115}, kWhiteKeys, std::nullopt},
    {"Shape2_0", {420, 4020, 255, 1335}, kBlackKey, std::nullopt},
    {"Shape2_1", {900, 4020, 255, 1335}, kBlackKey, std::nullopt},
    {"Shape2_2", {1740, 4020, 255, 1335}, kBlackKey, std::nullopt},
    {"Shape2_3", {2220, 4020, 255, 1335}, kBlackKey, std::nullopt},
    {"Shape2_4", {2700, 4020, 255, 1335}, kBlackKey, std::nullopt},
}};

// Separators under a black key start inside its lower end and stand under its middle.
inline constexpr std::array<Line, 7> kSeparators = {{
    {"Line1", 540, 5220, 540, 6120, Ink::WindowText},
    {"Line2", 1020, 5220, 1020, 6120, Ink::WindowText},
    {"Line3", 1440, 4020, 1440, 6120, Ink::WindowText},
    {"Line4", 1860, 5220, 1860, 6120, Ink::WindowText},
    {"Line5", 2340, 5220, 2340, 6120, Ink::WindowText},
    {"Line6", 2820, 5220, 2820, 6120, Ink::WindowText},
    {"Line7", 3240, 4020, 3240, 6120, Ink::WindowText},
}};

inline constexpr int kMarkerWidth = 255;
inline constexpr int kMarkerHeight = 315;

constexpr Shape marker(Mark mark, int left, int top, ShapeLook look = kMarker) {
    return {markObjectName(mark), {left, top, kMarkerWidth, kMarkerHeight}, look, mark};
}

inline constexpr std::array<Shape, 12> kMarkers = {{
    marker(Mark::KeyC, 240, 5520),
    marker(Mark::KeyCSharp, 420, 4620, kOutlinedMarker),
    marker(Mark::KeyD, 660, 5520),
    marker(Mark::KeyEFlat, 900, 4620),
    marker(Mark::KeyE, 1110, 5520),
    marker(Mark::KeyF, 1545, 5520),
    marker(Mark::KeyFSharp, 1740, 4620),
    marker(Mark::KeyG, 1980, 5520),
    marker(Mark::KeyGSharp, 2220, 4620),
    marker(Mark::KeyA, 2460, 5520),
    marker(Mark::KeyBFlat, 2700, 4620),
    marker(Mark::KeyB, 2895, 5520),
}};

// Which key a point falls on: a black key where one lies, else the white key between two
// edges. The edges are the separators', from the keyboard's left edge to the last one.
inline constexpr std::array<int, 8> kWhiteKeyEdges = {120, 540, 1020, 1440, 1860, 2340, 2820, 3240};
inline constexpr std::array<Mark, 7> kWhiteKeys = {Mark::KeyC, Mark::KeyD, Mark::KeyE, Mark::KeyF,
                                                   Mark::KeyG, Mark::KeyA, Mark::KeyB};
// In the order of kKeys' black keys.
inline constexpr std::array<Mark, 5> kBlackKeys = {Mark::KeyCSharp, Mark::KeyEFlat, Mark::KeyFSharp,
                                                   Mark::KeyGSharp, Mark::KeyBFlat};

} // namespace keyboard

namespace staff {

// The treble clef, a picture as large as the whole staff, under everything else.
inline constexpr std::string_view kClefName = "Image1";
inline constexpr TwipsRect kClef{3840, 4020, 2370, 2160};

inline constexpr int kLinesLeft = 3840;
inline constexpr int kLinesRight = 6180;

constexpr Line staffLine(std::string_view name, int y) {
    return {name, kLinesLeft, y, kLinesRight, y, Ink::WindowText};
}

// The top line is drawn over the heads, the other four under them.
inline constexpr std::array<Line, 4> kLinesUnderHeads = {{
    staffLine("Line13_0", 5280),
    staffLine("Line14", 5580),
    staffLine("Line15", 4980),
    staffLine("Line16", 4680),
}};
inline constexpr Line kTopLine = staffLine("Line17", 4380);

inline constexpr int kHeadWidth = 375;
inline constexpr int kHeadHeight = 255;

constexpr Shape head(Mark mark, int left, int top, ShapeLook look) {
    return {markObjectName(mark), {left, top, kHeadWidth, kHeadHeight}, look, mark};
}

// Heads in a space stand in the left column with a white interior; heads on a line stand
// in the right column and let their line show through.
inline constexpr std::array<Shape, 7> kHeads = {{
    head(Mark::HeadC, 5220, 4740, kSpaceHead),
    head(Mark::HeadB, 5700, 4860, kLineHead),
    head(Mark::HeadA, 5220, 5040, kSpaceHead),
    head(Mark::HeadG, 5700, 5160, kLineHead),
    head(Mark::HeadF, 5220, 5325, kSpaceHead),
    head(Mark::HeadE, 5700, 5460, kLineHead),
    head(Mark::HeadD, 5220, 5580, kSpaceHead),
}};

// An accidental sign: a character in a large font, left of its head's columns.
struct Sign {
    Mark mark;
    std::string_view text;
    TwipsRect rect;
    FontStyle font;
    std::string_view spoken;
};

inline constexpr FontStyle kSharpFont{Face::MsSansSerif, 18};
inline constexpr FontStyle kFlatFont{Face::MsSansSerif, 18, false, true};

inline constexpr std::array<Sign, 5> kSigns = {{
    {Mark::SharpOnC, "#", {4980, 4620, 195, 435}, kSharpFont, "sharp"},
    {Mark::FlatOnB, "b", {4680, 4740, 330, 375}, kFlatFont, "flat"},
    {Mark::SharpOnG, "#", {4980, 5070, 195, 435}, kSharpFont, "sharp"},
    {Mark::SharpOnF, "#", {4740, 5220, 195, 435}, kSharpFont, "sharp"},
    {Mark::SharpOnD, "#", {4980, 5520, 195, 435}, kSharpFont, "sharp"},
}};

// The engraved clef stands where the picture's does: its curl crosses the G line this far
// into the staff, drawn with staff spaces of this height (a little under the lines' own, so
// that its top and tail stay within the staff's area).
inline constexpr int kClefOriginX = 4065;
inline constexpr int kClefStaffSpace = 248;

// The chord as the spelling of music theory writes it: stacked from its bass, in one column
// of heads or, with a second in it, two, each accidental in a column of signs left of the
// heads.
// Everything stays inside the staff's area.
namespace stacked {

inline constexpr TwipsRect kArea = kClef;

// Steps count up from the bottom line, each a line or a space: half a line's distance.
inline constexpr int kBottomLineY = 5580;
inline constexpr int kStepHeight = 150;
// A head's top lies this far above its line or its space's middle, as the fixed heads'.
inline constexpr int kHeadAboveCentre = 120;
// The middle of a head is half a pixel below its line's top edge.
inline constexpr int kCentreBelowLine = 8;
inline constexpr int kHeadLeft = 5580;
inline constexpr int kLedgerOverhang = 75;
// Heads beside one another end this far inside the staff's lines. No head goes further
// right than a ledger line's overhang inside them, even to make room for signs.
inline constexpr int kPairedHeadsRight = kLinesRight - kLedgerOverhang - 30;
inline constexpr int kHeadsRightmost = kLinesRight - kLedgerOverhang;
// The right edge of the signs' first column, clear of a ledger line; each further column
// stands left of the one before, this far from it.
inline constexpr int kSignsRight = 5475;
inline constexpr int kColumnGap = 45;
// The clef's picture ends here, and its engraved outline a little before: signs stay
// right of it, as far from it as from one another.
inline constexpr int kClefRight = 4740;
inline constexpr int kSignsLeftmost = kClefRight + kColumnGap;

// An accidental sign's box around its note's middle: its width, how far it reaches up
// and how far down. A flat's stem rises well above its bowl. The tallest reach no further
// than a G sharp or G flat on the space above the staff allows.
struct SignSize {
    int width;
    int up;
    int down;
};

// From a double flat up to a double sharp; the middle entry stands for no sign.
inline constexpr std::array<SignSize, 2 * kMaxAlteration + 1> kSignSizes = {{
    {230, 215, 90},
    {135, 215, 90},
    {0, 0, 0},
    {150, 180, 180},
    {150, 75, 75},
}};

// The signs' outlines, in fractions of their boxes: 0 at the left or top, 1 at the right
// or bottom.
struct Point {
    double across;
    double down;
};
struct Bar {
    Point topLeft;
    Point bottomRight;
};
struct Curve {
    Point control1;
    Point control2;
    Point end;
};

// A sharp: two thin upright stems, the left one set a little lower, crossed by two thick
// beams rising to the right.
inline constexpr std::array<Bar, 2> kSharpStems = {{
    {{0.26, 0.07}, {0.37, 1.0}},
    {{0.62, 0.0}, {0.73, 0.93}},
}};
inline constexpr std::array<std::array<Point, 4>, 2> kSharpBeams = {{
    {{{0.0, 0.345}, {1.0, 0.255}, {1.0, 0.375}, {0.0, 0.465}}},
    {{{0.0, 0.645}, {1.0, 0.555}, {1.0, 0.675}, {0.0, 0.765}}},
}};

// A flat: a tall stem with a round bowl at its foot, hollow and heaviest on its right.
inline constexpr Bar kFlatStem{{0.0, 0.0}, {0.17, 1.0}};
inline constexpr Point kFlatBowlStart{0.17, 0.6};
inline constexpr std::array<Curve, 2> kFlatBowlOutside = {{
    {{0.5, 0.45}, {1.0, 0.5}, {0.98, 0.66}},
    {{0.96, 0.8}, {0.5, 0.92}, {0.17, 1.0}},
}};
inline constexpr Point kFlatHollowStart{0.17, 0.9};
inline constexpr std::array<Curve, 2> kFlatBowlInside = {{
    {{0.5, 0.8}, {0.72, 0.7}, {0.64, 0.63}},
    {{0.56, 0.56}, {0.35, 0.6}, {0.17, 0.7}},
}};

// A double sharp: an X whose four arms end in square heads.
inline constexpr double kDoubleSharpHead = 0.34;
inline constexpr double kDoubleSharpArm = 0.16;

} // namespace stacked

} // namespace staff

// The pointers of the black keys' names (in Frame8) and the miniature staff of the staff
// legend (in Frame9), drawn over the legends' letters. In frame coordinates.
namespace legend {

inline constexpr std::array<Line, 5> kBlackKeyPointers = {{
    {"Line8", 420, 360, 420, 600, Ink::WindowText},
    {"Line9", 900, 480, 900, 600, Ink::WindowText},
    {"Line10", 1740, 360, 1740, 600, Ink::WindowText},
    {"Line11", 2220, 480, 2220, 600, Ink::WindowText},
    {"Line12", 2700, 360, 2700, 600, Ink::WindowText},
}};

inline constexpr std::array<Line, 5> kStaffLines = {{
    {"Line18", 0, 420, 660, 420, Ink::Black},
    {"Line19", 0, 720, 660, 720, Ink::Black},
    {"Line20", 0, 1020, 660, 1020, Ink::Black},
    {"Line21", 0, 1320, 660, 1320, Ink::Black},
    {"Line22", 0, 1620, 660, 1620, Ink::Black},
}};

} // namespace legend

} // namespace tonalith
