#pragma once

// A practice session with no user interface: the exercise, level and roots chosen, the
// question asked, the learner's answer as it is given, its judgement, tests of ten
// questions, and the statistics of the run.

#include "notation/HeldKeys.h"
#include "practice/ReviewQueue.h"
#include "practice/Schedule.h"
#include "practice/Statistics.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace tonalith::practice {

inline constexpr int kTestLength = 10;

// A question of a test and how it was answered.
struct TestAnswer {
    Question question;
    Judgement judgement;
};

struct TestSummary {
    int right = 0;
    std::vector<TestAnswer> missed; // in the order they were asked
};

// Where the session stands.
enum class Phase : std::uint8_t {
    Asking,     // a question waits for its answer
    Answered,   // the judgement is out; next() asks the next question
    TestOver,   // a test's summary is out; next() goes back to practising
    ReviewOver, // today's review has nothing more to ask
};

// An answer as it was judged, with what was practised when it was: what a record of the
// learner's answers keeps. In a test it is judged as it is given, though not yet shown.
struct JudgedAnswer {
    Exercise exercise = Exercise::HearAndName;
    Level level = Level::MajorAndMinor;
    Question question{};
    Judgement judgement;
    bool inTest = false;
};

// What keys played on an instrument did: answered the question, formed no chord that
// answers it, or came when no question waits for keys.
enum class KeysAnswer : std::uint8_t { Taken, NoChord, NotAsked };

// The seed of a run: the number in TONALITH_SEED when it holds one, else a new one.
[[nodiscard]] std::uint32_t runSeed(const char* fromEnvironment);

class Practice {
  public:
    explicit Practice(std::uint32_t seed);

    [[nodiscard]] Exercise exercise() const { return exercise_; }
    [[nodiscard]] Level level() const { return level_; }
    [[nodiscard]] RootRange roots() const { return roots_; }
    [[nodiscard]] Positions positions() const { return positions_; }
    // Each choice starts afresh with a question of the new kind: misses waiting to return
    // are dropped and a test under way ends. The question abandoned is not counted.
    void chooseExercise(Exercise exercise);
    void chooseLevel(Level level);
    void chooseRoots(RootRange roots);
    void choosePositions(Positions positions);

    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] const Question& question() const { return question_; }
    // How many questions have been asked: a new number is a new question.
    [[nodiscard]] int questionsAsked() const { return questionsAsked_; }
    [[nodiscard]] std::vector<ChordKind> kinds() const { return kindsOf(level_); }

    // Answers; each is ignored unless a question is waiting for that kind of answer. A
    // kind judges "Hear and Name" at once, and "Read and Name" once a root is chosen too;
    // an inversion judges "Name the Inversion".
    void answerKind(ChordKind kind);
    void answerRoot(PitchClass root);
    // A key, numbered as MIDI numbers them, marked or unmarked.
    void toggleKey(int key);
    // Judges the keys built so far, the lowest as the bass; no keys are no answer yet.
    void check();
    void answerInversion(Inversion inversion);
    // Keys played on an instrument and all let go: in "Build the Chord" they are the keys
    // built, judged at once, the lowest as the bass; in "Hear and Name" and "Read and Name"
    // the chord they form answers (its kind, and its root where asked: by the name written on
    // the staff where the keys have it among their names over their bass, else by their
    // preferred name). Keys that form no chord of the table, or none, answer nothing, with
    // nothing changed; so do keys in "Name the Inversion" and keys played once a question is
    // judged.
    KeysAnswer answerWithKeys(const KeySet& played);
    [[nodiscard]] std::optional<ChordKind> chosenKind() const { return chosenKind_; }
    [[nodiscard]] std::optional<PitchClass> chosenRoot() const { return chosenRoot_; }
    [[nodiscard]] std::optional<Inversion> chosenInversion() const { return chosenInversion_; }
    [[nodiscard]] PitchClassSet builtKeys() const { return builtKeys_.pitchClasses(); }
    [[nodiscard]] const KeySet& keysBuilt() const { return builtKeys_; }

    // The judgement of the answer, while it is shown.
    [[nodiscard]] const std::optional<Judgement>& judgement() const { return judgement_; }
    // Asks the next question, or after a test's summary goes back to practising.
    void next();

    // A test asks kTestLength questions with no misses returning and no judgement shown,
    // and then gives its summary, kept until the next test or another exercise. Its
    // answers count in the statistics once it is over; a test stopped early counts nothing
    // and goes back to practising. Whether there was a test to stop.
    void startTest();
    bool stopTest();
    [[nodiscard]] bool testing() const { return test_.has_value(); }
    // The answer to the test's previous question, while a test is under way.
    [[nodiscard]] const TestAnswer* lastTestAnswer() const;
    // 1 to kTestLength while a test is under way.
    [[nodiscard]] int testQuestionNumber() const;
    [[nodiscard]] const std::optional<TestSummary>& testSummary() const { return summary_; }

    [[nodiscard]] const Statistics& statistics() const { return statistics_; }

    // Every answer judged so far is counted, in a test too; a new number is a new answer.
    [[nodiscard]] int answersJudged() const { return answersJudged_; }
    [[nodiscard]] const std::optional<JudgedAnswer>& lastJudged() const { return lastJudged_; }

    // Today's review asks these questions in order, each in its own exercise, which
    // exercise() then follows, at the level and roots chosen; misses return as in practice,
    // and no test is taken. Another exercise chosen ends it; another level or range keeps
    // asking what is left until new questions are given.
    void review(std::vector<ReviewQuestion> questions);
    [[nodiscard]] bool reviewing() const { return review_.has_value(); }
    // The chords due today that the review has still to ask, the one asked now among them.
    [[nodiscard]] std::size_t reviewDueLeft() const;

  private:
    struct Test {
        Schedule schedule;
        std::vector<TestAnswer> answers;
    };
    void restart();
    void ask();
    void askReviewed();
    void judge(Judgement judgement);
    void noteJudged(const Judgement& judgement);
    void judgeKeysBuilt();
    void endTest();
    [[nodiscard]] Schedule& schedule() { return test_ ? test_->schedule : schedule_; }
    [[nodiscard]] Schedule newSchedule(bool returningMisses);

    std::mt19937 seeds_;
    Exercise exercise_ = Exercise::HearAndName;
    Level level_ = Level::MajorAndMinor;
    RootRange roots_ = RootRange::Natural;
    Positions positions_ = Positions::RootPosition;
    Schedule schedule_;
    std::optional<Test> test_;
    std::optional<TestSummary> summary_;
    Phase phase_ = Phase::Asking;
    Question question_{};
    int questionsAsked_ = 0;
    std::optional<ChordKind> chosenKind_;
    std::optional<PitchClass> chosenRoot_;
    std::optional<Inversion> chosenInversion_;
    KeySet builtKeys_;
    std::optional<Judgement> judgement_;
    Statistics statistics_;
    int answersJudged_ = 0;
    std::optional<JudgedAnswer> lastJudged_;
    std::optional<ReviewQueue> review_;
};

} // namespace tonalith::practice
