/*
 * Runs a session as a small state machine: ask draws a question and waits, and the answer methods
 * hand a complete answer to judge, which shows the judgement, asks the test's next question or
 * ends the test. While a test runs, schedule() sends draws and results to the test's own schedule,
 * so ordinary practice afterwards goes on from the schedule it left. Choosing an exercise, level,
 * range or key drops a running test and builds a new schedule.
 */
#include "practice/KeyPractice.h"

namespace tonalith::practice {

// newSchedule reads seeds_, the exercise, the level, the range and the key, so those members must
// stay declared before schedule_.
KeyPractice::KeyPractice(std::uint32_t seed) : seeds_(seed), schedule_(newSchedule(true)) {
    ask();
}

void KeyPractice::chooseExercise(KeyExercise exercise) {
    exercise_ = exercise;
    summary_.reset();
    restart();
}

void KeyPractice::chooseLevel(KeyLevel level) {
    level_ = level;
    restart();
}

void KeyPractice::chooseRange(KeyRange range) {
    range_ = range;
    restart();
}

void KeyPractice::chooseKey(const Key& key) {
    chosenKey_ = key;
    restart();
}

std::vector<ChordInKey> KeyPractice::numeralsOffered() const {
    return chordsAskedIn(level_, question_.key);
}

bool KeyPractice::asksNumerals() const {
    return phase_ == Phase::Asking && exercise_ != KeyExercise::NameTheCadence;
}

void KeyPractice::answerNumeral(const RomanNumeral& numeral) {
    if (!asksNumerals()) {
        return;
    }
    named_.push_back(numeral);
    if (named_.size() == question_.chords.size()) {
        judge(judgeNumerals(question_, named_));
    }
}

void KeyPractice::answerCadence(ProgressionKind cadence) {
    if (phase_ == Phase::Asking && exercise_ == KeyExercise::NameTheCadence) {
        judge(judgeCadence(question_, cadence));
    }
}

KeysAnswer KeyPractice::answerWithKeys(const KeySet& played) {
    if (phase_ != Phase::Asking || exercise_ != KeyExercise::NameTheDegree) {
        return KeysAnswer::NotAsked;
    }
    const std::optional<Chord> chord = chordOfKeys(played);
    const std::optional<ChordInKey> inKey = chord ? nameInKey(*chord, question_.key) : std::nullopt;
    if (!inKey) {
        return KeysAnswer::NoChord;
    }
    answerNumeral(inKey->numeral);
    return KeysAnswer::Taken;
}

// Does nothing while a question waits, so a question cannot be skipped.
void KeyPractice::next() {
    if (phase_ == Phase::TestOver || phase_ == Phase::Answered) {
        ask();
    }
}

void KeyPractice::startTest() {
    summary_.reset();
    test_ = Test{newSchedule(false), {}};
    ask();
}

// The answers given so far are dropped unrecorded, since only endTest passes a test's answers to
// the statistics.
bool KeyPractice::stopTest() {
    if (!test_) {
        return false;
    }
    test_.reset();
    ask();
    return true;
}

int KeyPractice::testQuestionNumber() const {
    return test_ ? test_->schedule.asked() : 0;
}

void KeyPractice::restart() {
    test_.reset();
    schedule_ = newSchedule(true);
    ask();
}

void KeyPractice::ask() {
    question_ = schedule().next();
    ++questionsAsked_;
    phase_ = Phase::Asking;
    named_.clear();
    judgement_.reset();
}

void KeyPractice::judge(KeyJudgement judgement) {
    judgement.firstTry = !schedule().isReturn();
    schedule().answered(judgement.right);
    ++answersJudged_;
    // Copied before the judgement is moved from below.
    lastJudged_ = KeyJudgedAnswer{.exercise = exercise_,
                                  .level = level_,
                                  .question = question_,
                                  .judgement = judgement,
                                  .inTest = test_.has_value()};
    if (!test_) {
        statistics_.record(exercise_, level_, question_, judgement);
        judgement_ = std::move(judgement);
        phase_ = Phase::Answered;
        return;
    }
    // Stored before ask replaces question_.
    test_->answers.push_back({question_, std::move(judgement)});
    // The count includes the question just answered: in a test of ten, the tenth answer finds 10 <
    // 10 false and ends the test.
    if (test_->schedule.asked() < kTestLength) {
        ask();
        return;
    }
    endTest();
}

void KeyPractice::endTest() {
    KeyTestSummary summary;
    for (const KeyTestAnswer& answer : test_->answers) {
        // The exercise and level are still those of the test, because changing either drops it.
        statistics_.record(exercise_, level_, answer.question, answer.judgement);
        if (answer.judgement.right) {
            ++summary.right;
        } else {
            summary.missed.push_back(answer);
        }
    }
    summary_ = std::move(summary);
    test_.reset();
    phase_ = Phase::TestOver;
}

KeyPractice::KeySchedule KeyPractice::newSchedule(bool returningMisses) {
    const auto seed = static_cast<std::uint32_t>(seeds_());
    // Braces evaluate in order, so the pool takes the first number and the schedule the second.
    return {keyQuestionPool(exercise_, level_, range_, chosenKey_, seed),
            static_cast<std::uint32_t>(seeds_()), returningMisses};
}

} // namespace tonalith::practice
