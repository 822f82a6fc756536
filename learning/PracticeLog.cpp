/*
 * Writes each judged answer to the record and, for chord exercises, reschedules its memory card.
 * The row goes first, and a refused row leaves the card alone. Cards are read on first need into a
 * map that then follows each successful save.
 */
#include "learning/PracticeLog.h"

namespace tonalith::learning {
namespace {

// The learner is left out because one log serves one learner. The order must match CardIndex.
auto indexOf(const record::CardKey& key) {
    return std::tuple(key.exercise, key.kind, key.inversion, key.root);
}

} // namespace

PracticeLog::PracticeLog(record::Record& record, record::LearnerId learner)
    : record_(record), learner_(learner) {}

record::Recorded PracticeLog::record(const practice::JudgedAnswer& answer,
                                     const AnswerCircumstances& circumstances, review::Day today) {
    const record::Recorded recorded =
        record_.recordAnswer(answerRow(answer, circumstances, learner_));
    if (recorded != record::Recorded::Refused) {
        reviewCard(answer, circumstances.taken, today);
    }
    return recorded;
}

record::Recorded PracticeLog::record(const practice::KeyJudgedAnswer& answer,
                                     const AnswerCircumstances& circumstances) {
    return record_.recordAnswer(answerRow(answer, circumstances, learner_));
}

void PracticeLog::reviewCard(const practice::JudgedAnswer& answer, std::chrono::milliseconds taken,
                             review::Day today) {
    const record::CardKey key = cardKeyOf(answer.exercise, answer.question, learner_);
    auto& known = cards();
    const auto found = known.find(indexOf(key));
    const review::MemoryCard before =
        found == known.end() ? review::MemoryCard{} : memoryOf(found->second);
    // Using >= also skips the review when today is earlier than the last one, as after a clock is
    // set back.
    if (!review::neverReviewed(before) && before.lastReview >= today) {
        return;
    }
    const review::Rating rating =
        review::ratingOf(answer.judgement.right, taken, taskOf(answer.exercise));
    const record::Card after = cardOf(key, review::reviewed(before, rating, today));
    // The map changes only once the save is accepted, so after a refusal a later answer that day
    // can still review the card.
    if (record_.saveCard(after) != record::Recorded::Refused) {
        known.insert_or_assign(indexOf(key), after);
    }
}

std::map<PracticeLog::CardIndex, record::Card>& PracticeLog::cards() {
    // The optional tells "not read yet" from "read, and no cards".
    if (!cards_) {
        cards_.emplace();
        for (const record::Card& card : record_.cards(learner_)) {
            cards_->emplace(indexOf(card.key), card);
        }
    }
    return *cards_;
}

} // namespace tonalith::learning
