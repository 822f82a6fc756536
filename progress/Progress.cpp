/*
 * Turns a learner's stored answers and cards into the figures of a progress display. progressOf()
 * settles the first and last day, fetches the answered days between them, lets everyDay() fill the
 * gaps, and then has countLearned() group the cards by kind and inversion. Only the daily figures
 * follow the stretch asked for; cards and mistakes are taken from the whole record. Days are whole
 * numbers counted from the epoch, and the UTC offset matters only where an instant bounds a
 * learner's day. weakest() works on a display already filled.
 */
#include "progress/Progress.h"

#include "learning/RecordIds.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace tonalith::progress {

namespace {

constexpr record::Millis kMillisPerDay = 86'400'000;
constexpr record::Millis kMillisPerMinute = 60'000;
constexpr int kWeek = 7;
constexpr int kMonth = 30;
constexpr int kQuarter = 90;

review::Day dayOf(std::int64_t dayNumber) {
    return review::Day{std::chrono::days{dayNumber}};
}

std::int64_t numberOf(review::Day day) {
    return day.time_since_epoch().count();
}

// The instant the learner's day begins.
record::Millis startOf(review::Day day, int utcOffsetMinutes) {
    // With an offset of 60 minutes the day begins 3,600,000 ms before midnight UTC.
    return millisOf(day) - utcOffsetMinutes * kMillisPerMinute;
}

// Walks the calendar and the answered days side by side in one pass, so answered must be sorted by
// day, earliest first. From day 100 to 103 with answers on 101 and 103 it returns four entries, of
// which 100 and 102 keep their default figures. Both ends are included; a first day after the last
// gives an empty list.
std::vector<DayFigures> everyDay(review::Day first, review::Day last,
                                 const std::vector<record::Day>& answered) {
    std::vector<DayFigures> days;
    auto next = answered.begin();
    for (review::Day day = first; day <= last; day += std::chrono::days{1}) {
        DayFigures figures{day};
        while (next != answered.end() && next->day < numberOf(day)) {
            ++next;
        }
        if (next != answered.end() && next->day == numberOf(day)) {
            figures.answered = next->answers;
            figures.rightFirstTry = next->rightFirstTry;
            figures.medianMilliseconds = next->medianMilliseconds;
        }
        days.push_back(figures);
    }
    return days;
}

struct Counts {
    int cards = 0;
    int learned = 0;
};

// Kind, then inversion, in the order of the kinds and the inversions.
using LearnedKey = std::pair<std::size_t, std::size_t>;

std::size_t placeOf(ChordKind kind) {
    return static_cast<std::size_t>(std::ranges::find(kAllKinds, kind) - kAllKinds.begin());
}

// Adds each card to two groups, its kind and its kind with inversion, so both lists add up to the
// same cards. The maps are keyed by table position, which puts the rows in the order of the kinds
// and inversions. A kind without cards gets no row.
void countLearned(ProgressDisplay& shown, const std::vector<record::Card>& cards,
                  review::Day today) {
    std::map<std::size_t, Counts> kinds;
    std::map<LearnedKey, Counts> inversions;
    for (const record::Card& card : cards) {
        const auto kind = learning::kindOfId(card.key.kind);
        const auto inversion = learning::inversionOfId(card.key.inversion);
        // Cards of other exercises, or with a kind or inversion id that is not recognised, are
        // left out of both counts.
        if (!learning::chordExerciseOfId(card.key.exercise) || !kind || !inversion) {
            continue;
        }
        // Recall must lie above the threshold; a card exactly on it is not yet learned.
        const int learned = review::retrievability(memoryOf(card), today) > kLearnedRecall ? 1 : 0;
        const std::size_t kindPlace = placeOf(*kind);
        for (Counts* counts :
             {&kinds[kindPlace], &inversions[{kindPlace, static_cast<std::size_t>(*inversion)}]}) {
            ++counts->cards;
            counts->learned += learned;
        }
    }
    for (const auto& [kind, counts] : kinds) {
        shown.byKind.push_back({kAllKinds.at(kind), std::nullopt, counts.cards, counts.learned});
    }
    for (const auto& [key, counts] : inversions) {
        shown.byInversion.push_back(
            {kAllKinds.at(key.first), kAllInversions.at(key.second), counts.cards, counts.learned});
    }
}

std::vector<Mistake> mistakesAmong(std::vector<record::Confusion> confusions) {
    std::vector<Mistake> mistakes;
    for (record::Confusion& confusion : confusions) {
        // Right answers are in the record's table too, as pairs of equal words, and are dropped
        // here.
        if (confusion.expected != confusion.given) {
            mistakes.push_back({std::move(confusion.exercise), std::move(confusion.expected),
                                std::move(confusion.given), confusion.count});
        }
    }
    // The record gives them in the order of their words; that order stays among equals.
    std::ranges::stable_sort(mistakes, std::ranges::greater{}, &Mistake::count);
    return mistakes;
}

// Half the range leaves room to shift either end by a UTC offset without overflow.
constexpr record::Period kAllTime{std::numeric_limits<record::Millis>::min() / 2,
                                  std::numeric_limits<record::Millis>::max() / 2};

} // namespace

