#pragma once

// A learner's record of daily practice, seeded through the record's own API, for the
// Progress tests and pictures: what each day holds follows from its number, so that a test
// can say what any stretch of days must show.

#include "progress/Progress.h"
#include "record/Record.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace tonalith::test {

inline constexpr int kSeededDays = 90;
inline constexpr std::string_view kSeededLearner = "Anna \"Nan\", 2nd\nrow <b>";

// The answers on the day `daysAgo` days before today: none on every fifth, else 3 to 6.
inline int answersOnDay(int daysAgo) {
    return daysAgo % 5 == 3 ? 0 : 3 + daysAgo % 4;
}
// Every third answer of a day is wrong.
inline bool rightAnswer(int index) {
    return index % 3 != 2;
}
inline int millisecondsOf(int daysAgo, int index) {
    return 1000 + 100 * index + 10 * daysAgo;
}

inline constexpr std::array<std::string_view, 3> kSeededKinds = {"major", "minor",
                                                                 "dominant-seventh"};

// The instant `minutes` after the learner's midnight on `day`.
inline record::Millis localTime(review::Day day, int minutes, int utcOffsetMinutes) {
    return progress::millisOf(day) +
           static_cast<record::Millis>(minutes - utcOffsetMinutes) * 60'000;
}

inline record::Answer seededAnswer(review::Day today, int daysAgo, int index,
                                   int utcOffsetMinutes) {
    record::Answer answer;
    answer.learner = 1;
    // From six in the evening on, an hour apart: the last ones near midnight.
    answer.time =
        localTime(today - std::chrono::days{daysAgo}, 18 * 60 + 59 * index, utcOffsetMinutes);
    answer.exercise = "name-by-ear";
    answer.level = "sevenths";
    const std::string kind(kSeededKinds.at(static_cast<std::size_t>(index) % kSeededKinds.size()));
    answer.question = {"0", kind, "root-position", ""};
    answer.expected = kind;
    answer.right = rightAnswer(index);
    answer.given = answer.right ? kind : std::string(index % 2 == 0 ? "minor" : "major");
    answer.input = record::Input::Mouse;
    answer.milliseconds = millisecondsOf(daysAgo, index);
    return answer;
}

// A card with the stability given, last reviewed `daysAgo` days before today.
inline record::Card seededCard(std::string_view exercise, std::string_view kind,
                               std::string_view inversion, double stability, review::Day today,
                               int daysAgo) {
    record::Card card;
    card.key = {1, std::string(exercise), std::string(kind), std::string(inversion), ""};
    card.stability = stability;
    card.difficulty = 5;
    card.lastReview = progress::millisOf(today - std::chrono::days{daysAgo});
    card.due = progress::millisOf(today + std::chrono::days{1});
    card.reps = 3;
    return card;
}

// Learned: major and minor in root position (reviewed today), major in first inversion
// in another exercise. Not learned: minor in first inversion (forgotten since), the
// dominant seventh (a card never reviewed). Not counted: a card of no chord exercise.
inline void seedCards(record::Record& record, review::Day today) {
    record.saveCard(seededCard("name-by-ear", "major", "root-position", 10, today, 0));
    record.saveCard(seededCard("name-by-ear", "minor", "root-position", 10, today, 0));
    record.saveCard(seededCard("build-on-keys", "major", "first-inversion", 30, today, 2));
    record.saveCard(seededCard("name-by-ear", "minor", "first-inversion", 1, today, 60));
    record::Card never =
        seededCard("name-by-ear", "dominant-seventh", "root-position", 0, today, 0);
    never.lastReview.reset();
    never.reps = 0;
    record.saveCard(never);
    record.saveCard(seededCard("name-degree", "major", "root-position", 10, today, 0));
}

inline void seedPractice(record::Record& record, review::Day today, int utcOffsetMinutes) {
    record.renameLearner(1, kSeededLearner);
    for (int daysAgo = kSeededDays - 1; daysAgo >= 0; --daysAgo) {
        for (int index = 0; index < answersOnDay(daysAgo); ++index) {
            record.recordAnswer(seededAnswer(today, daysAgo, index, utcOffsetMinutes));
        }
    }
    seedCards(record, today);
}

} // namespace tonalith::test
