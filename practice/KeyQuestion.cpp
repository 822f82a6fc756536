/*
 * Builds the questions of practice in a key and the four-part writing they are heard and read
 * from. The range and level give the keys, the level and each key give the chords, and the
 * exercise makes questions of them for the pool a schedule draws on. Later partsOf takes one of
 * those questions and writes its chords together with the chords that set its key.
 */
#include "practice/KeyQuestion.h"

#include "notation/Texts.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace tonalith::practice {

std::string_view keyExerciseName(KeyExercise exercise) {
    switch (exercise) {
    case KeyExercise::NameTheDegree:
        return TONALITH_TEXT("Practice", "Name the Degree");
    case KeyExercise::NameTheCadence:
        return TONALITH_TEXT("Practice", "Name the Cadence");
    case KeyExercise::HearTheProgression:
        return TONALITH_TEXT("Practice", "Hear the Progression");
    }
    // Reached only by a value that matches no case, which gets an empty name.
    return {};
}

std::string_view keyLevelName(KeyLevel level) {
    switch (level) {
    case KeyLevel::PrimaryTriads:
        return TONALITH_TEXT("Practice", "Primary triads");
    case KeyLevel::DiatonicTriads:
        return TONALITH_TEXT("Practice", "All diatonic triads");
    case KeyLevel::WithSevenths:
        return TONALITH_TEXT("Practice", "With sevenths");
    case KeyLevel::MinorKeys:
        return TONALITH_TEXT("Practice", "Minor keys");
    case KeyLevel::WithInversions:
        return TONALITH_TEXT("Practice", "With inversions");
    }
    return {};
}

std::string_view keyRangeName(KeyRange range) {
    switch (range) {
    case KeyRange::OneKey:
        return TONALITH_TEXT("Practice", "One key");
    case KeyRange::FewSigns:
        return TONALITH_TEXT("Practice", "Up to two sharps or flats");
    case KeyRange::AllKeys:
        return TONALITH_TEXT("Practice", "All keys");
    }
    return {};
}

// One key is returned as chosen, major or minor, whatever the level. The other ranges filter
// allKeys and keep its order.
std::vector<Key> keysOf(KeyRange range, KeyLevel level, const Key& chosen) {
    if (range == KeyRange::OneKey) {
        return {chosen};
    }
    // Levels are compared by their order in the enumeration, so a new level's place there decides
    // whether it takes in minor keys.
    const bool minorToo = level >= KeyLevel::MinorKeys;
    std::vector<Key> keys;
    for (const Key& key : allKeys()) {
        // Sharps and flats differ in sign, so abs holds both to the same limit.
        const bool signsFit =
            range == KeyRange::AllKeys || std::abs(key.signatureCount()) <= kFewSigns;
        if (signsFit && (minorToo || key.mode() == Mode::Major)) {
            keys.push_back(key);
        }
    }
    return keys;
}

// Changes and returns its own copy. It does not check that the kind has the inversion;
// addEachInversion does so before calling it.
ChordInKey inverted(ChordInKey chord, Inversion inversion) {
    chord.numeral.inversion = inversion;
    return chord;
}

namespace {

// The tonic, the subdominant and the dominant.
constexpr std::array<int, 3> kPrimaryDegrees = {1, 4, 5};

bool isPrimary(const ChordInKey& chord) {
    return std::ranges::find(kPrimaryDegrees, chord.numeral.degree) != kPrimaryDegrees.end();
}

void addEachInversion(std::vector<ChordInKey>& asked, const ChordInKey& chord) {
    for (const Inversion inversion : kAllInversions) {
        // A triad has no third inversion, so it gives three chords where a seventh chord gives
        // four.
        if (hasInversion(chord.numeral.kind, inversion)) {
            asked.push_back(inverted(chord, inversion));
        }
    }
}

} // namespace

// Gathers root positions first, triads before sevenths, and inverts them only at the last level.
// This order is also the order in which the answers are offered.
std::vector<ChordInKey> chordsAskedIn(KeyLevel level, const Key& key) {
    std::vector<ChordInKey> rootPositions;
    const ChordsOfKey triads = chordsOfKey(key, ChordSize::Triad);
    for (const ChordInKey& triad : triads.found()) {
        if (level != KeyLevel::PrimaryTriads || isPrimary(triad)) {
            rootPositions.push_back(triad);
        }
    }
    // Relies on the enumeration's order as keysOf does: WithSevenths and the levels after it add
    // seventh chords.
    if (level >= KeyLevel::WithSevenths) {
        const ChordsOfKey sevenths = chordsOfKey(key, ChordSize::Seventh);
        rootPositions.insert(rootPositions.end(), sevenths.found().begin(), sevenths.found().end());
    }
    if (level != KeyLevel::WithInversions) {
        return rootPositions;
    }
    // Each chord's inversions stay together. Seven triads and seven seventh chords would give 7 x
    // 3 + 7 x 4 = 49 chords.
    std::vector<ChordInKey> asked;
    for (const ChordInKey& chord : rootPositions) {
        addEachInversion(asked, chord);
    }
    return asked;
}

