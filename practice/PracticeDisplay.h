#pragma once

// What the practice window shows of a session, as one value computed after every action,
// and the screen that computes it: the session, with what of it has been heard and said
// already. Every rule of what is shown, heard and focused when is here; the window only
// turns the value into widgets and words.

#include "notation/ChordSpelling.h"
#include "notation/HeldKeys.h"
#include "notation/NotationMarks.h"
#include "practice/Practice.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tonalith::practice {

// What is known of the sound: nothing yet while the piano loads, that it plays, or that it
// does not and why.
struct SoundUnknown {
    bool operator==(const SoundUnknown&) const = default;
};
struct SoundAvailable {
    bool operator==(const SoundAvailable&) const = default;
};
struct SoundUnavailable {
    std::string reason;
    bool operator==(const SoundUnavailable&) const = default;
};
using SoundState = std::variant<SoundUnknown, SoundAvailable, SoundUnavailable>;

// What the prompt over the drawings asks.
enum class PromptKind : std::uint8_t { Hear, Read, Build, NameTheInversion, TestOver, ReviewOver };

struct Prompt {
    PromptKind kind = PromptKind::Hear;
    // The chord the prompt names: the chord to build, or the chord whose inversion is asked.
    Chord chord{};
    // Building comes with a hint of how to answer.
    bool buildHint = false;
};

// The choices along the top.
struct ChoicesShown {
    Exercise exercise = Exercise::HearAndName;
    Level level = Level::MajorAndMinor;
    RootRange roots = RootRange::Natural;
    Positions positions = Positions::RootPosition;
    bool enabled = true;          // all but a test's
    bool positionsEnabled = true; // "Name the Inversion" asks every inversion
    bool hearingOffered = true;   // "Hear and Name" needs sound
    bool reviewing = false;       // today's review, whatever exercise its question is in
};

// What today's review has in store, for the learner to plan a sitting by: the chords due,
// or when the next falls due; the weak spots and new chords asked after them are extras.
struct ReviewShown {
    // The chords due today still to ask, the one asked now among them.
    std::size_t dueLeft = 0;
    // Whether the review has asked anything yet: an empty review had nothing to ask.
    bool asked = false;
    bool over = false;
    // The next day a chord falls due, after today.
    std::optional<std::chrono::local_days> nextDue;
    bool operator==(const ReviewShown&) const = default;
};

// What the record says today's review is to ask: the due chords, the weak spots and the
// new chords in that order, how many are due, and when the next falls due after today.
struct ReviewPlan {
    std::vector<ReviewQuestion> questions;
    std::optional<std::chrono::local_days> nextDue;
};

// The staff's chord (none: its placeholder), the keys marked and the keys compared with
// them.
struct DrawingsShown {
    std::optional<SpelledChord> staff{};
    NotationMarks marks{};
    // A wrong answer's keys, as built or as the chord named is voiced.
    KeySet compared{};
    // The keys marked one by one on the keys built on: those built while building, the
    // chord from its bass up where it is shown.
    KeySet keys{};
};

struct AnswersShown {
    bool kindsShown = false;
    bool rootsShown = false;
    bool inversionsShown = false;
    // The level's kinds, grouped by family, in the order they are laid out and numbered.
    std::vector<ChordKind> kinds;
    // The inversions the question's kind has.
    std::array<bool, kAllInversions.size()> inversionsOffered{};
    bool enabled = false;
    // The answer chosen, shown until the next question.
    std::optional<ChordKind> chosenKind;
    std::optional<PitchClass> chosenRoot;
    std::optional<Inversion> chosenInversion;
    bool checkShown = false;
    bool checkEnabled = false;
};

struct SoundButtonsShown {
    bool playAgain = false;
    bool playNotes = false;
    bool playAnswer = false;
};

// A chord to be heard. Each request has a new serial number, so that it is heard once.
struct PlayRequest {
    int serial = 0;
    Chord chord{};
    bool noteByNote = false;
};

// Where the learner's attention goes: a new question puts the focus where its answer
// starts, and what has just been judged or summed up is said. Each has a new serial number.
enum class Attention : std::uint8_t {
    None,
    PlayAgain,      // a question heard
    FirstInversion, // a question of inversions
    FirstRoot,      // a chord to read
    Keyboard,       // a chord to build
    Result,         // said: keys that answered nothing
    Next,           // a judgement: said with the button that asks the next question
    Summary,        // said: the test's summary
    ReviewOver,     // said: today's review has nothing more to ask
};
struct AttentionRequest {
    int serial = 0;
    Attention target = Attention::None;
};

// What an answer taken in a test is acknowledged as: the kind heard, the inversion named,
// or else the answer itself.
using TakenAnswer = std::variant<ChordKind, Inversion, Judgement>;

// The words under the verdict: at most one of these.
struct ResultShown {
    std::optional<Judgement> judgement{}; // of `asked`
    Question asked{};
    std::optional<TakenAnswer> taken{};      // in a test
    std::optional<KeySet> keysMadeNoChord{}; // keys played that answered nothing
    bool testStopped = false;                // a test stopped, none of its answers counted
};