std::optional<int> daysIn(Stretch stretch) {
    switch (stretch) {
    case Stretch::LastWeek:
        return kWeek;
    case Stretch::LastMonth:
        return kMonth;
    case Stretch::LastQuarter:
        return kQuarter;
    case Stretch::AllTime:
        break;
    }
    return std::nullopt;
}

std::optional<double> DayFigures::shareRight() const {
    if (answered == 0) {
        return std::nullopt;
    }
    // The cast comes before the division: 3 of 4 gives 0.75, where whole numbers would give 0.
    return static_cast<double>(rightFirstTry) / answered;
}

std::optional<double> Learned::share() const {
    if (cards == 0) {
        return std::nullopt;
    }
    return static_cast<double>(learned) / cards;
}

int ProgressDisplay::answered() const {
    int sum = 0;
    for (const DayFigures& day : days) {
        sum += day.answered;
    }
    return sum;
}

int ProgressDisplay::rightFirstTry() const {
    int sum = 0;
    for (const DayFigures& day : days) {
        sum += day.rightFirstTry;
    }
    return sum;
}

record::Millis millisOf(review::Day day) {
    return numberOf(day) * kMillisPerDay;
}

// Converts stored instants to whole days by dropping the time of day, the reverse of millisOf():
// 172,800,000 ms is day 2. A card without a last review gets day 0 and no reps, whatever count it
// carries.
review::MemoryCard memoryOf(const record::Card& card) {
    review::MemoryCard memory;
    memory.stability = card.stability;
    memory.difficulty = card.difficulty;
    memory.lastReview = dayOf(card.lastReview.value_or(0) / kMillisPerDay);
    memory.due = dayOf(card.due / kMillisPerDay);
    memory.reps = card.lastReview ? card.reps : 0;
    memory.lapses = card.lapses;
    return memory;
}

ProgressDisplay progressOf(record::Record& record, const ProgressQuery& query) {
    ProgressDisplay shown;
    shown.stretch = query.stretch;
    shown.last = query.today;
    // The period ends where the learner's tomorrow begins, so the whole of today is covered.
    const record::Millis until =
        startOf(query.today + std::chrono::days{1}, query.utcOffsetMinutes);
    std::vector<record::Day> answered;
    if (const std::optional<int> days = daysIn(query.stretch)) {
        // Today is one of the days: a week ending on day 100 starts on day 94.
        shown.first = query.today - std::chrono::days{*days - 1};
        answered = record.days(query.learner, {startOf(shown.first, query.utcOffsetMinutes), until},
                               query.utcOffsetMinutes);
    } else {
        answered = record.days(query.learner, {kAllTime.from, until}, query.utcOffsetMinutes);
        // The first entry is taken as the earliest day. min() keeps it from falling after today,
        // which would leave the display without days.
        shown.first =
            answered.empty() ? query.today : std::min(dayOf(answered.front().day), query.today);
    }
    shown.days = everyDay(shown.first, shown.last, answered);
    countLearned(shown, record.cards(query.learner), query.today);
    if (query.withMistakes) {
        shown.mistakes = mistakesOf(record, query.learner);
    }
    return shown;
}

std::vector<Mistake> mistakesOf(record::Record& record, record::LearnerId learner) {
    return mistakesAmong(record.confusions(learner, kAllTime));
}

// Ranks kinds with their inversions by the share learned, lowest first. Equal shares keep the
// display's order, and asking for more than there are returns them all.
std::vector<Learned> weakest(const ProgressDisplay& shown, std::size_t most) {
    std::vector<Learned> chords = shown.byInversion;
    std::ranges::stable_sort(chords, [](const Learned& one, const Learned& other) {
        return one.share().value_or(0) < other.share().value_or(0);
    });
    chords.resize(std::min(most, chords.size()));
    return chords;
}

} // namespace tonalith::progress
