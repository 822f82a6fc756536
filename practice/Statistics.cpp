/*
 * Sorts first answers into tallies and into a table of the kind asked against the kind given.
 * Statistics::record() hands one answer to three Figures: those of its exercise, of its exercise
 * at that level, and of everything. Each updates its own counts, so a streak runs separately in
 * each. confusionOf() and columnOf() pick the table cell that frequentConfusions() later reads
 * back.
 */
#include "practice/Statistics.h"

#include <algorithm>

namespace tonalith::practice {

Confusion confusionOf(const Question& question, const Judgement& judgement) {
    // Tested before the root, so a right answer that names the notes from another root still
    // counts as the kind asked.
    if (judgement.right) {
        return {.taken = TakenFor::Kind, .kind = question.kind};
    }
    if (!judgement.answered) {
        return {.taken = TakenFor::NoChord};
    }
    // The root comes before the kind: the right kind on a wrong root counts as a wrong root.
    if (judgement.answered->root != question.root) {
        return {.taken = TakenFor::WrongRoot};
    }
    return {.taken = TakenFor::Kind, .kind = judgement.answered->kind};
}

std::optional<int> percentRight(const Tally& tally) {
    if (tally.asked == 0) {
        return std::nullopt;
    }
    // Half up in whole numbers: (100 right / asked) + 1/2, all over twice the questions.
    constexpr int kHundred = 100;
    // 1 right of 8 gives (200 + 8) / 16 = 13, so 12.5 is rounded up.
    return (tally.right * 2 * kHundred + tally.asked) / (2 * tally.asked);
}

std::size_t Figures::columnOf(const Confusion& confusion) {
    switch (confusion.taken) {
    case TakenFor::Kind:
        return indexOf(confusion.kind);
    case TakenFor::WrongRoot:
        return kWrongRootColumn;
    case TakenFor::NoChord:
        break;
    }
    return kNoChordColumn;
}

void Figures::record(const Question& question, const Judgement& judgement, bool inversionNamed) {
    // A miss that comes back leaves every figure alone, the streaks included.
    if (!judgement.firstTry) {
        return;
    }
    for (Tally* tally : {&total_, &byKind_.at(indexOf(question.kind)),
                         &byInversion_.at(indexOf(question.inversion))}) {
        ++tally->asked;
        tally->right += judgement.right ? 1 : 0;
    }
    if (inversionNamed && judgement.answered) {
        ++inversionsNamed_.at(indexOf(question.inversion))
              .at(indexOf(judgement.answered->inversion));
    }
    const Confusion confusion = confusionOf(question, judgement);
    rootMistakes_ += confusion.taken == TakenFor::WrongRoot ? 1 : 0;
    ++confusions_.at(indexOf(question.kind)).at(columnOf(confusion));
    streak_ = judgement.right ? streak_ + 1 : 0;
    bestStreak_ = std::max(bestStreak_, streak_);
}

std::vector<FrequentConfusion>
frequentConfusions(const Figures& figures, std::span<const ChordKind> asked, std::size_t most) {
    std::vector<FrequentConfusion> found;
    for (const ChordKind kind : asked) {
        for (std::size_t column = 0; column < Figures::kColumns; ++column) {
            const int times = figures.confusions(kind, column);
            // The kind's own column is skipped; besides right answers it counts wrong ones whose
            // root and kind were both right.
            if (times > 0 && column != indexOf(kind)) {
                found.push_back({.asked = kind, .column = column, .times = times});
            }
        }
    }
    // Stable, so equal counts keep the order of the kinds asked, then of the columns.
    std::ranges::stable_sort(found, std::ranges::greater{}, &FrequentConfusion::times);
    found.resize(std::min(found.size(), most));
    return found;
}

void Statistics::record(Exercise exercise, Level level, const Question& question,
                        const Judgement& judgement) {
    const bool inversionNamed = exercise == Exercise::NameTheInversion;
    const auto exerciseIndex = static_cast<std::size_t>(exercise);
    for (Figures* figures : {&byExercise_.at(exerciseIndex),
                             &byLevel_.at(exerciseIndex).at(levelIndex(level)), &all_}) {
        figures->record(question, judgement, inversionNamed);
    }
}

} // namespace tonalith::practice
