#pragma once

// What a learner got right and what they took for what, over one run of the program.

#include "practice/Judgement.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace tonalith::practice {

// Where an answer falls in the table of what each kind was taken for: one of the kinds
// on the right root, a wrong root, or keys that make no chord of the kinds. A right answer
// is the kind asked, whatever name of its notes it gave.
enum class TakenFor : std::uint8_t { Kind, WrongRoot, NoChord };
struct Confusion {
    TakenFor taken = TakenFor::Kind;
    ChordKind kind = ChordKind::Major; // for TakenFor::Kind
};
[[nodiscard]] Confusion confusionOf(const Question& question, const Judgement& judgement);

struct Tally {
    int asked = 0;
    int right = 0;
};

// Whole per cent right, rounded half up; none before anything was asked.
[[nodiscard]] std::optional<int> percentRight(const Tally& tally);

// The figures of one exercise, or of all together. Every figure counts first tries only:
// a miss that comes back is practised again but counted once, when it was first asked.
// A wrong root is a mistake of its own, never a right kind on the diagonal.
class Figures {
  public:
    // The columns of the confusions: each kind, then a wrong root, then no chord.
    static constexpr std::size_t kWrongRootColumn = kKindCount;
    static constexpr std::size_t kNoChordColumn = kKindCount + 1;
    static constexpr std::size_t kColumns = kKindCount + 2;
    [[nodiscard]] static std::size_t columnOf(const Confusion& confusion);

    void record(const Question& question, const Judgement& judgement, bool inversionNamed = false);

    [[nodiscard]] const Tally& total() const { return total_; }
    [[nodiscard]] const Tally& ofKind(ChordKind kind) const { return byKind_.at(indexOf(kind)); }
    // By the inversion asked.
    [[nodiscard]] const Tally& ofInversion(Inversion inversion) const {
        return byInversion_.at(indexOf(inversion));
    }
    // What each inversion asked was named as, in "Name the Inversion".
    [[nodiscard]] int inversionsNamed(Inversion asked, Inversion named) const {
        return inversionsNamed_.at(indexOf(asked)).at(indexOf(named));
    }
    [[nodiscard]] int confusions(ChordKind asked, std::size_t column) const {
        return confusions_.at(indexOf(asked)).at(column);
    }
    [[nodiscard]] int rootMistakes() const { return rootMistakes_; }
    [[nodiscard]] int streak() const { return streak_; }
    [[nodiscard]] int bestStreak() const { return bestStreak_; }

  private:
    Tally total_;
    std::array<Tally, kKindCount> byKind_{};
    std::array<Tally, kAllInversions.size()> byInversion_{};
    std::array<std::array<int, kAllInversions.size()>, kAllInversions.size()> inversionsNamed_{};
    std::array<std::array<int, kColumns>, kKindCount> confusions_{};
    int rootMistakes_ = 0;
    int streak_ = 0;
    int bestStreak_ = 0;
};

// How often a kind asked was taken for one answer that was not it: another kind, a wrong
// root, or no chord.
struct FrequentConfusion {
    ChordKind asked = ChordKind::Major;
    std::size_t column = 0; // of Figures' confusions
    int times = 0;
};
// The mistakes made on the kinds asked, the most frequent first and, as often, in the kind
// table's order; at most `most` of them.
[[nodiscard]] std::vector<FrequentConfusion>
frequentConfusions(const Figures& figures, std::span<const ChordKind> asked, std::size_t most);

// The figures of each exercise at each level, of each exercise over all levels, and of all
// of them: a level's figures are never mixed with another's.
class Statistics {
  public:
    void record(Exercise exercise, Level level, const Question& question,
                const Judgement& judgement);

    [[nodiscard]] const Figures& of(Exercise exercise) const {
        return byExercise_.at(static_cast<std::size_t>(exercise));
    }
    [[nodiscard]] const Figures& of(Exercise exercise, Level level) const {
        return byLevel_.at(static_cast<std::size_t>(exercise)).at(levelIndex(level));
    }
    [[nodiscard]] const Figures& all() const { return all_; }

  private:
    [[nodiscard]] static std::size_t levelIndex(Level level) {
        return static_cast<std::size_t>(level) - static_cast<std::size_t>(Level::MajorAndMinor);
    }

    std::array<Figures, kAllExercises.size()> byExercise_{};
    std::array<std::array<Figures, kAllLevels.size()>, kAllExercises.size()> byLevel_{};
    Figures all_;
};

} // namespace tonalith::practice
