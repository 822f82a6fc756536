#pragma once

// What the practice window shows of a session in a key, as one value computed after every
// action, and the screen that computes it, as PracticeDisplay does for the chord exercises:
// every rule of what is shown, heard and focused when is here.

#include "notation/GrandStaff.h"
#include "notation/Voicing.h"
#include "practice/KeyPractice.h"
#include "practice/PracticeDisplay.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tonalith::practice {

// Without sound a cadence and a progression are read on the staff too.
enum class KeyPrompt : std::uint8_t {
    HearDegree,
    ReadDegree,
    HearCadence,
    ReadCadence,
    HearProgression,
    ReadProgression,
    TestOver,
};

struct KeyChoicesShown {
    KeyExercise exercise = KeyExercise::NameTheDegree;
    KeyLevel level = KeyLevel::PrimaryTriads;
    KeyRange range = KeyRange::OneKey;
    Key key;
    bool reading = false;
    bool enabled = true;        // all but a test's
    bool keyEnabled = true;     // the key is chosen for "One key" only
    bool readingOffered = true; // a degree is heard only while there is sound
};

struct KeyAnswersShown {
    bool numeralsShown = false;
    bool cadencesShown = false;
    bool enabled = false;
    // The numerals the level asks in the question's key, in the order they are laid out.
    std::vector<ChordInKey> numerals;
    // The progression's answers one after another: those named, and the place answered next.
    std::vector<RomanNumeral> named;
    std::optional<std::size_t> current;
};

// Chords to be heard one after another, the key first set. Each request has a new serial
// number, so that it is heard once.
struct KeyPlayRequest {
    int serial = 0;
    std::vector<ChordPitches> chords;
};

enum class KeyAttention : std::uint8_t {
    None,
    PlayAgain,
    FirstNumeral,
    FirstCadence,
    Next,
    Summary
};
struct KeyAttentionRequest {
    int serial = 0;
    KeyAttention target = KeyAttention::None;
};

struct KeyStatisticsShown {
    KeyExercise exercise = KeyExercise::NameTheDegree;
    KeyLevel level = KeyLevel::PrimaryTriads;
    KeyFigures figures;  // of the exercise at the level
    Tally exerciseTotal; // of the exercise at every level
    // The rows and columns of the table of numerals: those asked so far at the level.
    std::vector<RomanNumeral> numerals;
    // The columns of what each numeral was taken for: those asked or named.
    std::vector<RomanNumeral> answerColumns;
    // The level's most frequent mistakes, the most frequent first; none for cadences.
    std::vector<NumeralMistake> frequent;
    bool cadenceTable = false;
};

struct KeyPracticeDisplay {
    KeyChoicesShown choices;
    KeyPrompt prompt = KeyPrompt::HearDegree;
    std::optional<int> testQuestion; // its number, while a test is under way
    // The key of the question, and its chords in four parts engraved on the grand staff
    // where they are read or once they are judged.
    Key key;
    std::optional<GrandStaffDisplay> staff;
    KeyAnswersShown answers;
    bool playAgainShown = false;
    bool startTestShown = true;
    bool stopTestShown = false;
    bool nextEnabled = false;
    std::optional<bool> verdict; // right or not, while a judgement is shown
    // The question judged and its judgement, while it is shown.
    std::optional<KeyTestAnswer> judged;
    std::optional<KeyTestSummary> summary;
    KeyStatisticsShown statistics;
    KeyPlayRequest play;
    KeyAttentionRequest attention;
};

// A session in a key as the practice window shows it.
//
// - A new question is heard at once, the key set first, while the window is shown and sound
//   is on or not yet known, unless a degree is read; a judgement is heard with the chords
//   asked.
// - Without sound a degree is read, and a cadence or a progression is read on the staff too.
// - The staff shows the chords asked where they are read, and every question once judged.
class KeyPracticeScreen {
  public:
    KeyPracticeScreen(std::uint32_t seed, const SoundState& sound);

    [[nodiscard]] const KeyPractice& session() const { return practice_; }
    [[nodiscard]] const KeyPracticeDisplay& display() const { return display_; }

    void chooseExercise(KeyExercise exercise);
    void chooseLevel(KeyLevel level);
    void chooseRange(KeyRange range);
    void chooseKey(const Key& key);
    void chooseReading(bool reading);
    void answerNumeral(const RomanNumeral& numeral);
    void answerCadence(ProgressionKind cadence);
    KeysAnswer answerWithKeys(const KeySet& played);
    void next();
    void startTest();
    void stopTest();
    void playAgain();

    void setSound(const SoundState& sound);
    void setVisible(bool visible);

  private:
    template <typename Action> void act(Action action) {
        action(practice_);
        show();
    }
    void show();
    void showChoices();
    void showQuestion();
    void showAnswers();
    void showStatistics();
    void takeNotice();
    [[nodiscard]] bool hearing() const;
    void request(bool withSetting);
    void attend(KeyAttention target);

    KeyPractice practice_;
    KeyPracticeDisplay display_;
    std::optional<KeyQuestionParts> parts_;
    bool sound_ = true;
    bool visible_ = false;
    int questionShown_ = 0;
    bool judgementShown_ = false;
    bool summaryShown_ = false;
};

} // namespace tonalith::practice
