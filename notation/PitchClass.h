#pragma once

// The note model's first layer: the twelve notes of the octave as numbers, with no names.
// Names are given at the edges, by the namer (NoteNamer.h).

#include <cstdint>

namespace tonalith {

inline constexpr int kSemitonesPerOctave = 12;

// One of the twelve notes of the octave, whatever its octave and spelling: C is 0, C#/Db 1,
// up to B, 11. Arithmetic wraps round the octave.
class PitchClass {
  public:
    constexpr PitchClass() = default;
    constexpr explicit PitchClass(int semitonesAboveC) : aboveC_(wrapped(semitonesAboveC)) {}

    [[nodiscard]] constexpr int semitonesAboveC() const { return aboveC_; }

    friend constexpr PitchClass operator+(PitchClass note, int semitones) {
        return PitchClass(note.aboveC_ + semitones);
    }
    friend constexpr PitchClass operator-(PitchClass note, int semitones) {
        return PitchClass(note.aboveC_ - semitones);
    }
    // How far up from `lower` to `upper`: 0 to 11.
    friend constexpr int semitonesUp(PitchClass lower, PitchClass upper) {
        return wrapped(upper.aboveC_ - lower.aboveC_);
    }
    friend constexpr bool operator==(PitchClass, PitchClass) = default;

  private:
    static constexpr std::uint8_t wrapped(int semitones) {
        return static_cast<std::uint8_t>(((semitones % kSemitonesPerOctave) + kSemitonesPerOctave) %
                                         kSemitonesPerOctave);
    }

    std::uint8_t aboveC_ = 0;
};

// The pitch class of a MIDI note number.
[[nodiscard]] constexpr PitchClass pitchClassOfMidi(int midiNote) {
    return PitchClass(midiNote);
}

// A set of pitch classes, such as the keys marked on a one-octave keyboard.
class PitchClassSet {
  public:
    constexpr PitchClassSet() = default;

    constexpr void add(PitchClass note) { bits_ |= bit(note); }
    constexpr void toggle(PitchClass note) { bits_ ^= bit(note); }
    [[nodiscard]] constexpr bool contains(PitchClass note) const {
        return (bits_ & bit(note)) != 0;
    }
    [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }

    // Calls `visit` with each pitch class in the set, from C up.
    template <typename Visit> constexpr void forEach(Visit visit) const {
        for (int note = 0; note < kSemitonesPerOctave; ++note) {
            if (contains(PitchClass(note))) {
                visit(PitchClass(note));
            }
        }
    }

    friend constexpr bool operator==(PitchClassSet, PitchClassSet) = default;

  private:
    static constexpr std::uint16_t bit(PitchClass note) {
        return static_cast<std::uint16_t>(1U << static_cast<unsigned>(note.semitonesAboveC()));
    }

    std::uint16_t bits_ = 0;
};

} // namespace tonalith
