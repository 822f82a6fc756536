#pragma once

#include "chords/ChordExplorer.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tonalith {

class DrawingSummary;
class KeyCombo;

// The main window: it lays out the controls, hands every event to the core's handler and
// then shows what the core says.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);

    const ChordExplorer& chords() const { return chords_; }

  protected:
    // A double-click on the window's own surface or its drawings, not on a control, shows
    // the picture window.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Closing never is cancelled: the window goes and the farewell window ends the program.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildRootButtons();
    void buildChordOptions();
    void buildChordCaptions();
    void buildNotePanel();
    void buildKeyboard();
    void buildStaff();
    void buildLegends();
    void buildTransposePanel();
    void buildWindowButtons();
    void setFocusOrder();
    void connectSeventhOption(QRadioButton* button, SeventhOption option);
    void connectKeyList(KeyCombo* combo, KeySide side);

    // Hands a user's action to the chords, then shows the result.
    template <typename Action> void handle(Action action) {
        action(chords_);
        showChords();
    }
    void showChords();
    void applyWidth(WindowWidth width);
    void showPictureWindow();
    void showAboutWindow();

    ChordExplorer chords_;
    std::array<QPushButton*, 12> rootButtons_{};
    std::array<QWidget*, kMarkCount> marks_{};
    std::uint32_t shownMarks_ = ~0U; // none shown yet: the first showing sets them all
    std::vector<QWidget*> focusOrder_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label6_ = nullptr;
    QCheckBox* minor_ = nullptr;
    QCheckBox* enable7_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QRadioButton* seventh_ = nullptr;
    QRadioButton* maj7_ = nullptr;
    KeyCombo* combo1_ = nullptr;
    KeyCombo* combo2_ = nullptr;
    QPushButton* command1_ = nullptr;
    DrawingSummary* keyboard_ = nullptr;
    DrawingSummary* staff_ = nullptr;
    QPointer<QWidget> pictureWindow_;
    QPointer<QWidget> aboutWindow_;
};

} // namespace tonalith
