#pragma once

#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindowLayout.h"
#include "app/windows/NoteCaptions.h"
#include "chords/ChordExplorer.h"
#include "notation/HeldKeys.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tonalith {

class ChordMenu;
class ChordPlayer;
class ControlSet;
class KeyboardView;
class KeyCombo;
class KeyRouter;
class MidiKeyboard;
class KeyWindow;
class PracticeWindow;
class StaffView;

// The main window: it makes its controls from its layout table and lays its drawings and
// its context menu over them, hands every user action to the chord explorer and then shows
// what the explorer says; it opens the other windows.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    MainWindow(MainWindow&&) = delete;
    MainWindow& operator=(MainWindow&&) = delete;

    [[nodiscard]] const ChordExplorer& chords() const { return chords_; }
    [[nodiscard]] ChordPlayer* player() const { return player_; }
    [[nodiscard]] MidiKeyboard* midiKeyboard() const { return midi_; }

  signals:
    // The window asks for a chord to be played; its player is connected to this.
    void playRequested(const tonalith::sound::Performance& performance);

  protected:
    // A double-click on the window's own surface or its drawings, not on a control, shows
    // the picture window.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Closing never is cancelled: the window goes and the farewell window ends the program.
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Shift+F10 opens the context menu at the focused control.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void keepControls(const ControlSet& controls);
    void buildDrawings();
    void connectRootButtons();
    void connectChordOptions(const ControlSet& controls);
    void connectSeventhOption(QRadioButton* button, SeventhOption option);
    void connectTransposePanel(const ControlSet& controls);
    void connectKeyList(KeyCombo* list, KeySide side);
    void connectWindowButtons(const ControlSet& controls);
    void buildChordMenu();
    void connectMidiKeyboard();
    void soundKeysPlayed();
    void playKeyLive(const sound::LiveNote& note);
    void chooseChordHeld(const Chord& chord);
    void showKeysHeld(const KeySet& held);
    void showKindChoices(const ChordDisplay& shown);
    // Every note and chord on display is named again in this tradition.
    void nameNotes(NoteNaming naming);

    // Hands a user's action to the chords, then shows the result.
    template <typename Action> void handle(Action action) {
        action(chords_);
        showChords();
    }
    // The same for an action that changes the chord on display, which is then heard.
    template <typename Action> void changeChord(Action action) {
        handle(action);
        if (soundOnChange()) {
            playChord(0);
        }
    }
    [[nodiscard]] bool soundOnChange() const;
    void playChord(int stepMilliseconds);
    void playTransposedChord();
    void showChords();
    void showMarks(const ChordDisplay& shown);
    static void showCaption(QLabel* caption, const QString& text, const QFont& laidOut);
    void showKeyLists(const ChordDisplay& shown);
    void applyWidth(main_window::WindowWidth width);
    void showPictureWindow();
    void showAboutWindow();
    void showPracticeWindow();
    void showKeyWindow();

    ChordExplorer chords_;
    NoteCaptions noteCaptions_;
    NoteNaming keyListNaming_ = NoteNaming::English;
    std::array<QPushButton*, kKeyCount> rootButtons_{}; // in the key lists' order, from A
    QLabel* chordName_ = nullptr;
    QLabel* chordNotes_ = nullptr;
    QLabel* transposedName_ = nullptr;
    QLabel* transposedNotes_ = nullptr;
    QCheckBox* minor_ = nullptr;
    QCheckBox* sevenths_ = nullptr;
    QGroupBox* seventhChoice_ = nullptr;
    QRadioButton* seventh_ = nullptr;
    QRadioButton* majorSeventh_ = nullptr;
    KeyCombo* fromKeys_ = nullptr;
    KeyCombo* toKeys_ = nullptr;
    QPushButton* panelToggle_ = nullptr;
    std::array<QFont, 4> captionFonts_; // of the chord's and the transposed chord's captions
    KeyboardView* keyboard_ = nullptr;
    StaffView* staff_ = nullptr;
    ChordPlayer* player_ = nullptr;
    MidiKeyboard* midi_ = nullptr;
    KeyRouter* keys_ = nullptr;
    ChordMenu* chordMenu_ = nullptr;
    QPointer<QWidget> pictureWindow_;
    QPointer<QWidget> aboutWindow_;
    // Made when first opened; closing it hides it, so the run's statistics stay.
    QPointer<PracticeWindow> practiceWindow_;
    QPointer<KeyWindow> keyWindow_;
};

} // namespace tonalith