// The index follows the order of kAllCadences, so reordering that array changes it. A progression
// that is not among the cadences throws.
std::size_t cadenceIndex(ProgressionKind cadence) {
    const auto* found = std::ranges::find(kAllCadences, cadence);
    if (found == kAllCadences.end()) {
        throw std::invalid_argument("not a cadence");
    }
    return static_cast<std::size_t>(found - kAllCadences.begin());
}

namespace {

std::vector<ChordInKey> drawProgression(const std::vector<ChordInKey>& chords,
                                        std::mt19937& random) {
    // The chords must not be empty: 0 - 1 would wrap round to the largest size.
    std::uniform_int_distribution<std::size_t> pick(0, chords.size() - 1);
    std::vector<ChordInKey> drawn;
    while (drawn.size() < kProgressionLength) {
        const ChordInKey& chord = chords.at(pick(random));
        // A chord held over is no change to hear; the tonic sounds before the first.
        const bool repeats = drawn.empty() ? chord.numeral == RomanNumeral{1, chord.numeral.kind}
                                           : chord == drawn.back();
        // A repeat is drawn again rather than kept. With a single chord every draw could be a
        // repeat, so it is accepted then, or the loop would never end.
        if (!repeats || chords.size() == 1) {
            drawn.push_back(chord);
        }
    }
    return drawn;
}

void addQuestionsIn(std::vector<KeyQuestion>& pool, KeyExercise exercise, KeyLevel level,
                    const Key& key, std::mt19937& random) {
    switch (exercise) {
    case KeyExercise::NameTheDegree:
        for (const ChordInKey& chord : chordsAskedIn(level, key)) {
            pool.push_back({key, {chord}, std::nullopt});
        }
        return;
    // The level does not affect the cadences themselves, only the keys they are asked in.
    case KeyExercise::NameTheCadence:
        for (const ProgressionKind cadence : kAllCadences) {
            pool.push_back({key, chordsOf(cadence, key), cadence});
        }
        return;
    case KeyExercise::HearTheProgression:
        for (int made = 0; made < kProgressionsPerKey; ++made) {
            // Every progression draws on the same generator, so each goes on from where the last
            // one stopped instead of repeating it.
            pool.push_back({key, drawProgression(chordsAskedIn(level, key), random), std::nullopt});
        }
        return;
    }
}

} // namespace

// One generator serves all the keys in turn, so the same arguments give the same pool. Only
// progressions use it; the other exercises give the same questions for any seed.
std::vector<KeyQuestion> keyQuestionPool(KeyExercise exercise, KeyLevel level, KeyRange range,
                                         const Key& chosen, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<KeyQuestion> pool;
    for (const Key& key : keysOf(range, level, chosen)) {
        addQuestionsIn(pool, exercise, level, key, random);
    }
    return pool;
}

std::vector<ChordInKey> keySetting(KeyExercise exercise, const Key& key) {
    std::vector<ChordInKey> setting = chordsOf(ProgressionKind::OneFourFiveOne, key);
    if (exercise == KeyExercise::HearTheProgression) {
        // Keeps only the opening tonic, since the progression itself follows from it.
        setting.resize(1);
    }
    return setting;
}

namespace {

std::optional<std::vector<FourPartChord>> written(const std::vector<ChordInKey>& chords,
                                                  const Key& key) {
    return writeFourParts(toBeWritten(chords, key));
}

} // namespace

// Gives both the setting and the chords asked, or nothing if either cannot be written, so callers
// never hold half a question.
std::optional<KeyQuestionParts> partsOf(KeyExercise exercise, const KeyQuestion& question) {
    const std::vector<ChordInKey> setting = keySetting(exercise, question.key);
    if (exercise == KeyExercise::HearTheProgression) {
        // The tonic leads into the progression, so they are written as one.
        std::vector<ChordInKey> whole = setting;
        whole.insert(whole.end(), question.chords.begin(), question.chords.end());
        auto parts = written(whole, question.key);
        if (!parts) {
            return std::nullopt;
        }
        // The parts come in the order of the chords, so with a setting of one chord the first part
        // is the setting and the rest are the chords asked.
        const auto split = parts->begin() + static_cast<std::ptrdiff_t>(setting.size());
        return KeyQuestionParts{{parts->begin(), split}, {split, parts->end()}};
    }
    // Written apart, so the voices of the chords asked do not depend on how the setting ends.
    auto settingParts = written(setting, question.key);
    auto askedParts = written(question.chords, question.key);
    if (!settingParts || !askedParts) {
        return std::nullopt;
    }
    return KeyQuestionParts{std::move(*settingParts), std::move(*askedParts)};
}

} // namespace tonalith::practice
