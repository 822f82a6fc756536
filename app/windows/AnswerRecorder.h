#pragma once

// Every answer the practice window judges, kept in the practice record before its verdict
// is shown, with the hand that gave it and the time it took. Without a record it keeps
// nothing.

#include "learning/PracticeLog.h"
#include "practice/KeyPractice.h"
#include "practice/Practice.h"

#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <optional>

class QEvent;

namespace tonalith {

class RecordKeeper;

// The time a question has been shown: started afresh by each new question's number.
class QuestionClock {
  public:
    void shown(int questionsAsked);
    [[nodiscard]] std::chrono::milliseconds elapsed() const;

  private:
    QElapsedTimer shownFor_;
    int question_ = -1;
};

class AnswerRecorder : public QObject {
    Q_OBJECT

  public:
    AnswerRecorder(RecordKeeper* keeper, QObject* parent);
    ~AnswerRecorder() override;
    AnswerRecorder(const AnswerRecorder&) = delete;
    AnswerRecorder& operator=(const AnswerRecorder&) = delete;
    AnswerRecorder(AnswerRecorder&&) = delete;
    AnswerRecorder& operator=(AnswerRecorder&&) = delete;

    [[nodiscard]] bool keepsRecord() const;
    // The record and learner today's review is planned from; none without a record.
    [[nodiscard]] record::Record* record() const;
    [[nodiscard]] record::LearnerId learner() const;

    // The keys played on an instrument answer next, until a key or a button is pressed.
    void keysPlayed() { input_ = record::Input::Midi; }
    [[nodiscard]] record::Input input() const { return input_; }

    void record(const practice::JudgedAnswer& answer, std::chrono::milliseconds taken);
    void record(const practice::KeyJudgedAnswer& answer, std::chrono::milliseconds taken);

  protected:
    // Watches the whole program's input: a shortcut reaches no button, and a button may be
    // pressed with Space.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] learning::PracticeLog* log();
    [[nodiscard]] learning::AnswerCircumstances now(std::chrono::milliseconds taken) const;

    RecordKeeper* keeper_;
    std::optional<learning::PracticeLog> log_;
    record::Input input_ = record::Input::Mouse;
};

} // namespace tonalith
