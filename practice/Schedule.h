#pragma once

// The order questions are asked in: drawn from a pool, with the misses coming back. The
// chord exercises deal chords, the exercises in a key questions of their own; both come
// back alike.

#include "practice/Question.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace tonalith::practice {

// A miss comes back after this many other questions, then after the next gap while it is
// still missed; once the gaps run out it keeps coming back after the last one. Answered
// rightly at a return, it is done.
inline constexpr std::array kReturnGaps = {2, 4, 8};

// Questions are dealt from the pool, shuffled, so that every question comes up before any
// comes up again; a deal never repeats the question just asked, nor one waiting to return.
// A miss waits for its return, and when two returns fall due at once the one due first
// (or missed first) goes first, the other the next time.
template <typename Item> class BasicSchedule {
  public:
    BasicSchedule(std::vector<Item> pool, std::uint32_t seed, bool returningMisses = true)
        : pool_(std::move(pool)), random_(seed), returningMisses_(returningMisses) {}

    // The next question; each call asks one.
    Item next() {
        const std::optional<Waiting> due = takeDueReturn();
        current_ = due ? *due : Waiting{deal(), 0, 0};
        previous_ = current_.question;
        ++asked_;
        return current_.question;
    }

    // How the question last asked was answered.
    void answered(bool right) {
        if (right || !returningMisses_) {
            return;
        }
        const int misses = current_.misses + 1;
        const auto gap =
            kReturnGaps.at(std::min(static_cast<std::size_t>(misses), kReturnGaps.size()) - 1);
        // asked_ already counts the question just answered: it was number asked_ - 1.
        waiting_.push_back({current_.question, asked_ + gap, misses});
    }

    // Whether the question last asked is a miss come back.
    [[nodiscard]] bool isReturn() const { return current_.misses > 0; }
    [[nodiscard]] int asked() const { return asked_; }

  private:
    struct Waiting {
        Item question;
        int dueAt;  // the number of the question it may be asked as, counted from 0
        int misses; // how often it has been missed so far
    };

    [[nodiscard]] std::optional<Waiting> takeDueReturn() {
        auto first = waiting_.end();
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            const bool due = it->dueAt <= asked_ && it->question != previous_;
            if (due && (first == waiting_.end() || it->dueAt < first->dueAt)) {
                first = it;
            }
        }
        if (first == waiting_.end()) {
            return std::nullopt;
        }
        const Waiting taken = *first;
        waiting_.erase(first);
        return taken;
    }

    [[nodiscard]] Item deal() {
        const auto dealable = [this](const Item& question) {
            return question != previous_ && !waiting(question);
        };
        for (int round = 0; round < 2; ++round) {
            const auto found = std::find_if(deck_.rbegin(), deck_.rend(), dealable);
            if (found != deck_.rend()) {
                const Item dealt = *found;
                deck_.erase(std::next(found).base());
                return dealt;
            }
            deck_ = pool_;
            std::ranges::shuffle(deck_, random_);
        }
        // A pool of one, or one whose every other question is waiting: anything but a repeat.
        const auto other = std::ranges::find_if(
            pool_, [this](const Item& question) { return question != previous_; });
        return other != pool_.end() ? *other : pool_.front();
    }

    [[nodiscard]] bool waiting(const Item& question) const {
        return std::ranges::any_of(
            waiting_, [&question](const Waiting& entry) { return entry.question == question; });
    }

    std::vector<Item> pool_;
    std::vector<Item> deck_; // dealt from the back
    std::mt19937 random_;
    bool returningMisses_;
    std::vector<Waiting> waiting_; // in the order they were missed
    Waiting current_{};
    std::optional<Item> previous_;
    int asked_ = 0;
};

using Schedule = BasicSchedule<Question>;

} // namespace tonalith::practice
