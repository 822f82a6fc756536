#pragma once

// A practice session in a key with no user interface: the exercise, level, keys and key
// chosen, the question asked, the numerals or cadence named as they are given, their
// judgement, tests of ten questions, and the statistics of the run. It follows the chord
// exercises' session: misses return as they do there, and tests run alike.

#include "notation/HeldKeys.h"
#include "practice/KeyStatistics.h"
#include "practice/Practice.h"
#include "practice/Schedule.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace tonalith::practice {

struct KeyTestAnswer {
    KeyQuestion question;
    KeyJudgement judgement;
};

struct KeyTestSummary {
    int right = 0;
    std::vector<KeyTestAnswer> missed; // in the order they were asked
};

// An answer in a key as it was judged, with what was practised when it was.
struct KeyJudgedAnswer {
    KeyExercise exercise = KeyExercise::NameTheDegree;
    KeyLevel level = KeyLevel::PrimaryTriads;
    KeyQuestion question;
    KeyJudgement judgement;
    bool inTest = false;
};

class KeyPractice {
  public:
    explicit KeyPractice(std::uint32_t seed);

    [[nodiscard]] KeyExercise exercise() const { return exercise_; }
    [[nodiscard]] KeyLevel level() const { return level_; }
    [[nodiscard]] KeyRange range() const { return range_; }
    [[nodiscard]] const Key& chosenKey() const { return chosenKey_; }
    // Each choice starts afresh, as the chord exercises' choices do.
    void chooseExercise(KeyExercise exercise);
    void chooseLevel(KeyLevel level);
    void chooseRange(KeyRange range);
    void chooseKey(const Key& key);
    // A degree read on the grand staff rather than heard; the question stays.
    [[nodiscard]] bool reading() const { return reading_; }
    void chooseReading(bool reading) { reading_ = reading; }

    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] const KeyQuestion& question() const { return question_; }
    [[nodiscard]] int questionsAsked() const { return questionsAsked_; }
    // The numerals the answers offer in the question's key, in the order chordsAskedIn
    // gives them.
    [[nodiscard]] std::vector<ChordInKey> numeralsOffered() const;

    // A numeral names the degree asked, or the progression's next chord; the progression is
    // judged with its last. Ignored unless a question waits for numerals.
    void answerNumeral(const RomanNumeral& numeral);
    // The numerals named so far of the question asked.
    [[nodiscard]] const std::vector<RomanNumeral>& numeralsNamed() const { return named_; }
    void answerCadence(ProgressionKind cadence);
    // Keys played on an instrument and all let go answer "Name the Degree": the chord they
    // form, its lowest key the bass, named in the question's key. Keys that form no chord of
    // the key, or none, answer nothing, with nothing changed; so do keys in the other
    // exercises and keys played once a question is judged.
    KeysAnswer answerWithKeys(const KeySet& played);

    [[nodiscard]] const std::optional<KeyJudgement>& judgement() const { return judgement_; }
    void next();

    // Tests as the chord exercises run them: kTestLength questions with no returns and no
    // judgement shown, counted once over.
    void startTest();
    bool stopTest();
    [[nodiscard]] bool testing() const { return test_.has_value(); }
    [[nodiscard]] int testQuestionNumber() const;
    [[nodiscard]] const std::optional<KeyTestSummary>& testSummary() const { return summary_; }

    [[nodiscard]] const KeyStatistics& statistics() const { return statistics_; }

    // Every answer judged so far, in a test too; a new number is a new answer.
    [[nodiscard]] int answersJudged() const { return answersJudged_; }
    [[nodiscard]] const std::optional<KeyJudgedAnswer>& lastJudged() const { return lastJudged_; }

  private:
    using KeySchedule = BasicSchedule<KeyQuestion>;
    struct Test {
        KeySchedule schedule;
        std::vector<KeyTestAnswer> answers;
    };
    void restart();
    void ask();
    void judge(KeyJudgement judgement);
    void endTest();
    [[nodiscard]] KeySchedule& schedule() { return test_ ? test_->schedule : schedule_; }
    [[nodiscard]] KeySchedule newSchedule(bool returningMisses);
    [[nodiscard]] bool asksNumerals() const;

    std::mt19937 seeds_;
    KeyExercise exercise_ = KeyExercise::NameTheDegree;
    KeyLevel level_ = KeyLevel::PrimaryTriads;
    KeyRange range_ = KeyRange::OneKey;
    Key chosenKey_;
    bool reading_ = false;
    KeySchedule schedule_;
    std::optional<Test> test_;
    std::optional<KeyTestSummary> summary_;
    Phase phase_ = Phase::Asking;
    KeyQuestion question_{};
    int questionsAsked_ = 0;
    std::vector<RomanNumeral> named_;
    std::optional<KeyJudgement> judgement_;
    KeyStatistics statistics_;
    int answersJudged_ = 0;
    std::optional<KeyJudgedAnswer> lastJudged_;
};

} // namespace tonalith::practice
