/*
 * Translates practice values to stored ids and back through constant tables, one for each enum.
 * Both directions search the same table, so an id and its value cannot drift apart. A value with
 * no row gives an empty id, and an unknown id gives no value. Roots need no table: they are
 * written as decimal pitch class numbers and checked for range when read.
 */
#include "learning/RecordIds.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace tonalith::learning {
namespace {

// The ids view string literals, so the views handed out stay valid for the whole run of the
// program.
template <typename Value> struct Named {
    Value value;
    std::string_view id;
};

// Compares the value member of each row and takes the first match. The order of rows carries no
// meaning, so a table may be rearranged freely.
template <typename Value, std::size_t Count>
std::string_view idOf(const std::array<Named<Value>, Count>& table, Value value) {
    const auto* row = std::ranges::find(table, value, &Named<Value>::value);
    return row == table.end() ? std::string_view{} : row->id;
}

// The match is exact and case-sensitive: "major" finds ChordKind::Major, "Major" finds nothing.
// Two rows with the same id would both read back as the first one, so ids must be unique within a
// table.
template <typename Value, std::size_t Count>
std::optional<Value> valueOf(const std::array<Named<Value>, Count>& table, std::string_view kept) {
    const auto* row = std::ranges::find(table, kept, &Named<Value>::id);
    return row == table.end() ? std::nullopt : std::optional(row->value);
}

using practice::Exercise;
using practice::KeyExercise;
using practice::KeyLevel;
using practice::Level;

// Rows already in a record hold these words. Changing one here would leave the old rows with an id
// that no longer maps to a value.
constexpr auto kChordExercises = std::to_array<Named<Exercise>>({
    {Exercise::HearAndName, "name-by-ear"},
    {Exercise::ReadAndName, "name-on-staff"},
    {Exercise::BuildTheChord, "build-on-keys"},
    {Exercise::NameTheInversion, "name-inversion"},
});

// Kept apart from the chord exercises, so reading "name-by-ear" as a key exercise gives nothing.
constexpr auto kKeyExercises = std::to_array<Named<KeyExercise>>({
    {KeyExercise::NameTheDegree, "name-degree"},
    {KeyExercise::NameTheCadence, "name-cadence"},
    {KeyExercise::HearTheProgression, "hear-progression"},
});

constexpr auto kChordLevels = std::to_array<Named<Level>>({
    {Level::MajorAndMinor, "major-and-minor"},
    {Level::Sevenths, "sevenths"},
    {Level::AllSixKinds, "all-six-kinds"},
    {Level::DiminishedAndAugmented, "diminished-and-augmented"},
    {Level::Suspended, "suspended"},
    {Level::AllTriads, "all-triads"},
    {Level::AllSevenths, "all-sevenths"},
    {Level::Sixths, "sixths"},
    {Level::EveryKind, "every-kind"},
});

// No id here also occurs among the chord levels: WithSevenths is "diatonic-sevenths", while the
// chord level is plain "sevenths".
constexpr auto kKeyLevels = std::to_array<Named<KeyLevel>>({
    {KeyLevel::PrimaryTriads, "primary-triads"},
    {KeyLevel::DiatonicTriads, "diatonic-triads"},
    {KeyLevel::WithSevenths, "diatonic-sevenths"},
    {KeyLevel::MinorKeys, "minor-keys"},
    {KeyLevel::WithInversions, "inversions-in-keys"},
});

// The plain Seventh is stored as "dominant-seventh", which keeps it distinct from the other
// seventh chords in the record.
constexpr auto kKinds = std::to_array<Named<ChordKind>>({
    {ChordKind::Major, "major"},
    {ChordKind::Minor, "minor"},
    {ChordKind::Seventh, "dominant-seventh"},
    {ChordKind::MajorSeventh, "major-seventh"},
    {ChordKind::MinorSeventh, "minor-seventh"},
    {ChordKind::MinorMajorSeventh, "minor-major-seventh"},
    {ChordKind::Diminished, "diminished"},
    {ChordKind::Augmented, "augmented"},
    {ChordKind::SuspendedSecond, "suspended-second"},
    {ChordKind::SuspendedFourth, "suspended-fourth"},
    {ChordKind::HalfDiminishedSeventh, "half-diminished-seventh"},
    {ChordKind::DiminishedSeventh, "diminished-seventh"},
    {ChordKind::Sixth, "sixth"},
    {ChordKind::MinorSixth, "minor-sixth"},
});
// Stops the build when a kind is added without a row. It compares the counts alone, not which
// kinds are listed.
static_assert(kKinds.size() == kKindCount);

constexpr auto kInversions = std::to_array<Named<Inversion>>({
    {Inversion::Root, "root-position"},
    {Inversion::First, "first-inversion"},
    {Inversion::Second, "second-inversion"},
    {Inversion::Third, "third-inversion"},
});

} // namespace

std::string_view exerciseId(Exercise exercise) {
    return idOf(kChordExercises, exercise);
}
std::string_view exerciseId(KeyExercise exercise) {
    return idOf(kKeyExercises, exercise);
}
std::optional<Exercise> chordExerciseOfId(std::string_view kept) {
    return valueOf(kChordExercises, kept);
}
std::optional<KeyExercise> keyExerciseOfId(std::string_view kept) {
    return valueOf(kKeyExercises, kept);
}

std::string_view levelId(Level level) {
    return idOf(kChordLevels, level);
}
std::string_view levelId(KeyLevel level) {
    return idOf(kKeyLevels, level);
}
std::optional<Level> chordLevelOfId(std::string_view kept) {
    return valueOf(kChordLevels, kept);
}
std::optional<KeyLevel> keyLevelOfId(std::string_view kept) {
    return valueOf(kKeyLevels, kept);
}

std::string_view kindId(ChordKind kind) {
    return idOf(kKinds, kind);
}
std::optional<ChordKind> kindOfId(std::string_view kept) {
    return valueOf(kKinds, kept);
}

std::string_view inversionId(Inversion inversion) {
    return idOf(kInversions, inversion);
}
std::optional<Inversion> inversionOfId(std::string_view kept) {
    return valueOf(kInversions, kept);
}

std::string rootId(PitchClass root) {
    return std::to_string(root.semitonesAboveC());
}

std::optional<PitchClass> rootOfId(std::string_view kept) {
    int semitones = -1;
    // from_chars ignores the locale and accepts neither leading spaces nor a plus sign. Empty text
    // comes back as an error.
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), semitones);
    // The end must be reached too, or "7x" would pass as 7. "-1" and "12" parse as numbers but
    // fall outside the octave, so they are turned away before a PitchClass is made from them.
    if (error != std::errc{} || end != kept.data() + kept.size() || semitones < 0 ||
        semitones >= kSemitonesPerOctave) {
        return std::nullopt;
    }
    return PitchClass(semitones);
}

} // namespace tonalith::learning
