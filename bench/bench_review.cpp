// Today's Review over a learner's years of chords, and one review scheduled.

#include "review/TodaysReview.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using namespace tonalith::review;

const Day kToday = Day(std::chrono::days(20000));

// Chords reviewed up to a year ago with stabilities from a day to three years: about a
// tenth of them due.
std::vector<ChordCard> cards(std::size_t count) {
    std::mt19937 random(20261220);
    std::uniform_real_distribution<double> stability(1.0, 1000.0);
    std::uniform_int_distribution<int> daysAgo(0, 365);
    std::vector<ChordCard> made;
    for (std::size_t i = 0; i < count; ++i) {
        MemoryCard card;
        card.stability = stability(random);
        card.difficulty = 5.0;
        card.lastReview = kToday - std::chrono::days(daysAgo(random));
        card.due = card.lastReview + std::chrono::days(static_cast<int>(card.stability));
        card.reps = 4;
        made.push_back({static_cast<ChordId>(i), card});
    }
    return made;
}

constexpr std::size_t kChords = 10000;

// Wrong answers among all the chords reviewed.
std::vector<ConfusionCount> confusions(std::size_t count) {
    std::mt19937 random(20261221);
    std::uniform_int_distribution<ChordId> chord(0, static_cast<ChordId>(kChords - 1));
    std::uniform_int_distribution<int> times(1, 9);
    std::vector<ConfusionCount> made;
    for (std::size_t i = 0; i < count; ++i) {
        made.push_back({chord(random), chord(random), times(random)});
    }
    return made;
}

void TodaysReviewOfTenThousandChords(benchmark::State& state) {
    const std::vector<ChordCard> all = cards(kChords);
    const std::vector<ConfusionCount> mistakes = confusions(2000);
    // Every Kind on all twelve roots with its inversions, beyond the chords reviewed.
    std::vector<ChordId> level;
    for (ChordId chord = kChords - 200; chord < kChords + 136; ++chord) {
        level.push_back(chord);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(todaysReview(all, mistakes, level, kToday));
    }
}
BENCHMARK(TodaysReviewOfTenThousandChords)->Unit(benchmark::kMicrosecond);

void OneReview(benchmark::State& state) {
    const MemoryCard card = cards(1).front().card;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reviewed(card, Rating::Good, card.due));
    }
}
BENCHMARK(OneReview);

} // namespace

BENCHMARK_MAIN();
