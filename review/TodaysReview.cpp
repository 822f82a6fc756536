/*
 * Turns a learner's cards, confusion counts and level chords into the plan for one day. Each part
 * of the plan is worked out on its own from the same inputs, so the parts may overlap: a chord can
 * be both due and a weak spot. A card without reviews is passed over throughout, and its chord can
 * enter the plan as new only through the level's chords. Nothing is stored or scheduled here; due
 * days and the chance of recall come from the FSRS code.
 */
#include "review/TodaysReview.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace tonalith::review {

namespace {

struct DueCard {
    ChordId chord;
    double recall;
    Day due;
};

// Lowest retrievability first, not most days overdue: three days late is nearly forgotten
// for a chord stable for two days and hardly at risk for one stable for a year, while the
// chance of recall compares every card alike. Ties go to the one due first, then by number,
// so that the order never depends on the order given.
[[nodiscard]] bool atGreaterRisk(const DueCard& one, const DueCard& other) {
    // Compared exactly, since a tolerance could make the order inconsistent, which std::sort does
    // not allow.
    if (one.recall != other.recall) {
        return one.recall < other.recall;
    }
    if (one.due != other.due) {
        return one.due < other.due;
    }
    return one.chord < other.chord;
}

[[nodiscard]] std::vector<ChordId> dueToday(std::span<const ChordCard> cards, Day today) {
    std::vector<DueCard> due;
    for (const ChordCard& card : cards) {
        // A card never reviewed holds a default due day, 1970-01-01, and would otherwise count as
        // long overdue.
        if (!neverReviewed(card.card) && card.card.due <= today) {
            due.push_back({card.chord, retrievability(card.card, today), card.card.due});
        }
    }
    std::sort(due.begin(), due.end(), atGreaterRisk);
    std::vector<ChordId> chords;
    chords.reserve(due.size());
    for (const DueCard& card : due) {
        chords.push_back(card.chord);
    }
    return chords;
}

// For each chord asked, every wrong answer it was given and the one given most often (the
// lowest number among equals).
[[nodiscard]] std::vector<WeakSpot> mistakesByChord(std::span<const ConfusionCount> confusions) {
    std::map<ChordId, std::map<ChordId, int>> answers;
    for (const ConfusionCount& confusion : confusions) {
        // Right answers are counted in the same list, with the same chord on both sides. Skipping
        // them and empty counts also means that no chord gets an empty inner map, which the
        // begin() below relies on.
        if (confusion.asked != confusion.answered && confusion.times > 0) {
            answers[confusion.asked][confusion.answered] += confusion.times;
        }
    }
    std::vector<WeakSpot> spots;
    for (const auto& [asked, given] : answers) {
        WeakSpot spot{asked, given.begin()->first, 0};
        int most = 0;
        for (const auto& [answered, times] : given) {
            spot.mistakes += times;
            // Strictly more, so the first of equals stays: chord 5 taken twice for 3, twice for 7
            // and once for 9 gives 5 mistakes and takenFor 3.
            if (times > most) {
                most = times;
                spot.takenFor = answered;
            }
        }
        spots.push_back(spot);
    }
    return spots;
}

[[nodiscard]] std::vector<WeakSpot> weakSpots(std::span<const ConfusionCount> confusions,
                                              const ReviewLimits& limits) {
    std::vector<WeakSpot> spots = mistakesByChord(confusions);
    std::erase_if(spots,
                  [&](const WeakSpot& spot) { return spot.mistakes < limits.leastMistakes; });
    // Stable: among equals the lower number, as mistakesByChord lists them, comes first.
    std::stable_sort(spots.begin(), spots.end(), [](const WeakSpot& one, const WeakSpot& other) {
        return one.mistakes > other.mistakes;
    });
    // The minimum keeps resize from padding a short list with blank spots.
    spots.resize(std::min(spots.size(), limits.weakSpots));
    return spots;
}

// A chord counts as asked through a reviewed card or through any counted answer, right ones
// included, so one answered without a reviewed card is not offered as new.
[[nodiscard]] std::unordered_set<ChordId> askedChords(std::span<const ChordCard> cards,
                                                      std::span<const ConfusionCount> confusions) {
    std::unordered_set<ChordId> asked;
    for (const ChordCard& card : cards) {
        if (!neverReviewed(card.card)) {
            asked.insert(card.chord);
        }
    }
    for (const ConfusionCount& confusion : confusions) {
        if (confusion.times > 0) {
            asked.insert(confusion.asked);
        }
    }
    return asked;
}

void addNeverAsked(TodaysReview& review, std::span<const ChordCard> cards,
                   std::span<const ConfusionCount> confusions, std::span<const ChordId> levelChords,
                   std::size_t limit) {
    std::unordered_set<ChordId> seen = askedChords(cards, confusions);
    for (const ChordId chord : levelChords) {
        // Inserting also drops repeats within the level. With a limit of 2, level chords 4, 4, 6,
        // 8, 9 and 6 already asked, neverAsked becomes 3 and newChords 4 and 8: the count goes on
        // past the limit.
        if (seen.insert(chord).second) {
            ++review.neverAsked;
            if (review.newChords.size() < limit) {
                review.newChords.push_back(chord);
            }
        }
    }
}

[[nodiscard]] std::optional<Day> nextDue(std::span<const ChordCard> cards, Day today) {
    std::optional<Day> next;
    for (const ChordCard& card : cards) {
        // Strictly after today, so cards already in the due list are left out; the result is empty
        // when no reviewed card falls later.
        if (!neverReviewed(card.card) && card.card.due > today &&
            (!next || card.card.due < *next)) {
            next = card.card.due;
        }
    }
    return next;
}

// The share of reviewed cards whose recall today is above the desired retention: recalls of 0.95,
// 0.92 and 0.80 give 2 of 3, about 0.67. With no reviewed card there is no share to tell, which
// differs from a share of 0.
[[nodiscard]] std::optional<double> likelyRecalled(std::span<const ChordCard> cards, Day today) {
    int reviewed = 0;
    int likely = 0;
    for (const ChordCard& card : cards) {
        if (!neverReviewed(card.card)) {
            ++reviewed;
            likely += retrievability(card.card, today) > kDesiredRetention ? 1 : 0;
        }
    }
    if (reviewed == 0) {
        return std::nullopt;
    }
    return static_cast<double>(likely) / reviewed;
}

} // namespace

TodaysReview todaysReview(std::span<const ChordCard> cards,
                          std::span<const ConfusionCount> confusions,
                          std::span<const ChordId> levelChords, Day today,
                          const ReviewLimits& limits) {
    TodaysReview review;
    review.due = dueToday(cards, today);
    review.weakSpots = weakSpots(confusions, limits);
    addNeverAsked(review, cards, confusions, levelChords, limits.newChords);
    review.nextDue = nextDue(cards, today);
    review.likelyRecalled = likelyRecalled(cards, today);
    return review;
}

} // namespace tonalith::review
