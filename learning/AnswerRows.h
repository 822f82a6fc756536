#pragma once

// The row of the practice record a judged answer makes, and the memory card a chord
// exercise's answer is reviewed on: the practice core's plain values in the record's ids.

#include "practice/KeyPractice.h"
#include "practice/Practice.h"
#include "record/RecordTypes.h"
#include "review/AnswerRating.h"
#include "review/Fsrs.h"

#include <chrono>
#include <string>

namespace tonalith::learning {

// How the answer came, and when: what the practice core does not know.
struct AnswerCircumstances {
    record::Input input = record::Input::Mouse;
    // From the question shown to the answer given.
    std::chrono::milliseconds taken{0};
    // When it was given: real time, UTC.
    record::Millis time = 0;
};

[[nodiscard]] record::Answer answerRow(const practice::JudgedAnswer& answer,
                                       const AnswerCircumstances& circumstances,
                                       record::LearnerId learner);
[[nodiscard]] record::Answer answerRow(const practice::KeyJudgedAnswer& answer,
                                       const AnswerCircumstances& circumstances,
                                       record::LearnerId learner);

// One card per exercise, kind and inversion; the root too where the exercise asks it.
[[nodiscard]] record::CardKey cardKeyOf(practice::Exercise exercise,
                                        const practice::Question& asked, record::LearnerId learner);
[[nodiscard]] bool cardHasRoot(practice::Exercise exercise);

[[nodiscard]] review::Task taskOf(practice::Exercise exercise);
[[nodiscard]] review::Task taskOf(practice::KeyExercise exercise);

// Keys as the record keeps them, from the lowest up: "48,52,55".
[[nodiscard]] std::string keysId(const KeySet& keys);
// What a question in a key asked, as "V65@Eb-major", "I-vi-IV-V@C-major" or
// "authentic-cadence@A-minor".
[[nodiscard]] std::string keyQuestionId(const practice::KeyQuestion& question);

// A card's days are kept as the learner's calendar day, counted from 1970-01-01, in
// milliseconds: that day's midnight as if it were UTC.
inline constexpr record::Millis kMillisADay = 86'400'000;
[[nodiscard]] constexpr review::Day dayOfCardMillis(record::Millis millis) {
    return review::Day{std::chrono::days{millis / kMillisADay}};
}
[[nodiscard]] constexpr record::Millis cardMillisOf(review::Day day) {
    return day.time_since_epoch().count() * kMillisADay;
}

[[nodiscard]] review::MemoryCard memoryOf(const record::Card& card);
[[nodiscard]] record::Card cardOf(const record::CardKey& key, const review::MemoryCard& memory);

} // namespace tonalith::learning
