#pragma once

#include <cstdint>

namespace tonalith {

// The intervals a chord is built from, in semitones above its root.
inline constexpr std::int16_t kMinorThird = 3;
inline constexpr std::int16_t kMajorThird = 4;
inline constexpr std::int16_t kFifth = 7;
inline constexpr std::int16_t kMinorSeventh = 10;
inline constexpr std::int16_t kMajorSeventh = 11;
inline constexpr std::int16_t kOctave = 12;

} // namespace tonalith
