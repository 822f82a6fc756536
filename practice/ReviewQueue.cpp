/*
 * Asks a fixed list of questions once each, front to back, and slips the missed ones back in after
 * a gap. next() takes a miss whose gap is over, then a new question, then a miss still inside its
 * gap. What it hands out stays in current_, which answered() reads, so call answered() at most
 * once after each next().
 */
#include "practice/ReviewQueue.h"

#include "practice/Schedule.h"

#include <algorithm>

namespace tonalith::practice {

ReviewQueue::ReviewQueue(std::vector<ReviewQuestion> questions)
    : pending_(questions.begin(), questions.end()) {}

std::optional<ReviewQuestion> ReviewQueue::next() {
    std::optional<Waiting> chosen = takeWaiting(true);
    if (!chosen && !pending_.empty()) {
        chosen = Waiting{pending_.front(), 0, 0};
        pending_.pop_front();
    }
    // With nothing new left, a miss comes back before its gap is over rather than never.
    if (!chosen) {
        chosen = takeWaiting(false);
    }
    if (!chosen) {
        return std::nullopt;
    }
    current_ = *chosen;
    ++asked_;
    return current_.question;
}

std::size_t ReviewQueue::dueLeft() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(pending_, &ReviewQuestion::due) +
        std::ranges::count_if(waiting_, [](const Waiting& miss) { return miss.question.due; }));
}

void ReviewQueue::answered(bool right) {
    if (right) {
        return;
    }
    const int misses = current_.misses + 1;
    const auto gap =
        kReturnGaps.at(std::min(static_cast<std::size_t>(misses), kReturnGaps.size()) - 1);
    // A miss on the very first question is stored with dueAt 1 + 2 = 3, so two others are asked
    // before it.
    waiting_.push_back({current_.question, asked_ + gap, misses});
}

std::optional<ReviewQueue::Waiting> ReviewQueue::takeWaiting(bool dueOnly) {
    // Of two misses due alike, min_element picks the one missed earlier.
    const auto first = std::ranges::min_element(waiting_, {}, &Waiting::dueAt);
    if (first == waiting_.end() || (dueOnly && first->dueAt > asked_)) {
        return std::nullopt;
    }
    const Waiting taken = *first;
    waiting_.erase(first);
    return taken;
}

} // namespace tonalith::practice
