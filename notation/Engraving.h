#pragma once

// Where a chord's accidental signs go: in columns left of the heads, so that no two touch.

#include <array>
#include <cstddef>
#include <optional>

namespace tonalith {

// How far a sign reaches up and down, in any unit that grows downwards, and how wide it is.
struct SignReach {
    int top = 0;
    int bottom = 0;
    int width = 0;
};

inline constexpr std::size_t kMaxSigns = 4;

// The signs of a chord's notes from the lowest note up; a note without a sign has none.
using ChordSigns = std::array<std::optional<SignReach>, kMaxSigns>;
// Each sign's column, 0 standing nearest the heads.
using SignColumns = std::array<std::optional<int>, kMaxSigns>;

// The engravers' order: the highest sign takes the nearest column, then the lowest, then
// the next highest and the next lowest in turn, working inwards; each goes in the nearest
// column where it overlaps no sign already placed there.
[[nodiscard]] SignColumns placeSigns(const ChordSigns& signs);

// For signs that the engravers' order spreads wider than there is room for: the columns
// whose widths, each its widest sign's, add up to the least; of those, the one that moves
// fewest signs from the engravers' columns.
[[nodiscard]] SignColumns packSigns(const ChordSigns& signs);

} // namespace tonalith
