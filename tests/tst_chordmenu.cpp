// The window's context menu and the ways a chord is heard: the menu's items, how it opens,
// its shortcuts from every control, sound on each change of chord, the drawn keyboard, and
// the switch to the spelling of music theory.
// The piano has no SoundFont here, so nothing is heard: what the window asks to play is.

#include "app/controls/Twips.h"
#include "app/drawings/DrawingLayout.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace tonalith;

namespace {

QList<int> notesOf(const QVariantList& arguments) {
    const auto performance = arguments.at(0).value<sound::Performance>();
    QList<int> notes;
    for (int i = 0; i < performance.pitches.count; ++i) {
        notes << performance.pitches.notes.at(i);
    }
    return notes;
}

int stepOf(const QVariantList& arguments) {
    return arguments.at(0).value<sound::Performance>().stepMilliseconds;
}

} // namespace

class ChordMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensFromMouseAndKeyboard();
    void itemsFollowTheChord();
    void everyChangeOfChordIsHeard_data();
    void everyChangeOfChordIsHeard();
    void playItems();
    void shortcutsReachTheWindowFromEveryControl();
    void spellingSwitchInTheMenu();
    void clickOnTheKeyboardPlays();
    void saysWhySoundIsOff();

  private:
    [[nodiscard]] QAction* item(const char* name) const { return ui.find<QAction>(name); }
    [[nodiscard]] QMenu* menu() const { return ui.find<QMenu>("ChordMenu"); }
    QList<QVariantList> heardAfter(const std::function<void()>& action);

    std::unique_ptr<MainWindow> window;
    test::WindowDriver ui;
    std::unique_ptr<QSignalSpy> requests;
};

void ChordMenuTest::initTestCase() {
    test::quietOffscreenPlugin();
    qputenv("TONALITH_SOUNDFONT", "/nonexistent/piano.sf2");
}

void ChordMenuTest::init() {
    window = std::make_unique<MainWindow>();
    ui.drive(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    requests = std::make_unique<QSignalSpy>(window.get(), &MainWindow::playRequested);
}

void ChordMenuTest::cleanup() {
    requests.reset();
    window.reset();
}

QList<QVariantList> ChordMenuTest::heardAfter(const std::function<void()>& action) {
    requests->clear();
    action();
    return *requests;
}

// A right-click on the window's surface or on a control without a menu of its own, and
// Shift+F10 or the Menu key from a focused control, open the menu where they happened.
void ChordMenuTest::opensFromMouseAndKeyboard() {
    const auto opensAt = [this](QWidget* target, const QPoint& at, auto&& open) {
        open();
        const bool opened = QTest::qWaitFor([this] { return menu()->isVisible(); });
        const bool near = (menu()->pos() - target->mapToGlobal(at)).manhattanLength() < 3;
        menu()->close();
        return opened && near;
    };
    const QPoint surface(3, 3); // above the first frame
    QVERIFY(opensAt(window.get(), surface, [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, surface, window->mapToGlobal(surface));
        QApplication::sendEvent(window.get(), &event);
    }));
    auto* minor = ui.find<QCheckBox>("Minor");
    QVERIFY(opensAt(minor, QPoint(3, 3), [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                                minor->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(minor, &event);
    }));
    minor->setFocus();
    QVERIFY(opensAt(minor, minor->rect().center(),
                    [&] { QTest::keyClick(minor, Qt::Key_F10, Qt::ShiftModifier); }));
    // The desktop turns the Menu key into a keyboard context menu event for the focus.
    QVERIFY(opensAt(minor, minor->rect().center(), [&] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, minor->rect().center(),
                                minor->mapToGlobal(minor->rect().center()));
        QApplication::sendEvent(minor, &event);
    }));
}

