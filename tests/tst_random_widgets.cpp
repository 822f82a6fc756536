// Random clicks and key presses on the real widgets, offscreen: after each one, every
// widget shows exactly what the core holds. Replayable from the printed seed (RandomRun.h).
// Chords are played as they change and from the menu; with an audio server the sound ends
// the run working, without one it ends off for want of an output
// (TONALITH_TEST_SOUND_PROBLEM says which problem, empty for none).

#include "app/controls/QtString.h"
#include "app/controls/Twips.h"
#include "app/drawings/DrawingLayout.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "tests/RandomRun.h"
#include "tests/WidgetTestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <random>

using namespace tonalith;

namespace {

// Object names of the root buttons in the order of keyAt(): mismatch() pairs entry i with
// keyAt(i), so the order matters.
const char* const kRootNames[12] = {"A",   "ABb", "B", "C",   "CDb", "D",
                                    "DEb", "E",   "F", "FGb", "G",   "GAb"};

} // namespace

class RandomWidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { test::quietOffscreenPlugin(); }
    void everyWidgetShowsTheCore();
    // Runs after each test function, when the main window, a local of the test, has already been
    // destroyed; a window still there then is one left behind.
    void cleanup() { QCOMPARE(test::windowsLeftOver(), QStringList()); }

  private:
    QString act(std::mt19937& random);
    QString playSomehow(int way);
    void pickFromList(QComboBox* combo, int rows, bool confirm);
    [[nodiscard]] QString mismatch() const;

    // Not owned: points to the local window of everyWidgetShowsTheCore() and is valid only while
    // that test runs. The helpers need it set first.
    MainWindow* window = nullptr;
    test::WindowDriver ui;
};

// F4 opens the list, and the keys after that go to the popup's view, not to the combo box. Return
// takes the row reached, Escape leaves without choosing.
void RandomWidgetsTest::pickFromList(QComboBox* combo, int rows, bool confirm) {
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    for (int row = 0; row < rows; ++row) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    QTest::keyClick(list, confirm ? Qt::Key_Return : Qt::Key_Escape);
}

// Does one random thing a user could do and says what it was.
QString RandomWidgetsTest::act(std::mt19937& random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // The ranges below are weights out of 200: 70 for a root button, 50 for an option, 40 for an
    // opened list, down to 1 for an access key.
    const int choice = pick(200);
    if (choice < 70) {
        const char* root = kRootNames[pick(12)];
        QTest::mouseClick(ui.find(root), Qt::LeftButton);
        return QString("click %1").arg(root);
    }
    if (choice < 120) {
        const char* option = std::array{"Minor", "Enable7", "Seventh", "Maj7"}[pick(4)];
        // The step still counts as an event, and the widgets are compared after it all the same.
        if (!ui.find(option)->isVisible()) {
            return QString("%1 is hidden").arg(option);
        }
        // Near the left edge, where the box or circle is drawn: the middle of a wide check box or
        // radio button can lie beyond its text, where a click does nothing.
        QTest::mouseClick(ui.find(option), Qt::LeftButton, {},
                          QPoint(6, ui.find(option)->height() / 2));
        return QString("click %1").arg(option);
    }
    if (choice < 160) {
        auto* combo = ui.find<QComboBox>(pick(2) == 0 ? "Combo1" : "Combo2");
        const int rows = pick(13);
        const bool confirm = pick(5) != 0;
        pickFromList(combo, rows, confirm);
        return QString("%1: open, %2 down, %3")
            .arg(combo->objectName())
            .arg(rows)
            .arg(confirm ? "Return" : "Escape");
    }
    if (choice < 175) {
        auto* combo = ui.find<QComboBox>(pick(2) == 0 ? "Combo1" : "Combo2");
        const Qt::Key key = pick(2) == 0 ? Qt::Key_Up : Qt::Key_Down;
        QTest::keyClick(combo, key);
        return QString("%1: arrow key on the closed list").arg(combo->objectName());
    }
    if (choice < 190) {
        QTest::mouseClick(ui.find("Command1"), Qt::LeftButton);
        return "click Command1";
    }
    // The focus widget may be null, and a key click needs a target, so the window stands in.
    if (choice < 193) {
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : window,
                        Qt::Key_Tab);
        return "Tab";
    }
    if (choice < 197) {
        return playSomehow(pick(4));
    }
    if (choice < 199) {
        QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
        return "Ctrl+M";
    }
    // Access keys answer about 100 ms late, so they are rarer.
    const Qt::Key key = pick(2) == 0 ? Qt::Key_E : Qt::Key_H;
    QTest::keyClick(window, key, Qt::AltModifier);
    // Longer than the delay, so the button's click takes effect within this step and not in a
    // later one, whose report would then name the wrong action.
    QTest::qWait(130);
    return QString("Alt+%1").arg(key == Qt::Key_E ? 'E' : 'H');
}

// Starts a sound by one of four routes and does not wait for it, so later steps may run while it
// plays.
QString RandomWidgetsTest::playSomehow(int way) {
    switch (way) {
    case 0:
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        return "Ctrl+P";
    case 1:
        // The key's rectangle only serves to find the widget under its centre. No point is passed
        // to the click, so it lands in the middle of that widget.
        QTest::mouseClick(window->childAt(twipsRect(keyboard::kKeys[0].rect).center()),
                          Qt::LeftButton);
        return "click the keyboard";
    case 2:
        ui.find<QAction>("PlayNotes")->trigger();
        return "Play Notes One by One";
    default:
        ui.find<QAction>("PlayTransposed")->trigger();
        return "Play Transposed Chord";
    }
}

