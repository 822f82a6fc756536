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

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tonalith {

class ChordPlayer;

// How chords are named: spelled as in music theory or not, and in which tradition.
struct ChordNaming {
    bool theorySpelling = false;
    NoteNaming notes = NoteNaming::English;
};
class KeyboardView;
class StaffView;

// The practice window: it hands the learner's answers to a practice session and shows
// what the session says. It plays through the main window's piano and writes chords in
// the main window's current spelling, and changes nothing of the main window.
class PracticeWindow : public QWidget {
    Q_OBJECT

  public:
    // `naming` says how the main window names chords at the moment.
    PracticeWindow(ChordPlayer* player, std::function<ChordNaming()> naming, std::uint32_t seed);

    // The main window's naming changed: every note and chord shown is named again.
    void nameNotes();

    [[nodiscard]] const practice::Practice& session() const { return practice_; }

  signals:
    // The window asks for a chord to be played; its player is connected to this.
    void playRequested(const tonalith::sound::Performance& performance);

  protected:
    // The question waiting when the window first opens is heard then, not while it is made.
    void showEvent(QShowEvent* event) override;
    // Space plays the chord again while the focused control has no use for it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    void arrangeParts();
    void buildAnswerButtons();
    void fillChoices();
    void connectControls();
    void connectChoices();

    template <typename Action> void handle(Action action) {
        action(practice_);
        showSession();
    }
    void showSession();
    void showQuestion();
    void startQuestion();
    // The judgement is said, heard, and takes the focus; written alone, it is only said.
    void showJudgement();
    void writeJudgement();
    void showTestSummary();
    void showAnswerButtons();
    void showStatistics();
    void showSoundStatus();
    void showMissedChord(int row);
    void showChord(const practice::Question& question, PitchClassSet compared);
    void play(const practice::Question& question, int stepMilliseconds = 0);
    void playQuestion(int stepMilliseconds);
    void pressEnter();
    [[nodiscard]] bool soundIsOn() const;
    [[nodiscard]] QString nameOf(const practice::Question& question) const;
    [[nodiscard]] QString notesOf(const practice::Question& question) const;

    template <typename Widget = QWidget>
    [[nodiscard]] Widget* control(practice_window::PracticeRole role) const {
        return qobject_cast<Widget*>(controls_.value(role));
    }

    practice::Practice practice_;
    ChordPlayer* player_;
    std::function<ChordNaming()> naming_;
    QHash<practice_window::PracticeRole, QWidget*> controls_;
    std::array<QPushButton*, practice::kKindCount> kindButtons_{}; // in the order of kinds
    std::array<QPushButton*, kKeyCount> rootButtons_{}; // in the key lists' order, from A
    bool opened_ = false;
    QWidget* kindRow_ = nullptr;
    QWidget* rootGrid_ = nullptr;
    StaffView* staff_ = nullptr;
    KeyboardView* keyboard_ = nullptr;
    int questionShown_ = 0; // the session's number of the question on screen
};

} // namespace tonalith
