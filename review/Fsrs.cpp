#include "review/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace tonalith::review {

namespace {

constexpr const auto& w = kDefaultWeights;

struct Memory {
    double stability;
    double difficulty;
};

[[nodiscard]] double grade(Rating rating) {
    return static_cast<double>(rating);
}

// The forgetting curve is a power law, R(t) = (1 + factor * t / S) ^ -w20, its factor chosen
// so that recall falls to 90 % after S days.
[[nodiscard]] double decay() {
    return -w[20];
}
[[nodiscard]] double factor() {
    return std::pow(0.9, 1.0 / decay()) - 1.0;
}

[[nodiscard]] double forgettingCurve(double elapsedDays, double stability) {
    return std::pow(1.0 + factor() * elapsedDays / stability, decay());
}

[[nodiscard]] double clampedStability(double stability) {
    return std::clamp(stability, kMinimumStability, kMaximumStability);
}

[[nodiscard]] double clampedDifficulty(double difficulty) {
    return std::clamp(difficulty, 1.0, 10.0);
}

// D0(G) = w4 - e^(w5 (G - 1)) + 1. Mean reversion pulls towards D0(Easy) as it stands,
// below 1, so only a new card's difficulty is clamped.
[[nodiscard]] double initialDifficulty(Rating rating) {
    return w[4] - std::exp(w[5] * (grade(rating) - 1.0)) + 1.0;
}

[[nodiscard]] Memory firstMemory(Rating rating) {
    return {w.at(indexOf(rating)), clampedDifficulty(initialDifficulty(rating))};
}

// The change -w6 (G - 3) shrinks linearly as difficulty nears 10, then w7 of the way back
// towards D0(Easy).
[[nodiscard]] double nextDifficulty(double difficulty, Rating rating) {
    const double change = -w[6] * (grade(rating) - 3.0);
    const double damped = difficulty + change * (10.0 - difficulty) / 9.0;
    const double reverted = w[7] * initialDifficulty(Rating::Easy) + (1.0 - w[7]) * damped;
    return clampedDifficulty(reverted);
}

[[nodiscard]] double stabilityAfterRecall(const Memory& memory, double recall, Rating rating) {
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1.0;
    const double growth = std::exp(w[8]) * (11.0 - memory.difficulty) *
                          std::pow(memory.stability, -w[9]) *
                          (std::exp(w[10] * (1.0 - recall)) - 1.0) * hardPenalty * easyBonus;
    return memory.stability * (growth + 1.0);
}

// A forgotten chord never comes out of a lapse more stable than it went in. Learning steps
// would lower that bound by e^(w17 w18); without them it is the stability before.
[[nodiscard]] double stabilityAfterLapse(const Memory& memory, double recall) {
    const double relearned = w[11] * std::pow(memory.difficulty, -w[12]) *
                             (std::pow(memory.stability + 1.0, w[13]) - 1.0) *
                             std::exp(w[14] * (1.0 - recall));
    return std::min(relearned, memory.stability);
}

// A second review on the same day: S e^(w17 (G - 3 + w18)) S^-w19, which Good and Easy
// never lower.
[[nodiscard]] double stabilitySameDay(double stability, Rating rating) {
    double increase = std::exp(w[17] * (grade(rating) - 3.0 + w[18])) * std::pow(stability, -w[19]);
    if (rating >= Rating::Good) {
        increase = std::max(increase, 1.0);
    }
    return stability * increase;
}

[[nodiscard]] double elapsedDays(Day from, Day to) {
    return static_cast<double>(std::max<long>(0, (to - from).count()));
}

[[nodiscard]] Memory nextMemory(const MemoryCard& card, Rating rating, Day today) {
    if (neverReviewed(card)) {
        return firstMemory(rating);
    }
    const Memory memory{card.stability, card.difficulty};
    const double elapsed = elapsedDays(card.lastReview, today);
    double stability = 0.0;
    if (elapsed == 0.0) {
        stability = stabilitySameDay(memory.stability, rating);
    } else {
        const double recall = forgettingCurve(elapsed, memory.stability);
        stability = rating == Rating::Again ? stabilityAfterLapse(memory, recall)
                                            : stabilityAfterRecall(memory, recall, rating);
    }
    return {clampedStability(stability), nextDifficulty(memory.difficulty, rating)};
}

// The days until recall falls to the desired retention: S / factor (r^(1 / decay) - 1),
// which is S itself at 90 %.
[[nodiscard]] int intervalFor(double stability) {
    const double days = stability / factor() * (std::pow(kDesiredRetention, 1.0 / decay()) - 1.0);
    return std::clamp(static_cast<int>(std::lround(days)), 1, kMaximumInterval);
}

// Rounded alone, a new card's Again and Hard would both come back the next day, and Hard
// and Good could meet later on. Each rating brings the chord back at least a day later than
// the one below it. Again needs no such bound above: a lapse never raises stability and a
// recall never lowers it.
[[nodiscard]] std::array<int, 4> orderedIntervals(std::array<int, 4> days) {
    auto& [again, hard, good, easy] = days;
    hard = std::max(hard, again + 1);
    good = std::max(good, hard + 1);
    easy = std::max(easy, good + 1);
    for (int& interval : days) {
        interval = std::min(interval, kMaximumInterval);
    }
    return days;
}

} // namespace

double retrievability(const MemoryCard& card, Day on) {
    if (neverReviewed(card)) {
        return 0.0;
    }
    return forgettingCurve(elapsedDays(card.lastReview, on), card.stability);
}

std::array<MemoryCard, 4> outcomes(const MemoryCard& card, Day today) {
    std::array<Memory, 4> memories{};
    std::array<int, 4> intervals{};
    for (const Rating rating : kAllRatings) {
        memories.at(indexOf(rating)) = nextMemory(card, rating, today);
        intervals.at(indexOf(rating)) = intervalFor(memories.at(indexOf(rating)).stability);
    }
    intervals = orderedIntervals(intervals);
    std::array<MemoryCard, 4> cards{};
    for (const Rating rating : kAllRatings) {
        const std::size_t i = indexOf(rating);
        const bool lapse = rating == Rating::Again && !neverReviewed(card);
        cards.at(i) = {memories.at(i).stability,
                       memories.at(i).difficulty,
                       today,
                       today + std::chrono::days(intervals.at(i)),
                       card.reps + 1,
                       card.lapses + (lapse ? 1 : 0)};
    }
    return cards;
}

MemoryCard reviewed(const MemoryCard& card, Rating rating, Day today) {
    return outcomes(card, today).at(indexOf(rating));
}

} // namespace tonalith::review
