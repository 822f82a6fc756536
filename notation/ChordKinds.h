#pragma once

// The note model's third layer: a chord is a root, a kind and an inversion, and every kind
// is one row of the kind table, which says everything the program knows of it.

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
    Diminished,
    Augmented,
    SuspendedSecond,
    SuspendedFourth,
    HalfDiminishedSeventh,
    DiminishedSeventh,
    Sixth,
    MinorSixth,
};

inline constexpr std::size_t kMaxChordTones = 4;

// Which third names the root when a chord is spelled as in music theory: a chord on a
// major third takes the flat names Db and Ab for its root, one on a minor third the sharp
// names C# and G#, so that neither needs a double flat. A suspended chord, which has no
// third, is named as a major one. A diminished chord, a diminished seventh or a
// half-diminished seventh on a black key is the leading-tone chord of the minor key a
// semitone up, and takes that key's leading tone as its root: C#, D#, F#, G#, A#, so that
// D#dim7 is D# F# A C where Ebdim7 would need Bbb and Dbb.
enum class RootSpelling : std::uint8_t { AsMajor, AsMinor, AsLeadingTone };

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
    {ChordKind::Diminished, TONALITH_TEXT("ChordKind", "Diminished"), "dim",
     {kUnison, kMinorThird, kDiminishedFifth}, 3, RootSpelling::AsLeadingTone},
    {ChordKind::Augmented, TONALITH_TEXT("ChordKind", "Augmented"), "aug",
     {kUnison, kMajorThird, kAugmentedFifth}, 3, RootSpelling::AsMajor},
    {ChordKind::SuspendedSecond, TONALITH_TEXT("ChordKind", "Suspended 2nd"), "sus2",
     {kUnison, kMajorSecond, kPerfectFifth}, 3, RootSpelling::AsMajor},
    {ChordKind::SuspendedFourth, TONALITH_TEXT("ChordKind", "Suspended 4th"), "sus4",
     {kUnison, kPerfectFourth, kPerfectFifth}, 3, RootSpelling::AsMajor},
    {ChordKind::HalfDiminishedSeventh, TONALITH_TEXT("ChordKind", "Half-Diminished 7th"), "m7b5",
     {kUnison, kMinorThird, kDiminishedFifth, kMinorSeventh}, 4, RootSpelling::AsLeadingTone},
    {ChordKind::DiminishedSeventh, TONALITH_TEXT("ChordKind", "Diminished 7th"), "dim7",
     {kUnison, kMinorThird, kDiminishedFifth, kDiminishedSeventh}, 4, RootSpelling::AsLeadingTone},
    {ChordKind::Sixth, TONALITH_TEXT("ChordKind", "6th"), "6",
     {kUnison, kMajorThird, kPerfectFifth, kMajorSixth}, 4, RootSpelling::AsMajor},
    {ChordKind::MinorSixth, TONALITH_TEXT("ChordKind", "Minor 6th"), "m6",
     {kUnison, kMinorThird, kPerfectFifth, kMajorSixth}, 4, RootSpelling::AsMinor},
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

// Which of its tones a chord has in the bass: the root, or the first, second or third tone
// above it (a seventh chord's third, fifth or seventh). Only a chord of four tones has a
// third inversion.
enum class Inversion : std::uint8_t { Root, First, Second, Third };

inline constexpr std::array kAllInversions = {Inversion::Root, Inversion::First, Inversion::Second,
                                              Inversion::Third};

[[nodiscard]] constexpr std::size_t indexOf(Inversion inversion) {
    return static_cast<std::size_t>(inversion);
}

// The inversion's name as a learner reads it; translated in the "ChordKind" context.
[[nodiscard]] constexpr std::string_view inversionName(Inversion inversion) {
    constexpr std::array<std::string_view, kAllInversions.size()> kNames = {
        TONALITH_TEXT("ChordKind", "Root Position"), TONALITH_TEXT("ChordKind", "First Inversion"),
        TONALITH_TEXT("ChordKind", "Second Inversion"),
        TONALITH_TEXT("ChordKind", "Third Inversion")};
    return kNames.at(indexOf(inversion));
}

[[nodiscard]] constexpr bool hasInversion(ChordKind kind, Inversion inversion) {
    return indexOf(inversion) < rowOf(kind).toneCount;
}

// A chord: a root, a kind, and which of its tones is in the bass.
struct Chord {
    PitchClass root;
    ChordKind kind = ChordKind::Major;
    Inversion inversion = Inversion::Root;

    friend constexpr bool operator==(const Chord&, const Chord&) = default;
};

// The pitch class of each of the chord's tones, from the root up.
[[nodiscard]] constexpr PitchClass toneOf(const Chord& chord, const Interval& tone) {
    return chord.root + tone.semitones;
}

// Which of the chord's tones, counted from the root up, stands `place` tones above its bass:
// the chord's tones from the bass up are those from the root up, turned round.
[[nodiscard]] constexpr std::size_t toneFromBass(const Chord& chord, std::size_t place) {
    return (indexOf(chord.inversion) + place) % rowOf(chord.kind).toneCount;
}

[[nodiscard]] constexpr PitchClass bassOf(const Chord& chord) {
    return toneOf(chord, rowOf(chord.kind).tones.at(indexOf(chord.inversion)));
}

[[nodiscard]] constexpr PitchClassSet pitchClassesOf(const Chord& chord) {
    PitchClassSet classes;
    for (const Interval& tone : rowOf(chord.kind).chordTones()) {
        classes.add(toneOf(chord, tone));
    }
    return classes;
}

// The chord with the same root and kind whose bass is this pitch class, if it is one of
// its tones.
[[nodiscard]] std::optional<Chord> withBass(Chord chord, PitchClass bass);

// The chords of the table that are made of exactly these pitch classes, in root position:
// several names can fit the same notes (C6 and Am7; the diminished sevenths a minor third
// apart; the augmented triads a major third apart; Csus2 and Gsus4), in the table's order
// of kinds and then from C up.
struct ChordsAlike {
    static constexpr std::size_t kMost = 4;
    std::array<Chord, kMost> chords{};
    std::size_t count = 0;

    // A view into this value: keep the value while it is read.
    [[nodiscard]] std::span<const Chord> found() const& { return std::span(chords).first(count); }
    [[nodiscard]] std::span<const Chord> found() const&& = delete;
};
[[nodiscard]] ChordsAlike chordsWithPitchClasses(PitchClassSet classes);

// The first of them, by the kind table's order and then from C up: a chord of the first
// six kinds before any later one (Am7 before C6).
[[nodiscard]] std::optional<Chord> chordWithPitchClasses(PitchClassSet classes);

// The one name the program gives these pitch classes over this bass, wherever a chord is
// named from its notes (keys played, a question asked): of the chords of the table made of
// them, the one whose root is the bass (A C E G over A is Am7, not C6/A), else the first in
// the table's order and then from C up (C D G over D is Csus2/D before Gsus4/D), inverted
// over that bass. Nothing when no chord of the table has these notes over this bass.
[[nodiscard]] std::optional<Chord> preferredChord(PitchClassSet classes, PitchClass bass);
// The same choice among chords found some other way (a seventh voiced without its fifth).
[[nodiscard]] std::optional<Chord> preferredOf(const ChordsAlike& alike, PitchClass bass);

// The preferred name of this chord's notes over its bass: this chord, or another name.
[[nodiscard]] Chord preferredName(const Chord& chord);

// The same notes under another name, with the same bass: every chord of the table that
// sounds as this one does, this one left out.
[[nodiscard]] ChordsAlike chordsSoundingAs(const Chord& chord);

} // namespace tonalith
