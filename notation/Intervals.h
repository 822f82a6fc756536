#pragma once

#include <cstdint>
#include <optional>

namespace tonalith {

// The intervals a chord is built from, in semitones above its root.
inline constexpr std::int16_t kMinorThird = 3;
inline constexpr std::int16_t kMajorThird = 4;
inline constexpr std::int16_t kFifth = 7;
inline constexpr std::int16_t kMinorSeventh = 10;
inline constexpr std::int16_t kMajorSeventh = 11;
inline constexpr std::int16_t kOctave = 12;

// A chord as intervals: its root, in semitones above A, and what is stacked on it.
struct ChordShape {
    std::int16_t root = 0;
    std::int16_t third = 0;
    std::optional<std::int16_t> seventh;
};

} // namespace tonalith