void ChordMenuTest::itemsFollowTheChord() {
    QStringList texts;
    for (QAction* action : menu()->actions()) {
        if (action->isVisible()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
    }
    QCOMPARE(texts, (QStringList{"Play Chord", "Play Notes One by One", "Play Transposed Chord",
                                 "-", "Sound on Chord Change", "MIDI Input", "-", "Chord Kind",
                                 "Inversion", "-", "Spell as in Music Theory", "Note Names", "-",
                                 "Practice Chords…", "Chords in a Key…"}));
    QCOMPARE(item("PlayChord")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(item("SoundOnChange")->isCheckable() && item("SoundOnChange")->isChecked());
    QCOMPARE(item("TheorySpelling")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(item("TheorySpelling")->isCheckable() && !item("TheorySpelling")->isChecked());

    // Nothing to play before a root; nothing transposed until the panel names a chord.
    QVERIFY(!item("PlayChord")->isEnabled() && !item("PlayNotes")->isEnabled());
    QVERIFY(!item("PlayTransposed")->isEnabled());
    ui.click("G");
    QVERIFY(item("PlayChord")->isEnabled() && item("PlayNotes")->isEnabled());
    QVERIFY(!item("PlayTransposed")->isEnabled());
    ui.find<QAbstractButton>("Command1")->click();
    auto* from = ui.find<QComboBox>("Combo1");
    auto* to = ui.find<QComboBox>("Combo2");
    for (QComboBox* list : {from, to}) {
        list->showPopup();
        list->hidePopup();
    }
    from->activated(0);
    to->activated(2);
    QCOMPARE(ui.find<QLabel>("Label5")->text(), "A");
    QVERIFY(item("PlayTransposed")->isEnabled());
}

void ChordMenuTest::everyChangeOfChordIsHeard_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("notes");
    QTest::newRow("root") << "C" << QList<int>{60, 64, 67};
    QTest::newRow("minor") << "Minor" << QList<int>{60, 63, 67};
    QTest::newRow("sevenths") << "Enable7" << QList<int>{60, 64, 67, 70};
    QTest::newRow("major seventh") << "Maj7" << QList<int>{60, 64, 67, 71};
}

// Each action that changes the chord on display plays the new chord once, as a block; with
// "Sound on Chord Change" cleared, none does.
void ChordMenuTest::everyChangeOfChordIsHeard() {
    QFETCH(QString, change);
    QFETCH(QList<int>, notes);
    QVERIFY(heardAfter([this] { ui.click("Minor"); }).isEmpty()); // no root yet: no chord
    ui.click("Minor");
    if (change != "C") {
        ui.click("C");
    }
    if (change == "Maj7") {
        ui.click("Enable7");
    }
    const QByteArray name = change.toLatin1();
    const QList<QVariantList> heard = heardAfter([&] { ui.click(name.constData()); });
    QCOMPARE(heard.size(), 1);
    QCOMPARE(notesOf(heard.first()), notes);
    QCOMPARE(stepOf(heard.first()), 0);

    item("SoundOnChange")->trigger();
    QVERIFY(!item("SoundOnChange")->isChecked());
    QVERIFY(heardAfter([this] { ui.click("B"); }).isEmpty());
}

void ChordMenuTest::playItems() {
    ui.click("A");
    const QList<QVariantList> chord = heardAfter([this] { item("PlayChord")->trigger(); });
    QCOMPARE(chord.size(), 1);
    QCOMPARE(notesOf(chord.first()), (QList<int>{69, 73, 76}));
    const QList<QVariantList> notes = heardAfter([this] { item("PlayNotes")->trigger(); });
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notesOf(notes.first()), (QList<int>{69, 73, 76}));
    QCOMPARE(stepOf(notes.first()), 250);

    ui.find<QAbstractButton>("Command1")->click();
    for (const char* list : {"Combo1", "Combo2"}) {
        ui.find<QComboBox>(list)->showPopup();
        ui.find<QComboBox>(list)->hidePopup();
    }
    ui.find<QComboBox>("Combo1")->activated(0);
    ui.find<QComboBox>("Combo2")->activated(1); // A up to A#/Bb
    const QList<QVariantList> moved = heardAfter([this] { item("PlayTransposed")->trigger(); });
    QCOMPARE(moved.size(), 1);
    QCOMPARE(notesOf(moved.first()), (QList<int>{58, 62, 65}));
}

// No shortcut is one of the window's access keys (Alt and a letter), and no focused
// control takes them for itself: from each, Ctrl+P plays the chord and Ctrl+M switches the
// spelling. (Ctrl+E, which opens the practice window, is tried from the controls there.)
void ChordMenuTest::shortcutsReachTheWindowFromEveryControl() {
    const QKeySequence playChord = item("PlayChord")->shortcut();
    const QKeySequence spelling = item("TheorySpelling")->shortcut();
    const QKeySequence practice = item("PracticeChords")->shortcut();
    QCOMPARE(practice, QKeySequence(Qt::CTRL | Qt::Key_E));
    for (const auto* button : window->findChildren<QAbstractButton*>()) {
        const QKeySequence accessKey = QKeySequence::mnemonic(button->text());
        QVERIFY2(accessKey.isEmpty() || accessKey[0].keyboardModifiers() == Qt::AltModifier,
                 qPrintable(button->objectName()));
        QVERIFY(accessKey != playChord && accessKey != spelling && accessKey != practice);
    }
    ui.click("E");
    ui.find<QAbstractButton>("Command1")->click();
    window->activateWindow();
    int controls = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || (control->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const QList<QVariantList> heard = heardAfter(
            [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier); });
        QVERIFY2(heard.size() == 1, qPrintable(control->objectName()));
        QCOMPARE(notesOf(heard.first()), (QList<int>{64, 68, 71}));
        const bool spelled = item("TheorySpelling")->isChecked();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY2(item("TheorySpelling")->isChecked() != spelled, qPrintable(control->objectName()));
        ++controls;
    }
    QVERIFY(controls > 15);
}

