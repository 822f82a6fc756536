#include "review/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace tonalith::review {

namespace {

// The weights by their role in the model, as FSRS-6 numbers them.
constexpr const auto& kWeights = kDefaultWeights;
constexpr double kInitialDifficulty = kWeights[4];
constexpr double kInitialDifficultyGrowth = kWeights[5];
constexpr double kDifficultyStep = kWeights[6];
constexpr double kMeanReversion = kWeights[7];
constexpr double kRecallGrowth = kWeights[8];
constexpr double kRecallStabilityDecay = kWeights[9];
constexpr double kRecallForgettingGain = kWeights[10];
constexpr double kLapseScale = kWeights[11];
constexpr double kLapseDifficultyPower = kWeights[12];
constexpr double kLapseStabilityPower = kWeights[13];
constexpr double kLapseForgettingGain = kWeights[14];
constexpr double kHardPenalty = kWeights[15];
constexpr double kEasyBonus = kWeights[16];
constexpr double kSameDayGrowth = kWeights[17];
constexpr double kSameDayOffset = kWeights[18];
constexpr double kSameDayStabilityDecay = kWeights[19];
constexpr double kDecay = -kWeights[20];

constexpr double kHardestDifficulty = 10.0;
constexpr double kGoodGrade = 3.0;
// The chance of recall after S days, which fixes the forgetting curve's factor.
constexpr double kRecallAtStability = 0.9;

struct Memory {
    double stability;
    double difficulty;
};

[[nodiscard]] double grade(Rating rating) {
    return static_cast<double>(rating);
}

// The forgetting curve is a power law, R(t) = (1 + factor * t / S) ^ -w20, its factor chosen
// so that recall falls to 90 % after S days.
[[nodiscard]] double factor() {
    return std::pow(kRecallAtStability, 1.0 / kDecay) - 1.0;
}

[[nodiscard]] double forgettingCurve(double elapsedDays, double stability) {
    return std::pow(1.0 + factor() * elapsedDays / stability, kDecay);
}

[[nodiscard]] double clampedStability(double stability) {
    return std::clamp(stability, kMinimumStability, kMaximumStability);
}

[[nodiscard]] double clampedDifficulty(double difficulty) {
    return std::clamp(difficulty, 1.0, kHardestDifficulty);
}

// D0(G) = w4 - e^(w5 (G - 1)) + 1. Mean reversion pulls towards D0(Easy) as it stands,
// below 1, so only a new card's difficulty is clamped.
[[nodiscard]] double initialDifficulty(Rating rating) {
    return kInitialDifficulty - std::exp(kInitialDifficultyGrowth * (grade(rating) - 1.0)) + 1.0;
}

[[nodiscard]] Memory firstMemory(Rating rating) {
    return {kWeights.at(indexOf(rating)), clampedDifficulty(initialDifficulty(rating))};
}

// The change -w6 (G - 3) shrinks linearly as difficulty nears 10, then w7 of the way back
// towards D0(Easy).
[[nodiscard]] double nextDifficulty(double difficulty, Rating rating) {
    const double change = -kDifficultyStep * (grade(rating) - kGoodGrade);
    const double damped =
        difficulty + change * (kHardestDifficulty - difficulty) / (kHardestDifficulty - 1.0);
    const double reverted =
        kMeanReversion * initialDifficulty(Rating::Easy) + (1.0 - kMeanReversion) * damped;
    return clampedDifficulty(reverted);
}

// S (e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1) + 1), less for Hard, more for Easy.
[[nodiscard]] double stabilityAfterRecall(const Memory& memory, double recall, Rating rating) {
    const double hardPenalty = rating == Rating::Hard ? kHardPenalty : 1.0;
    const double easyBonus = rating == Rating::Easy ? kEasyBonus : 1.0;
    const double growth = std::exp(kRecallGrowth) * (kHardestDifficulty + 1.0 - memory.difficulty) *
                          std::pow(memory.stability, -kRecallStabilityDecay) *
                          (std::exp(kRecallForgettingGain * (1.0 - recall)) - 1.0) * hardPenalty *
                          easyBonus;
    return memory.stability * (growth + 1.0);
}

// w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1 - R)). A forgotten chord never comes out of a
// lapse more stable than it went in: learning steps would lower that bound by e^(w17 w18);
// without them it is the stability before.
[[nodiscard]] double stabilityAfterLapse(const Memory& memory, double recall) {
    const double relearned = kLapseScale * std::pow(memory.difficulty, -kLapseDifficultyPower) *
                             (std::pow(memory.stability + 1.0, kLapseStabilityPower) - 1.0) *
                             std::exp(kLapseForgettingGain * (1.0 - recall));
    return std::min(relearned, memory.stability);
}

// A second review on the same day: S e^(w17 (G - 3 + w18)) S^-w19, which Good and Easy
// never lower.
[[nodiscard]] double stabilitySameDay(double stability, Rating rating) {
    double increase = std::exp(kSameDayGrowth * (grade(rating) - kGoodGrade + kSameDayOffset)) *
                      std::pow(stability, -kSameDayStabilityDecay);
    if (rating >= Rating::Good) {
        increase = std::max(increase, 1.0);
    }
    return stability * increase;
}

[[nodiscard]] double elapsedDays(Day last, Day today) {
    return static_cast<double>(std::max<long>(0, (today - last).count()));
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
    const double days = stability / factor() * (std::pow(kDesiredRetention, 1.0 / kDecay) - 1.0);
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

double retrievability(const MemoryCard& card, Day day) {
    if (neverReviewed(card)) {
        return 0.0;
    }
    return forgettingCurve(elapsedDays(card.lastReview, day), card.stability);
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
        const std::size_t index = indexOf(rating);
        const bool lapse = rating == Rating::Again && !neverReviewed(card);
        cards.at(index) = {memories.at(index).stability,
                           memories.at(index).difficulty,
                           today,
                           today + std::chrono::days(intervals.at(index)),
                           card.reps + 1,
                           card.lapses + (lapse ? 1 : 0)};
    }
    return cards;
}

MemoryCard reviewed(const MemoryCard& card, Rating rating, Day today) {
    return outcomes(card, today).at(indexOf(rating));
}

} // namespace tonalith::review
