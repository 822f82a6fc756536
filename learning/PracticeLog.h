#pragma once

// The practice record as the practice window writes it: every judged answer a row, and a
// chord exercise's answer a review of the chord's memory card.

#include "learning/AnswerRows.h"
#include "record/Record.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace tonalith::learning {

class PracticeLog {
  public:
    PracticeLog(record::Record& record, record::LearnerId learner);

    [[nodiscard]] record::LearnerId learner() const { return learner_; }

    // A test's answers are kept as they are given, those of a test stopped early too: the
    // run's statistics count none of a stopped test, but the learner really gave them, and
    // what to review follows what the learner knows.
    // The answer's row is committed before this returns, in a transaction of its own, and
    // then its card saved. A card is reviewed once a day, by the first answer of the day
    // to it: the misses brought back within a sitting are practice on the same day, and
    // would otherwise count one forgetting many times. `today` is the learner's own day.
    record::Recorded record(const practice::JudgedAnswer& answer,
                            const AnswerCircumstances& circumstances, review::Day today);
    // Answers in a key have no cards.
    record::Recorded record(const practice::KeyJudgedAnswer& answer,
                            const AnswerCircumstances& circumstances);

  private:
    using CardIndex = std::tuple<std::string, std::string, std::string, std::string>;
    void reviewCard(const practice::JudgedAnswer& answer, std::chrono::milliseconds taken,
                    review::Day today);
    std::map<CardIndex, record::Card>& cards();

    record::Record& record_;
    record::LearnerId learner_;
    // The learner's cards, read once: this log writes every change to them.
    std::optional<std::map<CardIndex, record::Card>> cards_;
};

} // namespace tonalith::learning
