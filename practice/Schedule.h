#pragma once

// The order questions are asked in: drawn from a pool, with the misses coming back.

#include "practice/Question.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace tonalith::practice {

// A miss comes back after this many other questions, then after the next gap while it is
// still missed; once the gaps run out it keeps coming back after the last one. Answered
// rightly at a return, it is done.
inline constexpr std::array kReturnGaps = {2, 4, 8};

// Questions are dealt from the pool, shuffled, so that every chord comes up before any
// comes up again; a deal never repeats the question just asked, nor one waiting to return.
// A miss waits for its return, and when two returns fall due at once the one due first
// (or missed first) goes first, the other the next time.
class Schedule {
  public:
    Schedule(std::vector<Question> pool, std::uint32_t seed, bool returningMisses = true);

    // The next question; each call asks one.
    Question next();
    // How the question last asked was answered.
    void answered(bool right);

    // Whether the question last asked is a miss come back.
    [[nodiscard]] bool isReturn() const { return current_.misses > 0; }
    [[nodiscard]] int asked() const { return asked_; }

  private:
    struct Waiting {
        Question question;
        int dueAt;  // the number of the question it may be asked as, counted from 0
        int misses; // how often it has been missed so far
    };
    [[nodiscard]] std::optional<Waiting> takeDueReturn();
    [[nodiscard]] Question deal();
    [[nodiscard]] bool waiting(const Question& question) const;

    std::vector<Question> pool_;
    std::vector<Question> deck_; // dealt from the back
    std::mt19937 random_;
    bool returningMisses_;
    std::vector<Waiting> waiting_; // in the order they were missed
    Waiting current_{};
    std::optional<Question> previous_;
    int asked_ = 0;
};

} // namespace tonalith::practice
