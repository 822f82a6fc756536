/*
 * Times how long a question stays up and hands judged answers to the practice log, with the input
 * last used and the current time. An application-wide event filter keeps that input up to date, so
 * it must see a key or button before the answer it gives is recorded. The keeper is asked afresh
 * at each call, and with no keeper or no record an answer is dropped silently.
 */
#include "app/windows/AnswerRecorder.h"

#include "app/controls/CalendarDays.h"
#include "app/windows/RecordKeeper.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QEvent>

namespace tonalith {

// Showing the same number again leaves the clock running, so a redraw costs no time; question_
// starts at -1, so question 0 starts it too.
void QuestionClock::shown(int questionsAsked) {
    if (questionsAsked != question_) {
        question_ = questionsAsked;
        shownFor_.start();
    }
}

std::chrono::milliseconds QuestionClock::elapsed() const {
    return std::chrono::milliseconds(shownFor_.isValid() ? shownFor_.elapsed() : 0);
}

AnswerRecorder::AnswerRecorder(RecordKeeper* keeper, QObject* parent)
    : QObject(parent), keeper_(keeper) {
    QCoreApplication::instance()->installEventFilter(this);
}

AnswerRecorder::~AnswerRecorder() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool AnswerRecorder::keepsRecord() const {
    return record() != nullptr;
}

record::Record* AnswerRecorder::record() const {
    return keeper_ != nullptr ? keeper_->record() : nullptr;
}

record::LearnerId AnswerRecorder::learner() const {
    return keeper_ != nullptr ? keeper_->learner() : 0;
}

// The learner chosen may change between two answers.
learning::PracticeLog* AnswerRecorder::log() {
    if (record() == nullptr) {
        return nullptr;
    }
    // The log is bound to one learner, so a change of learner replaces it before the next answer
    // is written.
    if (!log_ || log_->learner() != learner()) {
        log_.emplace(*record(), learner());
    }
    return &*log_;
}

learning::AnswerCircumstances AnswerRecorder::now(std::chrono::milliseconds taken) const {
    return {.input = input_, .taken = taken, .time = QDateTime::currentMSecsSinceEpoch()};
}

void AnswerRecorder::record(const practice::JudgedAnswer& answer, std::chrono::milliseconds taken) {
    if (learning::PracticeLog* kept = log()) {
        kept->record(answer, now(taken), todayHere());
    }
}

void AnswerRecorder::record(const practice::KeyJudgedAnswer& answer,
                            std::chrono::milliseconds taken) {
    if (learning::PracticeLog* kept = log()) {
        kept->record(answer, now(taken));
    }
}

bool AnswerRecorder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    // A key taken by a shortcut arrives as ShortcutOverride but not as KeyPress, so both are
    // watched.
    case QEvent::ShortcutOverride:
        input_ = record::Input::Keyboard;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        input_ = record::Input::Mouse;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tonalith
