#pragma once

// The progressions and cadences a first year of harmony plays in every key, as chords of
// the key named by their numerals, and ready to be written in four parts.

#include "harmony/Key.h"
#include "harmony/PartWriting.h"
#include "harmony/RomanNumeral.h"
#include "notation/Texts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tonalith {

enum class ProgressionKind : std::uint8_t {
    OneFourFiveOne,
    OneSixFourFive,
    TwoFiveOne,
    OneFiveSixFour,
    SixTwoFiveOne,
    AuthenticCadence,
    PlagalCadence,
    HalfCadence,
    DeceptiveCadence,
    TwelveBarBlues,
};

// One chord of a progression: the scale degree of its root; a blues chord is the key's
// seventh chord on it, but a dominant seventh in a major key (I7, IV7, V7), where the others
// are the key's triads.
struct ProgressionStep {
    std::uint8_t degree = 1;
    bool bluesSeventh = false;
};

struct ProgressionRow {
    ProgressionKind kind;
    // What a cadence is called; the others are called by their numerals. Translated in the
    // "Harmony" context.
    std::string_view name;
    std::span<const ProgressionStep> steps;
};

[[nodiscard]] std::span<const ProgressionRow> allProgressions();
[[nodiscard]] const ProgressionRow& progressionRow(ProgressionKind kind);

// The progression's chords in the key, in root position: in a minor key its dominant is
// the major V of the harmonic minor, its other chords those of the natural minor (i–VI–iv–V).
[[nodiscard]] std::vector<ChordInKey> chordsOf(ProgressionKind kind, const Key& key);

// "I–IV–V–I": the chords' numerals joined by en dashes.
[[nodiscard]] std::string numeralsOf(std::span<const ChordInKey> chords,
                                     Lettering lettering = Lettering::Typed);

// The chords as the four-part writer takes them, with the key's leading tone.
[[nodiscard]] Progression toBeWritten(std::span<const ChordInKey> chords, const Key& key);

} // namespace tonalith
