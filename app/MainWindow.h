#pragma once

#include "chords/ChordExplorer.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tonalith {

class ControlSet;
class DrawingSummary;
class KeyCombo;

// The main window: it makes its controls from its layout table, hands every user action
// to the chord explorer and then shows what the explorer says.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);

    [[nodiscard]] const ChordExplorer& chords() const { return chords_; }

  protected:
    // A double-click on the window's own surface or its drawings, not on a control, shows
    // the picture window.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Closing never is cancelled: the window goes and the farewell window ends the program.
    void closeEvent(QCloseEvent* event) override;

  private:
    void keepControls(const ControlSet& controls);
    void buildKeyboard();
    void buildStaff();
    void connectRootButtons();
    void connectChordOptions(const ControlSet& controls);
    void connectSeventhOption(QRadioButton* button, SeventhOption option);
    void connectTransposePanel(const ControlSet& controls);
    void connectKeyList(KeyCombo* list, KeySide side);
    void connectWindowButtons(const ControlSet& controls);

    // Hands a user's action to the chords, then shows the result.
    template <typename Action> void handle(Action action) {
        action(chords_);
        showChords();
    }
    void showChords();
    void showMarks(const NotationMarks& marks);
    void showKeyLists(const ChordDisplay& shown);
    void applyWidth(WindowWidth width);
    void showPictureWindow();
    void showAboutWindow();

    ChordExplorer chords_;
    std::array<QPushButton*, kKeyEntries.size()> rootButtons_{}; // in the order of Root
    std::array<QWidget*, kMarkCount> marks_{};
    std::uint32_t shownMarks_ = ~0U; // none shown yet: the first showing sets them all
    QLabel* chordName_ = nullptr;
    QLabel* chordNotes_ = nullptr;
    QLabel* transposedName_ = nullptr;
    QLabel* transposedNotes_ = nullptr;
    QGroupBox* seventhChoice_ = nullptr;
    QRadioButton* seventh_ = nullptr;
    QRadioButton* majorSeventh_ = nullptr;
    KeyCombo* fromKeys_ = nullptr;
    KeyCombo* toKeys_ = nullptr;
    QPushButton* panelToggle_ = nullptr;
    DrawingSummary* keyboard_ = nullptr;
    DrawingSummary* staff_ = nullptr;
    QPointer<QWidget> pictureWindow_;
    QPointer<QWidget> aboutWindow_;
};

} // namespace tonalith
