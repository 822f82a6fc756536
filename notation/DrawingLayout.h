#pragma once

// Where the keyboard and the staff are drawn, in twips from the window's top-left corner,
// and how each element looks. The elements are listed in drawing order: each one lies
// over those before it.

#include "NotationMarks.h"

#include <array>
#include <optional>
#include <string_view>

namespace tonalith {

// Colours of the drawings. WindowText is the desktop's text colour; the rest are fixed.
enum class Ink : std::uint8_t { WindowText, Black, White, Blue };

enum class ShapeKind : std::uint8_t { Rectangle, Oval };

struct TwipsRect {
    int left, top, width, height;
};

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

constexpr Shape marker(Mark mark, int left, int top, ShapeLook look = kMarker) {
    return {markName(mark), {left, top, 255, 315}, look, mark};
}

inline constexpr std::array<Shape, 12> kMarkers = {{
    marker(Mark::Cnote, 240, 5520),
    marker(Mark::CsharpNote, 420, 4620, kOutlinedMarker),
    marker(Mark::Dnote, 660, 5520),
    marker(Mark::DsharpNote, 900, 4620),
    marker(Mark::Enote, 1110, 5520),
    marker(Mark::FNote, 1545, 5520),
    marker(Mark::FsharpNote, 1740, 4620),
    marker(Mark::GNote, 1980, 5520),
    marker(Mark::Gsharpnote, 2220, 4620),
    marker(Mark::ANote, 2460, 5520),
    marker(Mark::AsharpNote, 2700, 4620),
    marker(Mark::BNote, 2895, 5520),
}};

} // namespace keyboard

namespace staff {

inline constexpr TwipsRect kClef{3840, 4020, 2370, 2160};

constexpr Line staffLine(std::string_view name, int y) {
    return {name, 3840, y, 6180, y, Ink::WindowText};
}

// The top line is drawn over the heads, the other four under them.
inline constexpr std::array<Line, 4> kLinesUnderHeads = {{
    staffLine("Line13_0", 5280),
    staffLine("Line14", 5580),
    staffLine("Line15", 4980),
    staffLine("Line16", 4680),
}};
inline constexpr Line kTopLine = staffLine("Line17", 4380);

constexpr Shape head(Mark mark, int left, int top, ShapeLook look) {
    return {markName(mark), {left, top, 375, 255}, look, mark};
}

// Heads in a space stand in the left column with a white interior; heads on a line stand
// in the right column and let their line show through.
inline constexpr std::array<Shape, 7> kHeads = {{
    head(Mark::CStaff, 5220, 4740, kSpaceHead),
    head(Mark::BStaff, 5700, 4860, kLineHead),
    head(Mark::AStaff, 5220, 5040, kSpaceHead),
    head(Mark::GStaff, 5700, 5160, kLineHead),
    head(Mark::FStaff, 5220, 5325, kSpaceHead),
    head(Mark::EStaff, 5700, 5460, kLineHead),
    head(Mark::Dstaff, 5220, 5580, kSpaceHead),
}};

struct Sign {
    Mark mark;
    std::string_view text;
    TwipsRect rect;
    bool italic;
};

inline constexpr std::array<Sign, 5> kSigns = {{
    {Mark::CS, "#", {4980, 4620, 195, 435}, false},
    {Mark::BF, "b", {4680, 4740, 330, 375}, true},
    {Mark::GS, "#", {4980, 5070, 195, 435}, false},
    {Mark::FS, "#", {4740, 5220, 195, 435}, false},
    {Mark::DS, "#", {4980, 5520, 195, 435}, false},
}};

} // namespace staff

} // namespace tonalith