// The switch, clicked in the real menu: Db7 and its transposition to Eb7 are spelled as in
// music theory at once, the staff stacks them and says so in words, the keyboard and the
// sound stay; switched off with its shortcut, the window is as it was.
void ChordMenuTest::spellingSwitchInTheMenu() {
    ui.find<QAbstractButton>("Command1")->click();
    for (const char* list : {"Combo1", "Combo2"}) {
        ui.find<QComboBox>(list)->showPopup();
        ui.find<QComboBox>(list)->hidePopup();
    }
    ui.find<QComboBox>("Combo1")->activated(3); // C up to D
    ui.find<QComboBox>("Combo2")->activated(5);
    ui.click("CDb");
    ui.find<QAbstractButton>("Enable7")->click();
    const QStringList captions = {"Label2", "Label1", "Label5", "Label6"};
    const auto texts = [&] {
        QStringList shown;
        for (const QString& name : captions) {
            shown << ui.find<QLabel>(qPrintable(name))->text();
        }
        return shown;
    };
    const auto visibleDrawings = [this] {
        QStringList names;
        for (const std::string_view mark : kMarkObjectNames) {
            names << QString::fromLatin1(mark.data());
        }
        for (const char* degree : {"TheoryRoot", "TheoryThird", "TheoryFifth", "TheorySeventh"}) {
            names << degree << QString::fromLatin1(degree) + "Sign";
        }
        QStringList visible;
        for (const QString& name : names) {
            if (ui.drawnShown(name.toStdString())) {
                visible << name;
            }
        }
        return visible;
    };
    const auto staffWords = [this] { return ui.find("Staff")->accessibleDescription(); };
    const QStringList fixedTexts = texts();
    const QStringList fixedDrawings = visibleDrawings();
    const QString fixedWords = staffWords();
    QCOMPARE(fixedTexts, (QStringList{"C#7", "C#   F   G#   B", "Eb7", "Eb   G   Bb   C#"}));
    const QList<int> fixedSound = notesOf(heardAfter([this] { item("PlayChord")->trigger(); })[0]);

    const QPoint surface(3, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, surface, window->mapToGlobal(surface));
    QApplication::sendEvent(window.get(), &event);
    QTRY_VERIFY(menu()->isVisible());
    QTest::mouseClick(menu(), Qt::LeftButton, {},
                      menu()->actionGeometry(item("TheorySpelling")).center());
    QTRY_VERIFY(!menu()->isVisible());
    QVERIFY(item("TheorySpelling")->isChecked());

    QCOMPARE(texts(), (QStringList{"Db7", "Db   F   Ab   Cb", "Eb7", "Eb   G   Bb   Db"}));
    QCOMPARE(staffWords(), "D flat, F, A flat, C flat");
    const QStringList spelledDrawings = visibleDrawings();
    for (const char* fixedHead : {"CStaff", "FStaff", "GStaff", "BStaff", "CS", "GS"}) {
        QVERIFY2(fixedDrawings.contains(fixedHead) && !spelledDrawings.contains(fixedHead),
                 fixedHead);
    }
    for (const char* stacked : {"TheoryRoot", "TheoryThird", "TheoryFifth", "TheorySeventh",
                                "TheoryRootSign", "TheoryFifthSign", "TheorySeventhSign"}) {
        QVERIFY2(spelledDrawings.contains(stacked), stacked);
    }
    QVERIFY(!spelledDrawings.contains("TheoryThirdSign"));
    for (const char* marker : {"CsharpNote", "FNote", "Gsharpnote", "BNote"}) {
        QVERIFY(spelledDrawings.contains(marker));
    }
    QCOMPARE(notesOf(heardAfter([this] { item("PlayChord")->trigger(); })[0]), fixedSound);

    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!item("TheorySpelling")->isChecked());
    QCOMPARE(texts(), fixedTexts);
    QCOMPARE(visibleDrawings(), fixedDrawings);
    QCOMPARE(staffWords(), fixedWords);
}

