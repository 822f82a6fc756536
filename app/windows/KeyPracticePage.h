#pragma once

#include "app/sound/ChordPlayer.h"
#include "app/windows/AnswerRecorder.h"
#include "app/windows/KeyPracticePageLayout.h"
#include "notation/NoteNamer.h"
#include "practice/KeyPracticeDisplay.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QTimer;

namespace tonalith {

class GrandStaffView;

// The practice window's page for the exercises in a key: it hands the learner's answers to
// a session in a key and shows what its screen says, names keys and chords in the main
// window's tradition, and plays the chords asked one after another.
class KeyPracticePage : public QWidget {
    Q_OBJECT

  public:
    // Given a recorder, every answer judged is kept in the practice record.
    KeyPracticePage(QWidget* parent, std::function<NoteNaming()> naming, std::uint32_t seed,
                    const practice::SoundState& sound, AnswerRecorder* recorder = nullptr);

    void chooseExercise(practice::KeyExercise exercise);
    void answerWithKeys(const KeySet& played);
    void setSound(const practice::SoundState& sound);
    void setShown(bool shown);
    // Every key and chord shown is named again in the main window's tradition.
    void nameNotes();
    // What Enter does where no button has the focus: ask the next question once judged.
    void pressEnter();

    [[nodiscard]] const practice::KeyPracticeScreen& screen() const { return screen_; }

  signals:
    void playRequested(const tonalith::sound::Performance& performance);

  private:
    void buildControls();
    void buildAnswerButtons();
    void arrangeParts();
    void fillChoices();
    void connectControls();
    void connectShortcuts();
    template <typename Action> void handle(Action action) {
        action(screen_);
        recordJudged();
        showDisplay();
    }
    // An answer just judged is kept before anything of its verdict is shown.
    void recordJudged();
    void showDisplay();
    void showChoices(const practice::KeyChoicesShown& choices);
    void showQuestion(const practice::KeyPracticeDisplay& shown);
    void showAnswers(const practice::KeyAnswersShown& answers);
    void showResult(const practice::KeyPracticeDisplay& shown);
    void showMissed(const practice::KeyPracticeDisplay& shown);
    void showStatistics(const practice::KeyStatisticsShown& statistics);
    void showFrequent(const practice::KeyStatisticsShown& statistics);
    void hear(const practice::KeyPlayRequest& request);
    void playNextChord();
    void attend(const practice::KeyAttentionRequest& request);
    void answerAt(std::size_t place);
    void answerNumeralButton(std::size_t index);
    [[nodiscard]] Inversion chosenFigure() const;
    [[nodiscard]] QString keyName(const Key& key) const;
    [[nodiscard]] QString chordWords(const std::vector<ChordInKey>& chords, const Key& key) const;
    // What was asked, and after a wrong answer what was answered.
    [[nodiscard]] QString answerWords(const practice::KeyTestAnswer& answer) const;

    template <typename Widget = QWidget>
    [[nodiscard]] Widget* control(key_practice_page::KeyPracticeRole role) const {
        return controls_->get<Widget>(role);
    }

    practice::KeyPracticeScreen screen_;
    std::function<NoteNaming()> naming_;
    std::optional<ControlSet> controls_;
    GrandStaffView* staff_ = nullptr;
    std::vector<QPushButton*> numeralButtons_;
    std::vector<RomanNumeral> buttonNumerals_; // in root position, as the buttons name them
    std::vector<QPushButton*> figureButtons_;
    std::vector<QPushButton*> cadenceButtons_;
    QWidget* numeralPad_ = nullptr;
    QWidget* figurePad_ = nullptr;
    QWidget* cadencePad_ = nullptr;
    QTimer* pace_ = nullptr;
    std::vector<ChordPitches> toPlay_;
    AnswerRecorder* recorder_;
    QuestionClock clock_;
    int answersRecorded_ = 0;
    int played_ = 0;
    int attended_ = 0;
};

} // namespace tonalith
