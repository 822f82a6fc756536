#pragma once

#include "app/sound/ChordPlayer.h"
#include "app/windows/AnswerRecorder.h"
#include "app/windows/PracticeWindowLayout.h"
#include "app/windows/PracticeWords.h"
#include "notation/NoteNamer.h"
#include "practice/PracticeDisplay.h"
#include "review/TodaysReview.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <random>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace tonalith {

class AnswerPad;
class AnswerRecorder;
class KeyPracticePage;
class ChordPlayer;
class KeyboardView;
class KeyRouter;
class RecordKeeper;
class StaffView;
class StatisticsView;

// The practice window: it hands the learner's answers to a practice session and shows
// what the session's screen says. It plays through the main window's piano and names notes
// in the main window's tradition; it always spells chords as in music theory, whatever the
// main window's spelling, and changes nothing of the main window.
class PracticeWindow : public QWidget {
    Q_OBJECT

  public:
    // `naming` says in which tradition the main window names notes at the moment. Given
    // `keys`, the window takes the keys played while it is shown; given `record`, it opens
    // the practice record and keeps every answer judged in it.
    PracticeWindow(ChordPlayer* player, std::function<NoteNaming()> naming, std::uint32_t seed,
                   KeyRouter* keys = nullptr, RecordKeeper* record = nullptr);

    // The main window's naming changed: every note and chord shown is named again at once,
    // with nothing judged again or played.
    void nameNotes();

    // Keys played on an instrument and all let go answer the question waiting, as the
    // session takes them; keys that form no chord are said to, and answer nothing.
    void answerWithKeys(const KeySet& played);

    [[nodiscard]] const practice::Practice& session() const { return screen_.session(); }
    // The exercises in a key, after the chord exercises in the exercise choice, have a page
    // of their own.
    [[nodiscard]] const KeyPracticePage* keyPractice() const { return keyPage_; }

  signals:
    // The window asks for a chord to be played; its player is connected to this.
    void playRequested(const tonalith::sound::Performance& performance);

  protected:
    // The question waiting when the window first opens is heard then, not while it is made.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void buildControls();
    void buildVerdictIcon();
    void arrangeParts();
    void orderTabs();
    [[nodiscard]] QScrollArea* scrolling(QWidget* part, const char* name, const QString& spoken);
    void fillChoices();
    void showRecordParts();
    void connectControls();
    void connectChoices();
    void connectPages();
    void connectActions();
    void connectProgress();
    void openProgress();
    void setShortcutTips();
    void sizeAtFirst();

    template <typename Action> void handle(Action action) {
        action(screen_);
        recordJudged();
        showDisplay();
        tellNextReview();
    }
    // An answer just judged is kept before anything of its verdict is shown.
    void recordJudged();
    [[nodiscard]] bool reviewOffered() const;
    // Today's review, planned afresh from the record for the choices and the learner.
    void planReview();
    void replanWhileReviewing();
    // Once nothing due is left today, when the next falls due after today's answers: read
    // from the record after the verdict is shown, which it does not hold up.
    void tellNextReview();
    [[nodiscard]] std::optional<review::TodaysReview> todaysReview() const;
    void connectRecord();
    // Shows the display as it stands; what it asks to be heard or to take the focus is
    // heard and takes it once.
    void showDisplay();
    void showChoices(const practice::ChoicesShown& choices);
    void showPrompt(const practice::PracticeDisplay& shown);
    void showDrawings(const practice::DrawingsShown& drawings);
    void showActions(const practice::PracticeDisplay& shown);
    void showResult(const practice::PracticeDisplay& shown);
    void writeVerdict(std::optional<bool> right);
    void writeTestSummary(const practice::TestSummary& summary);
    void hear(const practice::PlayRequest& request);
    void attend(const practice::AttentionRequest& request);
    void startQuestion(QWidget* start);
    void announce(QWidget* words);
    // What the player now knows of the sound goes to the session, which may change what
    // is practised.
    void takeSound();
    void leadToNext();
    void showSoundStatus();
    void pressEnter();
    void chooseExerciseAt(std::size_t index);
    void showKeyExercises(bool inKey);

    template <typename Widget = QWidget>
    [[nodiscard]] Widget* control(practice_window::PracticeRole role) const {
        return controls_->get<Widget>(role);
    }

    practice::PracticeScreen screen_;
    ChordPlayer* player_;
    RecordKeeper* record_;
    AnswerRecorder* recorder_ = nullptr;
    QuestionClock clock_;
    int answersRecorded_ = 0;
    int nextReviewTold_ = -1; // the answers judged when the next review's day was told
    std::mt19937 reviewSeeds_;
    std::function<NoteNaming()> naming_;
    PracticeWords words_;
    std::optional<ControlSet> controls_;
    AnswerPad* answers_ = nullptr;
    StatisticsView* statistics_ = nullptr;
    QLabel* verdictIcon_ = nullptr;
    QScrollArea* lower_ = nullptr;
    QScrollArea* statisticsPart_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    StaffView* staff_ = nullptr;
    KeyboardView* keyboard_ = nullptr;
    KeyPracticePage* keyPage_ = nullptr;
    QPointer<QWidget> progress_;
    bool inKey_ = false;
    // The serial numbers of the last chord heard and of the last call on the attention.
    int played_ = 0;
    int attended_ = 0;
};

} // namespace tonalith
