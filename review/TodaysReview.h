#pragma once

// Today's Review: the chords due, the learner's weak spots, then chords never asked, and
// what the window says of them.

#include "review/Fsrs.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tonalith::review {

// The caller's own stable number for a chord (its root, kind and inversion, say); the
// review only compares them.
using ChordId = std::uint32_t;

struct ChordCard {
    ChordId chord = 0;
    MemoryCard card;
};

// How often a chord asked was answered as another (or as itself, which is no mistake).
struct ConfusionCount {
    ChordId asked = 0;
    ChordId answered = 0;
    int times = 0;
};

// A chord the learner often takes for another, drilled beside what it was taken for.
struct WeakSpot {
    ChordId chord = 0;
    ChordId takenFor = 0; // the wrong answer it was given most often
    int mistakes = 0;     // every wrong answer it was given

    friend bool operator==(const WeakSpot&, const WeakSpot&) = default;
};

// Five weak spots are a drill of a few minutes; ten new chords a day keep tomorrow's
// reviews to about as many again, as each new chord comes back within days.
inline constexpr std::size_t kWeakSpotsDrilled = 5;
inline constexpr std::size_t kNewChordsADay = 10;

struct ReviewLimits {
    std::size_t weakSpots = kWeakSpotsDrilled;
    // Chords never asked that today's review brings in: what is left of the day's new
    // chords once those already introduced today are counted.
    std::size_t newChords = kNewChordsADay;
    // One slip is not a weak spot.
    int leastMistakes = 2;
};

struct TodaysReview {
    // The chords due today, the least likely to be recalled first.
    std::vector<ChordId> due;
    // The chords most often taken for another first.
    std::vector<WeakSpot> weakSpots;
    // Chords of the level never asked, in the level's order.
    std::vector<ChordId> newChords;
    // Every chord of the level never asked, of which newChords are the first.
    std::size_t neverAsked = 0;
    // The first day after today that a chord falls due, when any does.
    std::optional<Day> nextDue;
    // The share of the chords reviewed so far that the learner recalls today with a chance
    // above the desired retention; none before the first review.
    std::optional<double> likelyRecalled;

    [[nodiscard]] std::size_t dueCount() const { return due.size(); }
};

// The cards are the caller's, each chord once; the level's chords are those the learner
// practises now. A chord due that is also a weak spot is asked twice: once for its review,
// once beside the chord it is taken for.
[[nodiscard]] TodaysReview todaysReview(std::span<const ChordCard> cards,
                                        std::span<const ConfusionCount> confusions,
                                        std::span<const ChordId> levelChords, Day today,
                                        const ReviewLimits& limits = {});

} // namespace tonalith::review
