#pragma once

// The note model's third layer: a chord is a root and a kind, and every kind is one row of
// the kind table, which says everything the program knows of it.

#include "notation/PitchClass.h"
#include "notation/SpelledNote.h"
#include "notation/Texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tonalith {

enum class ChordKind : std::uint8_t {
    Major,
    Minor,
    Seventh,
    MajorSeventh,
    MinorSeventh,
    MinorMajorSeventh,
};

inline constexpr std::size_t kMaxChordTones = 4;

// Which third names the root when a chord is spelled as in music theory: a chord on a
// major third takes the flat names Db and Ab for its root, one on a minor third the sharp
// names C# and G#, so that neither needs a double flat.
enum class RootSpelling : std::uint8_t { AsMajor, AsMinor };

struct ChordKindRow {
    ChordKind kind;
    // The kind's name as a learner reads it; translated in the "ChordKind" context.
    std::string_view name;
    // What follows the root's name in the chord's symbol: "m" in "Cm", "Maj7" in "CMaj7".
    std::string_view suffix;
    // The chord's tones from the root up, as intervals above it: the root first.
    std::array<Interval, kMaxChordTones> tones;
    std::uint8_t toneCount;
    RootSpelling rootSpelling;

    [[nodiscard]] constexpr std::span<const Interval> chordTones() const {
        return std::span(tones).first(toneCount);
    }
};

// clang-format off
inline constexpr auto kChordKinds = std::to_array<ChordKindRow>({
    {ChordKind::Major, TONALITH_TEXT("ChordKind", "Major"), "",
     {kUnison, kMajorThird, kPerfectFifth}, 3, RootSpelling::AsMajor},
    {ChordKind::Minor, TONALITH_TEXT("ChordKind", "Minor"), "m",
     {kUnison, kMinorThird, kPerfectFifth}, 3, RootSpelling::AsMinor},
    {ChordKind::Seventh, TONALITH_TEXT("ChordKind", "7th"), "7",
     {kUnison, kMajorThird, kPerfectFifth, kMinorSeventh}, 4, RootSpelling::AsMajor},
    {ChordKind::MajorSeventh, TONALITH_TEXT("ChordKind", "Major 7th"), "Maj7",
     {kUnison, kMajorThird, kPerfectFifth, kMajorSeventh}, 4, RootSpelling::AsMajor},
    {ChordKind::MinorSeventh, TONALITH_TEXT("ChordKind", "Minor 7th"), "m7",
     {kUnison, kMinorThird, kPerfectFifth, kMinorSeventh}, 4, RootSpelling::AsMinor},
    {ChordKind::MinorMajorSeventh, TONALITH_TEXT("ChordKind", "Minor Major 7th"), "mMaj7",
     {kUnison, kMinorThird, kPerfectFifth, kMajorSeventh}, 4, RootSpelling::AsMinor},
});
// clang-format on

inline constexpr std::size_t kKindCount = kChordKinds.size();

[[nodiscard]] constexpr std::size_t indexOf(ChordKind kind) {
    return static_cast<std::size_t>(kind);
}

[[nodiscard]] constexpr const ChordKindRow& rowOf(ChordKind kind) {
    return kChordKinds.at(indexOf(kind));
}

// Every kind, in the table's order.
inline constexpr auto kAllKinds = [] {
    std::array<ChordKind, kKindCount> kinds{};
    for (std::size_t i = 0; i < kKindCount; ++i) {
        kinds.at(i) = kChordKinds.at(i).kind;
    }
    return kinds;
}();

// A chord: a root and a kind.
struct Chord {
    PitchClass root;
    ChordKind kind = ChordKind::Major;

    friend constexpr bool operator==(const Chord&, const Chord&) = default;
};

// The pitch class of each of the chord's tones, from the root up.
[[nodiscard]] constexpr PitchClass toneOf(const Chord& chord, const Interval& tone) {
    return chord.root + tone.semitones;
}

[[nodiscard]] constexpr PitchClassSet pitchClassesOf(const Chord& chord) {
    PitchClassSet classes;
    for (const Interval& tone : rowOf(chord.kind).chordTones()) {
        classes.add(toneOf(chord, tone));
    }
    return classes;
}

// The chord whose pitch classes are exactly these, if one is. No two chords of the table
// share a set.
[[nodiscard]] std::optional<Chord> chordWithPitchClasses(PitchClassSet classes);

} // namespace tonalith
