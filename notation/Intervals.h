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

// The seventh the chord adds when sevenths are enabled: a minor seventh ("7th") or a major
// seventh ("Major 7th"); none before either was chosen.
enum class SeventhOption : std::uint8_t { None, MinorSeventh, MajorSeventh };

// The seventh's interval: only while sevenths are enabled and one of the two is chosen.
constexpr std::optional<std::int16_t> seventhInterval(bool seventhsEnabled, SeventhOption option) {
    if (!seventhsEnabled) {
        return std::nullopt;
    }
    switch (option) {
    case SeventhOption::MinorSeventh:
        return kMinorSeventh;
    case SeventhOption::MajorSeventh:
        return kMajorSeventh;
    case SeventhOption::None:
        break;
    }
    return std::nullopt;
}

// A chord as intervals: its root, in semitones above A, and what is stacked on it.
struct ChordShape {
    std::int16_t root = 0;
    std::int16_t third = 0;
    std::optional<std::int16_t> seventh;
};

} // namespace tonalith