// The statistics of the exercise practised at the level chosen, and which of their rows
// and columns show.
struct StatisticsShown {
    Exercise exercise = Exercise::HearAndName;
    Level level = Level::MajorAndMinor;
    Figures figures;     // of the exercise at the level
    Tally exerciseTotal; // of the exercise at every level
    Tally all;
    // The level's kinds: the rows of the tables by kind.
    std::vector<ChordKind> kinds;
    // The columns of what each kind was taken for, as Figures numbers them: the level's
    // kinds, then a wrong root where roots are answered, then no chord where keys are.
    std::vector<std::size_t> answerColumns;
    // The level's most frequent mistakes, the most frequent first.
    std::vector<FrequentConfusion> frequent;
    bool inversionTable = false;
    bool inversionsNamed = false; // the columns of what each inversion was named as
    bool confusions = true;       // what each kind was taken for
};

// What Enter does when no button has the focus.
enum class EnterPresses : std::uint8_t { Nothing, Next, Check };

// Everything the practice window shows.
struct PracticeDisplay {
    ChoicesShown choices;
    // Why sound is off, for the notice and for "Hear and Name"; none while it is on or not
    // yet known.
    std::optional<std::string> soundOff;
    Prompt prompt;
    std::optional<int> testQuestion; // its number, while a test is under way
    DrawingsShown drawings;
    SoundButtonsShown soundButtons;
    AnswersShown answers;
    bool startTestShown = true;
    bool stopTestShown = false;
    bool nextEnabled = false;
    EnterPresses enter = EnterPresses::Nothing;
    std::optional<bool> verdict; // right or not, while a judgement is shown
    ResultShown result;
    // The last test's summary, kept until the next test or another exercise.
    std::optional<TestSummary> summary;
    StatisticsShown statistics;
    // While today's review is chosen.
    std::optional<ReviewShown> review;
    PlayRequest play;
    AttentionRequest attention;
};

// A practice session as the practice window shows it, with no user interface. Each action
// of the learner's changes the session and computes the display again.
//
// - A new question is heard at once in "Hear and Name" and "Name the Inversion", once the
//   window has been opened; the first is heard as the window opens, in "Hear and Name".
// - A judgement, when it is first shown, is heard with the question's chord and said.
// - A test's summary is said when it is first shown; a test stopped is said to have counted
//   nothing, until the next action.
// - Without sound at the start, the session starts in "Read and Name"; "Hear and Name" is
//   offered only while sound is on or not yet known, or while it is the exercise practised
//   when the sound went. Sound not yet known is taken for sound that works, until it is
//   found not to: then a session that hears and names moves to "Read and Name", once. Sound that
//   comes or goes later changes no choice of the learner's.
class PracticeScreen {
  public:
    PracticeScreen(std::uint32_t seed, const SoundState& sound);

    [[nodiscard]] const Practice& session() const { return practice_; }
    [[nodiscard]] const PracticeDisplay& display() const { return display_; }

    void chooseExercise(Exercise exercise);
    void chooseLevel(Level level);
    void chooseRoots(RootRange roots);
    void choosePositions(Positions positions);
    void answerKind(ChordKind kind);
    void answerRoot(PitchClass root);
    void answerInversion(Inversion inversion);
    void toggleKey(int key);
    void check();
    void next();
    void startTest();
    void stopTest();
    // Today's review starts afresh with these questions, or goes on with a new plan after
    // another level, range or learner is chosen.
    void review(ReviewPlan plan);
    // The day the next chord falls due, as the answers of the review have moved it.
    void setNextReview(std::optional<std::chrono::local_days> day);
    // Keys that form no chord, where a chord is asked, are said to.
    KeysAnswer answerWithKeys(const KeySet& played);

    // "Play Again" and "Play Notes One by One", and "Play Your Answer".
    void playQuestion(bool noteByNote);
    void playAnswer();
    // A missed chord chosen from a test's summary, while the test is just over, is shown and
    // heard until the next action.
    void chooseMissed(int row);

    void setSound(const SoundState& sound);
    // The window was shown or hidden; new questions are heard only while it is shown.
    void setVisible(bool visible);

  private:
    template <typename Action> void act(Action action) {
        missedShown_.reset();
        testStopped_ = false;
        action(practice_);
        show();
    }
    void show();
    void showChoices();
    void showPrompt();
    void showDrawings();
    void showAnswers();
    void showSoundButtons();
    void showResult();
    void showStatistics();
    void showReview();
    void takeNotice();
    void startQuestion();
    void request(const Chord& chord, bool noteByNote = false);
    void attend(Attention target);

    Practice practice_;
    PracticeDisplay display_;
    std::optional<int> missedShown_;
    std::optional<KeySet> keysMadeNoChord_;
    bool testStopped_ = false;
    bool visible_ = false;
    bool opened_ = false;
    bool soundKnown_ = false;
    // What has been heard and said already: the number of the question shown, whether its
    // judgement was, whether a test's summary was.
    int questionShown_ = 0;
    bool judgementShown_ = false;
    bool summaryShown_ = false;
    std::optional<std::chrono::local_days> nextDue_;
    int reviewStartedAt_ = 0; // questionsAsked() when the review's plan came
};

} // namespace tonalith::practice
