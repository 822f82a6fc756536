#pragma once

// How well a learner remembers a chord, and when to ask it again: FSRS-6 (the Free Spaced
// Repetition Scheduler's sixth model) with its published default weights, a desired
// retention of 90 %, no fuzz and no learning steps within a day, so that every review
// schedules whole days, at least one.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace tonalith::review {

// A day of the learner's calendar. Reviews fall on days, not on times: a chord answered at
// nine in the evening is due the next day from the morning on, as a learner counts days,
// so the caller gives the day where the learner lives (std::chrono::local_days).
using Day = std::chrono::local_days;

enum class Rating : std::uint8_t { Again = 1, Hard, Good, Easy };
inline constexpr std::array kAllRatings = {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy};
[[nodiscard]] constexpr std::size_t indexOf(Rating rating) {
    return static_cast<std::size_t>(rating) - 1;
}

// What the scheduler knows of one chord. A chord never asked has no reviews and nothing
// else; its first review sets everything.
struct MemoryCard {
    double stability = 0.0;  // days until the chance of recall falls to 90 %
    double difficulty = 0.0; // from 1, the easiest, to 10
    Day lastReview{};
    Day due{};
    int reps = 0;   // reviews so far
    int lapses = 0; // reviews rated Again after the first

    friend bool operator==(const MemoryCard&, const MemoryCard&) = default;
};

[[nodiscard]] constexpr bool neverReviewed(const MemoryCard& card) {
    return card.reps == 0;
}

// FSRS-6's default weights w0 to w20, as its authors published them.
inline constexpr std::array<double, 21> kDefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
inline constexpr double kDesiredRetention = 0.9;
// A hundred years: the scheduler's own bound on stability and intervals.
inline constexpr double kMaximumStability = 36500.0;
inline constexpr double kMinimumStability = 0.001;
inline constexpr int kMaximumInterval = 36500;

// The chance that the learner recalls the chord on the given day; none for a chord never
// reviewed, and certainty on the day of its last review.
[[nodiscard]] double retrievability(const MemoryCard& card, Day day);

// The card after a review on the given day with the given rating.
[[nodiscard]] MemoryCard reviewed(const MemoryCard& card, Rating rating, Day today);

// The card after each rating, in the order of kAllRatings: the scheduler weighs them
// together, so that a better rating never brings a chord back sooner.
[[nodiscard]] std::array<MemoryCard, 4> outcomes(const MemoryCard& card, Day today);

} // namespace tonalith::review
