#pragma once

// What an exercise in a key asks: one chord of the key named by its numeral after the key
// is set, a cadence, or a short progression after the tonic, and the pools of such questions
// a learner practises, drawn from the keys chosen at a level.

#include "harmony/Key.h"
#include "harmony/PartWriting.h"
#include "harmony/Progressions.h"
#include "harmony/RomanNumeral.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tonalith::practice {

// "Name the Degree" asks one chord of the key, heard after the key is set or read on the
// grand staff; "Name the Cadence" a cadence heard after the key is set; "Hear the
// Progression" four chords heard after the tonic, each named in turn.
enum class KeyExercise : std::uint8_t { NameTheDegree, NameTheCadence, HearTheProgression };
inline constexpr std::array kAllKeyExercises = {
    KeyExercise::NameTheDegree, KeyExercise::NameTheCadence, KeyExercise::HearTheProgression};
[[nodiscard]] std::string_view keyExerciseName(KeyExercise exercise);

// Each level asks what the one before it asks and more. Up to "With Sevenths" the keys are
// major keys, unless one key is chosen; "Minor Keys" adds the minor keys, "With Inversions"
// every inversion of each chord.
enum class KeyLevel : std::uint8_t {
    PrimaryTriads = 1,
    DiatonicTriads,
    WithSevenths,
    MinorKeys,
    WithInversions,
};
inline constexpr std::array kAllKeyLevels = {KeyLevel::PrimaryTriads, KeyLevel::DiatonicTriads,
                                             KeyLevel::WithSevenths, KeyLevel::MinorKeys,
                                             KeyLevel::WithInversions};
[[nodiscard]] std::string_view keyLevelName(KeyLevel level);

// The keys asked in: the one chosen, those whose signature has at most two sharps or flats,
// or all thirty.
enum class KeyRange : std::uint8_t { OneKey, FewSigns, AllKeys };
inline constexpr std::array kAllKeyRanges = {KeyRange::OneKey, KeyRange::FewSigns,
                                             KeyRange::AllKeys};
inline constexpr int kFewSigns = 2;
[[nodiscard]] std::string_view keyRangeName(KeyRange range);

// The keys of the range at the level, in the order of allKeys().
[[nodiscard]] std::vector<Key> keysOf(KeyRange range, KeyLevel level, const Key& chosen);

// The chords of the key the level asks, each numeral once, in the order of the key's chords,
// root position first: its primary triads, its triads, then its seventh chords as well, and
// at the last level each of them in every inversion.
[[nodiscard]] std::vector<ChordInKey> chordsAskedIn(KeyLevel level, const Key& key);

// The chord of the key in an inversion, its tones spelled as in root position.
[[nodiscard]] ChordInKey inverted(ChordInKey chord, Inversion inversion);

inline constexpr std::array kAllCadences = {
    ProgressionKind::AuthenticCadence, ProgressionKind::PlagalCadence, ProgressionKind::HalfCadence,
    ProgressionKind::DeceptiveCadence};
[[nodiscard]] std::size_t cadenceIndex(ProgressionKind cadence);

inline constexpr std::size_t kProgressionLength = 4;

// One question: its key, and the chords asked as the key spells them, one, a cadence's two
// or a progression's four.
struct KeyQuestion {
    Key key;
    std::vector<ChordInKey> chords;
    std::optional<ProgressionKind> cadence;

    friend bool operator==(const KeyQuestion&, const KeyQuestion&) = default;
};

// Every question of the exercise at the level in the range's keys: each chord the level asks
// in each key, each cadence in each key, or in each key a few progressions of chords the
// level asks, drawn with this seed, none holding one chord twice in a row.
inline constexpr int kProgressionsPerKey = 6;
[[nodiscard]] std::vector<KeyQuestion> keyQuestionPool(KeyExercise exercise, KeyLevel level,
                                                       KeyRange range, const Key& chosen,
                                                       std::uint32_t seed);

// What is heard first to set the key: I–IV–V–I before a degree or a cadence, the tonic alone
// before a progression.
[[nodiscard]] std::vector<ChordInKey> keySetting(KeyExercise exercise, const Key& key);

// The chords as they sound or are written: the question's chords after what sets the key,
// each part of it in four parts as writeFourParts writes it; none where they cannot be.
struct KeyQuestionParts {
    std::vector<FourPartChord> setting;
    std::vector<FourPartChord> asked;
};
[[nodiscard]] std::optional<KeyQuestionParts> partsOf(KeyExercise exercise,
                                                      const KeyQuestion& question);

} // namespace tonalith::practice
