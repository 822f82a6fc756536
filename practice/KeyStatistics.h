#pragma once

// How answers in a key are judged, and what a learner got right and took for what there.

#include "practice/KeyQuestion.h"
#include "practice/Statistics.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tonalith::practice {

// How a question in a key was answered: the numerals named, one for each chord asked, or
// the cadence named.
struct KeyJudgement {
    bool right = false;
    std::vector<RomanNumeral> numerals;
    std::optional<ProgressionKind> cadence;
    // Whether this was the question's first asking, not a miss come back.
    bool firstTry = true;

    friend bool operator==(const KeyJudgement&, const KeyJudgement&) = default;
};

// Numerals are right when each is the numeral asked, its inversion too: a V6/5 named V is
// wrong, and so is the leading-tone chord of a minor key named VII.
[[nodiscard]] KeyJudgement judgeNumerals(const KeyQuestion& question,
                                         const std::vector<RomanNumeral>& named);
[[nodiscard]] KeyJudgement judgeCadence(const KeyQuestion& question, ProgressionKind named);

// Numerals in the order a table lists them: by degree, then kind, then inversion.
struct NumeralOrder {
    [[nodiscard]] bool operator()(const RomanNumeral& left, const RomanNumeral& right) const;
};

// A numeral asked that was named as another, and how often.
struct NumeralMistake {
    RomanNumeral asked;
    RomanNumeral named;
    int times = 0;

    friend bool operator==(const NumeralMistake&, const NumeralMistake&) = default;
};

// The figures of one exercise at one level, or of more together. Every figure counts first
// tries only. A progression is one question, but each of its chords counts by its numeral.
class KeyFigures {
  public:
    using NumeralPair = std::pair<RomanNumeral, RomanNumeral>; // asked, named

    void record(const KeyQuestion& question, const KeyJudgement& judgement);

    [[nodiscard]] const Tally& total() const { return total_; }
    [[nodiscard]] Tally ofNumeral(const RomanNumeral& numeral) const;
    [[nodiscard]] const Tally& ofCadence(ProgressionKind cadence) const {
        return byCadence_.at(cadenceIndex(cadence));
    }
    // How often a numeral asked was named as another, or as itself.
    [[nodiscard]] int confusions(const RomanNumeral& asked, const RomanNumeral& named) const;
    [[nodiscard]] int cadenceConfusions(ProgressionKind asked, ProgressionKind named) const {
        return cadencesNamed_.at(cadenceIndex(asked)).at(cadenceIndex(named));
    }
    // The numerals named as another one, the most frequent first and, as often, in the
    // table's order; at most `most` of them.
    [[nodiscard]] std::vector<NumeralMistake> frequentMistakes(std::size_t most) const;
    // The numerals asked so far, in the table's order.
    [[nodiscard]] std::vector<RomanNumeral> numeralsAsked() const;
    // The numerals asked or named so far, in the table's order: the confusions' columns.
    [[nodiscard]] std::vector<RomanNumeral> numeralsAskedOrNamed() const;
    [[nodiscard]] int streak() const { return streak_; }
    [[nodiscard]] int bestStreak() const { return bestStreak_; }

  private:
    struct PairOrder {
        [[nodiscard]] bool operator()(const NumeralPair& left, const NumeralPair& right) const;
    };

    Tally total_;
    std::map<RomanNumeral, Tally, NumeralOrder> byNumeral_;
    std::map<NumeralPair, int, PairOrder> numeralsNamed_;
    std::array<Tally, kAllCadences.size()> byCadence_{};
    std::array<std::array<int, kAllCadences.size()>, kAllCadences.size()> cadencesNamed_{};
    int streak_ = 0;
    int bestStreak_ = 0;
};

// The figures of each exercise in a key at each level, of each over all levels, and of all
// of them: a level's figures are never mixed with another's.
class KeyStatistics {
  public:
    void record(KeyExercise exercise, KeyLevel level, const KeyQuestion& question,
                const KeyJudgement& judgement);

    [[nodiscard]] const KeyFigures& of(KeyExercise exercise) const {
        return byExercise_.at(static_cast<std::size_t>(exercise));
    }
    [[nodiscard]] const KeyFigures& of(KeyExercise exercise, KeyLevel level) const {
        return byLevel_.at(static_cast<std::size_t>(exercise)).at(levelIndex(level));
    }
    [[nodiscard]] const KeyFigures& all() const { return all_; }

  private:
    [[nodiscard]] static std::size_t levelIndex(KeyLevel level) {
        return static_cast<std::size_t>(level) - static_cast<std::size_t>(KeyLevel::PrimaryTriads);
    }

    std::array<KeyFigures, kAllKeyExercises.size()> byExercise_{};
    std::array<std::array<KeyFigures, kAllKeyLevels.size()>, kAllKeyExercises.size()> byLevel_{};
    KeyFigures all_;
};

} // namespace tonalith::practice
