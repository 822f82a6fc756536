#pragma once

// A learner's progress over a stretch of days, computed once from the practice record: what
// the Progress window shows, and what its export summarises. Days are the learner's
// calendar days; the caller says which day is today and how far the learner's clock is from
// UTC.

#include "notation/ChordKinds.h"
#include "record/Record.h"
#include "review/Fsrs.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tonalith::progress {

enum class Stretch : std::uint8_t { LastWeek, LastMonth, LastQuarter, AllTime };
inline constexpr std::array kAllStretches = {Stretch::LastWeek, Stretch::LastMonth,
                                             Stretch::LastQuarter, Stretch::AllTime};

// The days a stretch covers up to today; none for all time, which starts on the day of the
// first answer.
[[nodiscard]] std::optional<int> daysIn(Stretch stretch);

// A card counts as learned while its chance of recall today is above this.
inline constexpr double kLearnedRecall = 0.9;

struct DayFigures {
    review::Day day;
    int answered = 0;
    int rightFirstTry = 0;
    int medianMilliseconds = 0; // 0 on a day without answers
    // From 0 to 1; none on a day without answers.
    [[nodiscard]] std::optional<double> shareRight() const;
    bool operator==(const DayFigures&) const = default;
};

// How much of a kind, or of one inversion of it, is learned, over every chord exercise.
struct Learned {
    ChordKind kind{};
    std::optional<Inversion> inversion; // none: the kind in all its inversions
    int cards = 0;
    int learned = 0;
    // From 0 to 1; none without cards.
    [[nodiscard]] std::optional<double> share() const;
    bool operator==(const Learned&) const = default;
};

// One answer given where another was right, and how often.
struct Mistake {
    std::string exercise;
    std::string expected;
    std::string given;
    int count = 0;
    bool operator==(const Mistake&) const = default;
};

struct ProgressDisplay {
    Stretch stretch = Stretch::LastWeek;
    review::Day first;
    review::Day last;
    // Every day from `first` to `last`, days without answers too.
    std::vector<DayFigures> days;
    // The kinds with cards, in the order of the kinds.
    std::vector<Learned> byKind;
    // Their inversions with cards, kind by kind.
    std::vector<Learned> byInversion;
    // Of all time, the most frequent first.
    std::vector<Mistake> mistakes;

    [[nodiscard]] int answered() const;
    [[nodiscard]] int rightFirstTry() const;
};

struct ProgressQuery {
    record::LearnerId learner = 0;
    Stretch stretch = Stretch::LastWeek;
    review::Day today;
    int utcOffsetMinutes = 0;
    // The confusions of all time read the learner's every answer: a caller that has them
    // for the learner already can leave them out.
    bool withMistakes = true;
};

[[nodiscard]] ProgressDisplay progressOf(record::Record& record, const ProgressQuery& query);
[[nodiscard]] std::vector<Mistake> mistakesOf(record::Record& record, record::LearnerId learner);

// The chords, kind by inversion, least learned first: the ones to practise next.
[[nodiscard]] std::vector<Learned> weakest(const ProgressDisplay& shown, std::size_t most);

// The card as the scheduler knows it: its days are kept as the UTC midnights of the
// learner's day numbers.
[[nodiscard]] review::MemoryCard memoryOf(const record::Card& card);
[[nodiscard]] record::Millis millisOf(review::Day day);

} // namespace tonalith::progress
