#pragma once

// The questions of today's review, asked in the order given: each in its own exercise, with
// the misses coming back as they do in practice, after 2, 4 and 8 other questions. The
// review is over once every question is answered and no miss waits any more.

#include "practice/Question.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace tonalith::practice {

struct ReviewQuestion {
    Exercise exercise = Exercise::HearAndName;
    Question question{};
    // A chord due for review today, rather than a weak spot or a new chord.
    bool due = false;
    friend bool operator==(const ReviewQuestion&, const ReviewQuestion&) = default;
};

class ReviewQueue {
  public:
    explicit ReviewQueue(std::vector<ReviewQuestion> questions = {});

    // The next question; none once the review is over.
    std::optional<ReviewQuestion> next();
    void answered(bool right);
    [[nodiscard]] bool isReturn() const { return current_.misses > 0; }
    // The questions still to ask: those never asked and the misses waiting.
    [[nodiscard]] std::size_t left() const { return pending_.size() + waiting_.size(); }
    // Of those, the chords due today; the question asked last is not counted.
    [[nodiscard]] std::size_t dueLeft() const;
    [[nodiscard]] bool askedIsDue() const { return current_.question.due; }

  private:
    struct Waiting {
        ReviewQuestion question;
        int dueAt = 0;
        int misses = 0;
    };
    [[nodiscard]] std::optional<Waiting> takeWaiting(bool dueOnly);

    std::deque<ReviewQuestion> pending_;
    std::vector<Waiting> waiting_; // in the order they were missed
    Waiting current_{};
    int asked_ = 0;
};

} // namespace tonalith::practice
