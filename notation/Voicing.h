#pragma once

#include "notation/Intervals.h"

#include <array>
#include <cstdint>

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

// Root position, stacked on the root: the third, the fifth and the seventh, when there is
// one, at their intervals above it.
[[nodiscard]] ChordPitches voiceChord(const ChordShape& shape);

} // namespace tonalith
