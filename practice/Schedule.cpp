/*
 * Chooses between a miss that has come due and a question from a shuffled deck. next() keeps its
 * choice in current_ and previous_ and counts it in asked_; answered() then reads current_ and
 * puts a miss into waiting_ with a later due number. The pool must hold at least one question, as
 * deal() falls back on its front in the end.
 */
#include "practice/Schedule.h"

#include <algorithm>

namespace tonalith::practice {

Schedule::Schedule(std::vector<Question> pool, std::uint32_t seed, bool returningMisses)
    : pool_(std::move(pool)), random_(seed), returningMisses_(returningMisses) {}

Question Schedule::next() {
    const std::optional<Waiting> due = takeDueReturn();
    current_ = due ? *due : Waiting{deal(), 0, 0};
    previous_ = current_.question;
    ++asked_;
    return current_.question;
}

void Schedule::answered(bool right) {
    if (right || !returningMisses_) {
        return;
    }
    const int misses = current_.misses + 1;
    // The first miss waits 2 questions, the second 4, the third and later ones 8, since min()
    // holds the index at the last gap.
    const auto gap =
        kReturnGaps.at(std::min(static_cast<std::size_t>(misses), kReturnGaps.size()) - 1);
    // asked_ already counts the question just answered: it was number asked_ - 1.
    waiting_.push_back({current_.question, asked_ + gap, misses});
}

std::optional<Schedule::Waiting> Schedule::takeDueReturn() {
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

Question Schedule::deal() {
    const auto dealable = [this](const Question& question) {
        return question != previous_ && !waiting(question);
    };
    // The first round searches what is left of the deck, the second a full new shuffle.
    for (int round = 0; round < 2; ++round) {
        const auto found = std::find_if(deck_.rbegin(), deck_.rend(), dealable);
        if (found != deck_.rend()) {
            const Question dealt = *found;
            // A reverse iterator's base() lies one element further on, so it is advanced first to
            // erase the very question found.
            deck_.erase(std::next(found).base());
            return dealt;
        }
        deck_ = pool_;
        std::ranges::shuffle(deck_, random_);
    }
    // A pool of one, or one whose every other chord is waiting: anything but a repeat.
    const auto other = std::ranges::find_if(
        pool_, [this](const Question& question) { return question != previous_; });
    return other != pool_.end() ? *other : pool_.front();
}

bool Schedule::waiting(const Question& question) const {
    return std::ranges::any_of(
        waiting_, [&question](const Waiting& entry) { return entry.question == question; });
}

} // namespace tonalith::practice