// A single click on the drawn keys plays the chord; a double-click still opens the picture.
void ChordMenuTest::clickOnTheKeyboardPlays() {
    const QRect keys = twipsRect(keyboard::kKeys[0].rect);
    QWidget* key = window->childAt(keys.center());
    QVERIFY(key != nullptr);
    QVERIFY(heardAfter([&] { QTest::mouseClick(key, Qt::LeftButton); }).isEmpty());
    ui.click("D");
    const QList<QVariantList> heard = heardAfter([&] { QTest::mouseClick(key, Qt::LeftButton); });
    QCOMPARE(heard.size(), 1);
    QCOMPARE(notesOf(heard.first()), (QList<int>{62, 66, 69}));

    QHelpEvent tip(QEvent::ToolTip, key->mapFrom(window.get(), keys.center()),
                   window->mapToGlobal(keys.center()));
    QApplication::sendEvent(key, &tip);
    QTRY_COMPARE(QToolTip::text(), "Click to play the chord");

    QTest::mouseDClick(key, Qt::LeftButton);
    QTRY_VERIFY(QApplication::topLevelWidgets().size() > 2);
    bool pictureShown = false;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        pictureShown = pictureShown || (top->objectName() == "Form1" && top->isVisible());
    }
    QVERIFY(pictureShown);
}

// With no way to sound, the menu says why, as an item that does nothing.
void ChordMenuTest::saysWhySoundIsOff() {
    ui.click("C");
    QAction* status = item("SoundStatus");
    QTRY_VERIFY(status->isVisible());
    QCOMPARE(status->text(), "Sound is off: the SoundFont could not be read");
    QVERIFY(!status->isEnabled());
    QCOMPARE(menu()->actions().first(), status);
}

QTEST_MAIN(ChordMenuTest)
#include "tst_chordmenu.moc"
