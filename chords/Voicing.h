#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tonalith {

// The notes a chord sounds as, as MIDI note numbers from the lowest up.
struct ChordPitches {
    std::array<std::uint8_t, 4> notes{};
    std::uint8_t count = 0;

    friend bool operator==(const ChordPitches&, const ChordPitches&) = default;
};

// The MIDI note of a root, by its semitones above A: the roots span the octave from A#/Bb
// below middle C (58) up to the A above it (69), so every chord sits around middle C.
[[nodiscard]] constexpr std::uint8_t rootMidiNote(std::int16_t semitonesAboveA) {
    constexpr int kA4 = 69;
    constexpr int kSemitones = 12;
    const int step = ((semitonesAboveA % kSemitones) + kSemitones) % kSemitones;
    return static_cast<std::uint8_t>(step == 0 ? kA4 : kA4 - kSemitones + step);
}

// A chord as intervals: its root, in semitones above A, and what is stacked on it.
struct ChordShape {
    std::int16_t root = 0;
    std::int16_t third = 0;
    std::optional<std::int16_t> seventh;
};

// Root position, stacked on the root: the third, the fifth and the seventh, when there is
// one, at their intervals above it.
[[nodiscard]] ChordPitches voiceChord(const ChordShape& shape);

} // namespace tonalith