// Returns the first difference between the widgets and the core, or an empty string. It only
// reads, so it can run after every step without disturbing the sequence.
QString RandomWidgetsTest::mismatch() const {
    const ChordExplorer& core = window->chords();
    const ChordDisplay& c = core.display();
    const std::pair<const char*, const std::string*> captions[] = {{"Label1", &c.chordNotes},
                                                                   {"Label2", &c.chordName},
                                                                   {"Label5", &c.transposedName},
                                                                   {"Label6", &c.transposedNotes}};
    for (const auto& [name, text] : captions) {
        if (ui.find<QLabel>(name)->text() != qs(*text)) {
            return QString("%1 shows %2, the core %3")
                .arg(name, ui.find<QLabel>(name)->text(), qs(*text));
        }
    }
    for (int i = 0; i < kMarkCount; ++i) {
        const auto mark = static_cast<Mark>(i);
        if (ui.drawnShown(markObjectName(mark)) != c.marks.isVisible(mark)) {
            return QString("%1 visibility differs").arg(markObjectName(mark).data());
        }
    }
    // In the order of the chord's degrees, since the index also selects the note in spelledChord.
    // A degree without a note must have its head hidden.
    const std::array<const char*, kMaxChordTones> stackedHeads = {"TheoryRoot", "TheoryThird",
                                                                  "TheoryFifth", "TheorySeventh"};
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        if (ui.drawnShown(stackedHeads.at(degree)) != c.spelledChord.notes.at(degree).has_value()) {
            return QString("%1 visibility differs").arg(stackedHeads.at(degree));
        }
    }
    // Goes through all twelve buttons, so a button left pressed after another root was chosen is
    // caught too.
    for (int i = 0; i < 12; ++i) {
        const bool chosen = c.chosenRoot == keyAt(i);
        if (ui.find<QPushButton>(kRootNames[i])->isChecked() != chosen) {
            return QString("root button %1 pressed state differs").arg(kRootNames[i]);
        }
    }
    if (ui.find("Frame2")->isVisible() != c.seventhChoiceShown ||
        ui.find<QCheckBox>("Minor")->isChecked() != core.chord().minor ||
        ui.find<QCheckBox>("Enable7")->isChecked() != core.chord().seventhsEnabled) {
        return "an option differs";
    }
    // With no seventh chosen in the core, the radio buttons are not compared at all.
    if (c.seventh != SeventhOption::None && ui.find<QRadioButton>("Seventh")->isChecked() !=
                                                (c.seventh == SeventhOption::MinorSeventh)) {
        return "the seventh option differs";
    }
    // An empty choice must agree as well: a combo box without a current item reports index -1.
    for (auto [name, list] : {std::pair{"Combo1", &c.fromKeys}, std::pair{"Combo2", &c.toKeys}}) {
        auto* combo = ui.find<QComboBox>(name);
        if (combo->count() != list->count() || combo->currentIndex() != list->selected()) {
            return QString("%1 differs").arg(name);
        }
    }
    if (ui.find<QPushButton>("Command1")->text() !=
        qs(c.panelWidened ? main_window::kHideTransposeCaption
                          : main_window::kEnableTransposeCaption)) {
        return "Command1's caption differs";
    }
    const bool wide = c.panelWidened;
    if ((window->width() > px(7530)) != wide) {
        return "the window's width differs";
    }
    return {};
}

void RandomWidgetsTest::everyWidgetShowsTheCore() {
    test::RandomRun run(5000);
    MainWindow main;
    window = &main;
    ui.drive(window);
    main.show();
    main.activateWindow();
    // Shortcuts, access keys and the focus widget depend on an active window, so no event is sent
    // before this.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Attached before the first event, so that status changes during the whole run are counted for
    // the last check.
    QSignalSpy status(main.player(), &ChordPlayer::statusChanged);
    for (unsigned long n = 0; n < run.events; ++n) {
        run.happened(act(run.random));
        // Delivers what the action has queued, so that the comparison sees the widgets after their
        // updates.
        QCoreApplication::processEvents();
        const QString problem = mismatch();
        if (!problem.isEmpty()) {
            QFAIL(qPrintable(run.failure(n, problem)));
        }
    }
    main.player()->play({.pitches = {{60, 64, 67}, 3}});
    // A variable that is set but empty differs from one that is not set: empty expects no problem,
    // unset expects the missing output.
    const QString expected = qEnvironmentVariableIsSet("TONALITH_TEST_SOUND_PROBLEM")
                                 ? qEnvironmentVariable("TONALITH_TEST_SOUND_PROBLEM")
                                 : QStringLiteral("no audio output was found");
    // Retries for a while, because the player may report its problem only after play() has
    // returned.
    QTRY_COMPARE(main.player()->problem(), expected);
    // When a problem is expected, at least one status change must have announced it; with none
    // expected, the signal is not required.
    QVERIFY(expected.isEmpty() || !status.isEmpty());
}

QTEST_MAIN(RandomWidgetsTest)
#include "tst_random_widgets.moc"
