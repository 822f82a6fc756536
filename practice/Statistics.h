#pragma once

// What a learner got right and what they took for what, over one run of the program.

#include "notation/Texts.h"
#include "practice/Question.h"

#include <array>
#include <optional>
#include <string>

namespace tonalith::practice {

// How a question was answered.
struct Judgement {
    bool right = false;
    // The kind the answer named or built; none for built keys that make no chord of the six.
    std::optional<ChordKind> takenFor;
    // The keys the answer stands for: the chord named, or the keys built.
    PitchClassSet answeredKeys;
    // Whether this was the question's first asking, not a miss come back.
    bool firstTry = true;
};

[[nodiscard]] Judgement judgeKind(const Question& question, ChordKind answer);
[[nodiscard]] Judgement judgeRootAndKind(const Question& question, PitchClass root, ChordKind kind);
// Any keys of the chord's pitch classes are right, whatever their octave.
[[nodiscard]] Judgement judgeKeys(const Question& question, PitchClassSet keys);

// What an answer of no keys reads as.
inline constexpr std::string_view kNoKeys = TONALITH_TEXT("Practice", "no keys");

// What an answer stood for, in notes: the chord it named or built ("Ebm7"), else the keys
// built ("C D E"); empty for no keys.
[[nodiscard]] std::string answerText(const Judgement& judgement, bool theorySpelling,
                                     NoteNaming naming = NoteNaming::English);

struct KindTally {
    int asked = 0;
    int rightAtFirstTry = 0;
};

// Whole per cent right at the first try, rounded down; none before the kind was asked.
[[nodiscard]] std::optional<int> percentRight(const KindTally& tally);

// A question asked for the first time counts as asked; a miss come back is a second try and
// does not. The streak and the confusions count every answer, returns included: the
// confusion of a kind with itself is how often it was named rightly.
class Statistics {
  public:
    void record(const Question& question, const Judgement& judgement);

    [[nodiscard]] int asked() const { return total_.asked; }
    [[nodiscard]] int rightAtFirstTry() const { return total_.rightAtFirstTry; }
    [[nodiscard]] int streak() const { return streak_; }
    [[nodiscard]] int bestStreak() const { return bestStreak_; }
    [[nodiscard]] const KindTally& ofKind(ChordKind kind) const {
        return byKind_.at(indexOf(kind));
    }
    // How often a chord of `asked` was taken for `takenFor`; none: for no chord of the six.
    [[nodiscard]] int confusions(ChordKind asked, std::optional<ChordKind> takenFor) const;

  private:
    static constexpr std::size_t kNoChord = kKindCount;

    KindTally total_;
    std::array<KindTally, kKindCount> byKind_{};
    std::array<std::array<int, kKindCount + 1>, kKindCount> confusions_{};
    int streak_ = 0;
    int bestStreak_ = 0;
};

} // namespace tonalith::practice
