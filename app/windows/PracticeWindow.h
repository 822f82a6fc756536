#pragma once

#include "app/sound/ChordPlayer.h"
#include "app/windows/PracticeWindowLayout.h"
#include "notation/NoteNamer.h"
#include "practice/Practice.h"
#include "transpose/KeyList.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace tonalith {

class ChordPlayer;
class KeyboardView;
class StaffView;

// The practice window: it hands the learner's answers to a practice session and shows
// what the session says. It plays through the main window's piano and names notes in the
// main window's tradition; it always spells chords as in music theory, whatever the main
// window's spelling, and changes nothing of the main window.
class PracticeWindow : public QWidget {
    Q_OBJECT

  public:
    // `naming` says in which tradition the main window names notes at the moment.
    PracticeWindow(ChordPlayer* player, std::function<NoteNaming()> naming, std::uint32_t seed);

    // The main window's naming changed: every note and chord shown is named again at once,
    // with nothing judged again or played.
    void nameNotes();

    // Keys played on an instrument and all let go answer the question waiting, as the
    // session takes them; keys that form no chord are said to, and answer nothing.
    void answerWithKeys(const KeySet& played);

    [[nodiscard]] const practice::Practice& session() const { return practice_; }

  signals:
    // The window asks for a chord to be played; its player is connected to this.
    void playRequested(const tonalith::sound::Performance& performance);

  protected:
    // The question waiting when the window first opens is heard then, not while it is made.
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void buildAnswerButtons();
    void buildVerdictIcon();
    void arrangeParts();
    void fillChoices();
    void connectControls();
    void connectChoices();
    void connectActions();
    void setShortcutTips();
    void sizeAtFirst();

    template <typename Action> void handle(Action action) {
        action(practice_);
        showSession();
    }
    // Shows the session as it stands; what has just happened is also heard and takes the
    // focus: a new question, a judgement, a test's end.
    void showSession();
    void showQuestion();
    void startQuestion();
    void announce(QWidget* words);
    void writeJudgement();
    void writeTestAnswer();
    void writeVerdict(std::optional<bool> right);
    void writeTestSummary();
    void showAnswerButtons();
    void showKindButtons();
    void showInversionButtons();
    [[nodiscard]] std::vector<QPushButton*> answerButtonsShown() const;
    void showSoundButtons();
    void showStatistics();
    void showKindFigures(const practice::Figures& figures, std::size_t row);
    void showInversionFigures(const practice::Figures& figures, std::size_t row);
    void showTableParts(const practice::Figures& figures);
    void showSoundStatus();
    void showMissedChord(int row);
    void showChord(const practice::Question& question, PitchClassSet compared);
    void play(const Chord& chord, int stepMilliseconds = 0);
    void playQuestion(int stepMilliseconds);
    void playAnswer();
    void pressEnter();
    [[nodiscard]] bool soundIsOn() const;
    [[nodiscard]] QString nameOf(const Chord& chord) const;
    [[nodiscard]] QString notesOf(const Chord& chord) const;
    [[nodiscard]] QString answerOf(const practice::Judgement& judgement) const;

    template <typename Widget = QWidget>
    [[nodiscard]] Widget* control(practice_window::PracticeRole role) const {
        return qobject_cast<Widget*>(controls_.value(role));
    }

    practice::Practice practice_;
    ChordPlayer* player_;
    std::function<NoteNaming()> naming_;
    QHash<practice_window::PracticeRole, QWidget*> controls_;
    std::array<QPushButton*, practice::kKindCount> kindButtons_{}; // in the order of kinds
    std::array<QPushButton*, practice::kAllInversions.size()> inversionButtons_{};
    std::vector<ChordKind> kindsShown_; // the level whose kinds the buttons are laid out for
    std::array<QPushButton*, kKeyCount> rootButtons_{}; // in the key lists' order, from A
    bool opened_ = false;
    QWidget* kindRow_ = nullptr;
    QWidget* inversionRow_ = nullptr;
    QWidget* rootGrid_ = nullptr;
    QLabel* verdictIcon_ = nullptr;
    QScrollArea* lower_ = nullptr;
    StaffView* staff_ = nullptr;
    KeyboardView* keyboard_ = nullptr;
    // What has been heard and focused already: the session's number of the question on
    // screen, whether its judgement was announced, whether a test's summary was.
    int questionShown_ = 0;
    bool judgementShown_ = false;
    bool summaryShown_ = false;
};

} // namespace tonalith
