#pragma once

#include "notation/ChordKinds.h"

#include <array>
#include <cstdint>

namespace tonalith {

// The notes a chord sounds as, as MIDI note numbers from the lowest up.
struct ChordPitches {
    std::array<std::uint8_t, kMaxChordTones> notes{};
    std::uint8_t count = 0;

    friend bool operator==(const ChordPitches&, const ChordPitches&) = default;
};

// The MIDI note of a root: the roots span the octave from A#/Bb below middle C (58) up to
// the A above it (69), so every chord sits around middle C.
[[nodiscard]] constexpr std::uint8_t rootMidiNote(PitchClass root) {
    constexpr int kA4 = 69;
    const int aboveA = semitonesUp(pitchClassOfMidi(kA4), root);
    return static_cast<std::uint8_t>(aboveA == 0 ? kA4 : kA4 - kSemitonesPerOctave + aboveA);
}

// Stacked on the bass, which sounds where a root of its name would: every further tone, from
// the bass up, the nearest of its name above the one below it. In root position every tone
// stands at its interval above the root.
[[nodiscard]] ChordPitches voiceChord(const Chord& chord);

} // namespace tonalith
