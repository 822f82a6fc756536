// The main window through its real widgets, offscreen.

#include "app/controls/ControlTable.h"
#include "app/controls/Pictures.h"
#include "app/controls/QtString.h"
#include "app/controls/Twips.h"
#include "app/drawings/DrawingLayout.h"
#include "app/drawings/Painting.h"
#include "app/windows/MainWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <memory>
#include <span>
#include <tuple>

using namespace tonalith;

// Drives a real MainWindow by clicks and keys, then checks what a user would meet: captions,
// marks, positions, painted pixels, fonts and accessible text. Qt Test runs the private slots in
// order, with init() and cleanup() around each test and each data row, so a window serves one run
// and carries no state into the next. Lookups, clicks and questions about drawn elements go
// through the driver that init() points at the new window. A slot ending in _data supplies the
// rows for the test of the same name. Layout is written in twips and compared in logical pixels;
// the picture tests multiply by the device pixel ratio.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { test::quietOffscreenPlugin(); }
    void init();
    void cleanup();
    void startsEmptyAndNarrow();
    void rootButtonShowsItsChord_data();
    void rootButtonShowsItsChord();
    void optionsThroughTheirWidgets();
    void transposeWithTheKeyboardAlone();
    void panelButtonRestoresTheStartupWidth();
    void panelButtonPressedOddTimesLeavesItWide();
    void focusOrder();
    void geometry_data();
    void geometry();
    void drawingOrder();
    void drawingsPaintTheirColours();
    void stackedChordsStayClearAndInsideTheStaff();
    void stackedHeadsSitOnTheirPlaces();
    void noTextIsClipped();
    void framesKeepTheirBorderClearOfTheirContents();
    void chosenRootStandsOut();
    void fontsResolveToTheirStandIns();
    void screenReadersHearTheChord();
    void repaintsOfTheChangedMarksLeaveAWholePicture();
    void closeButtonClosesTheWindow();

  private:
    // Asks the driver about each name in the mark table and returns the shown ones sorted. The
    // table's order therefore does not matter, but an expected list has to be sorted the same way
    // before it is compared.
    [[nodiscard]] QStringList visibleMarks() const {
        QStringList names;
        for (const std::string_view name : kMarkObjectNames) {
            if (ui.drawnShown(name)) {
                // data() hands over no length, so the names in the table have to end in a null
                // character.
                names << QString::fromLatin1(name.data());
            }
        }
        names.sort();
        return names;
    }

    std::unique_ptr<MainWindow> window;
    // Refers to the window without owning it. Between cleanup() and the next init() it has no live
    // window behind it and must not be used.
    test::WindowDriver ui;
};

void MainWindowTest::init() {
    window = std::make_unique<MainWindow>();
    // The driver has to be pointed at the new window before any test body runs, since the previous
    // window was destroyed in cleanup().
    ui.drive(window.get());
    window->show();
    // Focus, key and screen-grab tests need a window that is really up. If this fails, Qt Test
    // does not run the test that follows.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowTest::cleanup() {
    window.reset();
}

void MainWindowTest::startsEmptyAndNarrow() {
    QCOMPARE(window->windowTitle(), "Tonalith");
    QCOMPARE(window->size(), QSize(502, 450));
    // Equal minimum and maximum sizes mean the user cannot resize the window; its width changes
    // only through the program, as when the panel opens.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!window->windowIcon().isNull());

    // The buttons are taken from the frame rather than from a list of names, so a root button
    // added to Frame1 is checked too.
    for (auto* rootButton : ui.find<QGroupBox>("Frame1")->findChildren<QPushButton*>()) {
        QVERIFY2(!rootButton->isChecked(), qPrintable(rootButton->objectName()));
    }
    QVERIFY(!ui.find<QCheckBox>("Minor")->isChecked());
    QVERIFY(!ui.find<QCheckBox>("Enable7")->isChecked());
    QVERIFY(!ui.find("Frame2")->isVisible());
    for (const char* caption : {"Label1", "Label2", "Label5", "Label6"}) {
        QVERIFY(ui.text(caption).isEmpty());
    }
    QVERIFY(visibleMarks().isEmpty());
    // The key lists start empty; transposeWithTheKeyboardAlone() finds 12 entries in each once it
    // has been opened.
    QCOMPARE(ui.find<QComboBox>("Combo1")->count(), 0);
    // The panel is kept out of sight by position, not by hiding: Command1 at 9840 twips is 656
    // pixels from the left and Frame3 at 9900 is 660, both past the window's 502. Visibility would
    // say nothing here, so x is compared with the width.
    QVERIFY(ui.find("Command1")->x() >= window->width());
    QVERIFY(ui.find("Frame3")->x() >= window->width());
    // Command2, unlike its neighbours in the panel, is hidden outright, so isHidden() is the right
    // question.
    QVERIFY(ui.find("Command2")->isHidden());
}

void MainWindowTest::rootButtonShowsItsChord_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("marks");
    // The three trailing spaces belong to the caption of a triad and are compared exactly. A
    // seventh chord's caption ends without them, as optionsThroughTheirWidgets() shows.
    QTest::newRow("C") << "C"
                       << "C"
                       << "C   E   G   "
                       << QStringList{"CStaff", "Cnote", "EStaff", "Enote", "GNote", "GStaff"};
    // A sharp takes three marks: for C# the key CsharpNote, the head CStaff and the sign CS.
    QTest::newRow("A") << "A"
                       << "A"
                       << "A   C#   E   " << QStringList{"ANote",      "AStaff", "CS",   "CStaff",
                                                         "CsharpNote", "EStaff", "Enote"};
    // The two drawings spell differently here. The caption says Eb, but the fixed staff shows the
    // note as a D with a sharp, Dstaff and DS, while Bb is a B with a flat, BStaff and BF.
    QTest::newRow("D#/Eb") << "DEb"
                           << "Eb"
                           << "Eb   G   Bb   "
                           << QStringList{"AsharpNote", "BF",         "BStaff", "DS",
                                          "Dstaff",     "DsharpNote", "GNote",  "GStaff"};
}

void MainWindowTest::rootButtonShowsItsChord() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(QStringList, marks);
    auto* rootButton = ui.find<QPushButton>(qPrintable(button));
    QTest::mouseClick(rootButton, Qt::LeftButton);
    QVERIFY(rootButton->isChecked());
    QCOMPARE(ui.text("Label2"), name);
    QCOMPARE(ui.text("Label1"), notes);
    // visibleMarks() returns its names sorted, so the row's list is sorted before the two are
    // compared.
    marks.sort();
    QCOMPARE(visibleMarks(), marks);

    // Another root releases the first and leaves nothing of its chord behind.
    ui.click("G");
    // The exception lets a row for G itself be added: the second click would then land on the
    // button already chosen.
    QVERIFY(!rootButton->isChecked() || button == "G");
    QCOMPARE(ui.text("Label2"), "G");
    QVERIFY(!visibleMarks().contains("CStaff") || button == "C");
}

void MainWindowTest::optionsThroughTheirWidgets() {
    ui.click("C");
    ui.click("Minor");
    QCOMPARE(ui.text("Label2"), "Cm");
    ui.click("Enable7");
    // Frame2 holds the choice between the two sevenths and shows only while Enable7 is checked,
    // with Seventh already selected. One click therefore turns Cm into Cm7 without a second
    // choice.
    QVERIFY(ui.find("Frame2")->isVisible());
    QVERIFY(ui.find<QRadioButton>("Seventh")->isChecked());
    QCOMPARE(ui.text("Label2"), "Cm7");
    QCOMPARE(ui.text("Label1"), "C   Eb   G   Bb");
    ui.click("Maj7");
    QCOMPARE(ui.text("Label2"), "CmMaj7");
    QCOMPARE(ui.text("Label1"), "C   Eb   G   B");
    // Going from Cm7 to CmMaj7 raises the top note from Bb to B. The new key must be marked and
    // the old one cleared, or the keyboard would show five notes.
    QVERIFY(ui.drawnShown("BNote"));
    QVERIFY(!ui.drawnShown("AsharpNote"));
    ui.click("Enable7");
    QVERIFY(!ui.find("Frame2")->isVisible());
    // Switching the seventh off leaves Minor as it was, so the name falls back to Cm and not to C.
    QCOMPARE(ui.text("Label2"), "Cm");
}

// Alt+E uncovers the panel; Tab reaches the lists, which open and pick from the keyboard.
void MainWindowTest::transposeWithTheKeyboardAlone() {
    ui.click("C");
    window->activateWindow();
    // The mnemonic in "&Enable Transpose >>" answers to Alt+E. It is sent to the window because
    // Command1 has not been given the focus yet.
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(ui.find<QPushButton>("Command1")->text(), "&Hide Transpose <<");
    QVERIFY(window->width() > 800);

    // Moves on by one Tab from whatever has the focus, so the calls have to follow the tab order:
    // Command1 first, then Combo1, then Combo2. It opens the list with F4, steps down and accepts
    // with Return, then waits for the list to close so that the next Tab goes to the combo box and
    // not to the popup.
    const auto pick = [this](const char* list, int position) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* combo = ui.find<QComboBox>(list);
        QTRY_COMPARE(QApplication::focusWidget(), combo);
        QTest::keyClick(combo, Qt::Key_F4);
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->count(), 12);
        for (int row = 0; row < position; ++row) { // the open list starts on its first row
            QTest::keyClick(combo->view(), Qt::Key_Down);
        }
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QTRY_VERIFY(!combo->view()->isVisible());
    };
    QTRY_COMPARE(QApplication::focusWidget(), ui.find("Command1"));
    // Rows count from A in semitones: A, A#/Bb, B, C puts C at row 3 and D at row 5. The
    // difference, two semitones, is what moves the C chord to D.
    pick("Combo1", 3); // C
    QCOMPARE(ui.find<QComboBox>("Combo1")->currentText(), "C");
    // One key alone gives no transposition; the result appears only when both lists have a choice.
    QVERIFY(ui.text("Label5").isEmpty());
    pick("Combo2", 5); // D
    QCOMPARE(ui.find<QComboBox>("Combo2")->currentText(), "D");
    QCOMPARE(ui.text("Label5"), "D");
    QCOMPARE(ui.text("Label6"), "D   F#   A   ");
}

void MainWindowTest::panelButtonRestoresTheStartupWidth() {
    auto* panelButton = ui.find<QPushButton>("Command1");
    panelButton->click();
    // The wide size is set for the whole window with its borders, the narrow one for the inside
    // alone. The borders are measured here and added, so the check holds whatever frame the
    // platform draws.
    const int borders = window->frameGeometry().width() - window->width();
    QCOMPARE(window->width() + borders, px(12500));
    QCOMPARE(panelButton->text(), "&Hide Transpose <<");
    panelButton->click();
    QCOMPARE(window->width(), 502);
    QCOMPARE(panelButton->text(), "&Enable Transpose >>");
}

void MainWindowTest::panelButtonPressedOddTimesLeavesItWide() {
    auto* panelButton = ui.find<QPushButton>("Command1");
    // Each press flips the panel. Starting narrow, 101 presses have to end as one press would,
    // wide with the Hide caption, so a lost or doubled press shows up as the wrong state.
    for (int i = 0; i < 101; ++i) {
        QTest::mouseClick(panelButton, Qt::LeftButton);
    }
    QCOMPARE(panelButton->text(), "&Hide Transpose <<");
    // 7530 twips at 15 to the pixel are the 502 pixels of the narrow window.
    QVERIFY(window->width() > px(7530));
}

void MainWindowTest::focusOrder() {
    // Starts at A and presses Tab, noting each stop until one comes round again. A full round has
    // 19 stops, or 20 with the option group; the limit of 22 ends the loop if the focus never
    // returns to a stop already noted.
    const auto tabRound = [this] {
        ui.find("A")->setFocus();
        QStringList visited;
        for (int i = 0; i < 22 && !visited.contains(QApplication::focusWidget()->objectName());
             ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited;
    };
    window->activateWindow();
    const QStringList roots = {"A", "ABb", "C",   "CDb", "D",   "DEb",
                               "E", "F",   "FGb", "G",   "GAb", "B"};
    // Combo1 and Combo2 are tab stops even while the window is narrow and they lie beyond its
    // right edge. Command2 is hidden and so is missing from the round.
    const QStringList rest = {"Enable7", "Minor",    "Command1", "Combo1",
                              "Combo2",  "cmdAbout", "cmdclose"};
    QCOMPARE(tabRound(), roots + rest);
    // The option group is one stop: its selected button.
    ui.click("Enable7");
    // The 12 root buttons take places 0 to 11, so the three stops from 12 on show where the option
    // group falls: after Enable7 and before Minor.
    QCOMPARE(tabRound().mid(12, 3), (QStringList{"Enable7", "Seventh", "Minor"}));
}

// Every control of the window where the layout puts it, in twips from its window or frame;
// a line is one pixel (15 twips) wide.
void MainWindowTest::geometry_data() {
    // Names both widgets and elements painted inside a drawing; geometry() tells them apart by
    // whether a widget of that name exists. A child's rectangle counts from its own frame, so
    // button A at 120, 285 lies 8 pixels right of and 19 below the corner of Frame1, and its 975
    // twips make 65 pixels.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    const struct {
        const char* name;
        QRect twips;
    } rows[] = {
        // root buttons and chord options
        {"Frame1", {120, 120, 3555, 1740}},
        {"A", {120, 285, 975, 325}},
        {"ABb", {120, 615, 975, 325}},
        {"C", {120, 1290, 975, 325}},
        {"CDb", {1320, 285, 975, 325}},
        {"D", {1320, 615, 975, 325}},
        {"DEb", {1320, 960, 975, 325}},
        {"E", {1320, 1290, 975, 325}},
        {"F", {2460, 285, 975, 325}},
        {"FGb", {2460, 615, 975, 325}},
        {"G", {2460, 960, 975, 325}},
        {"GAb", {2460, 1290, 975, 325}},
        {"B", {120, 960, 975, 325}},
        {"Minor", {180, 2340, 975, 195}},
        {"Enable7", {180, 2640, 1635, 195}},
        {"Frame2", {2460, 2160, 1215, 735}},
        {"Seventh", {120, 180, 975, 255}},
        {"Maj7", {120, 420, 975, 255}},
        // chord name, notes and the note panel
        {"Frame4", {3840, 120, 3555, 1095}},
        {"Label2", {120, 360, 3315, 615}},
        {"Frame5", {3840, 1320, 3555, 1095}},
        {"Label1", {120, 360, 3375, 615}},
        {"Frame10", {3840, 2520, 3555, 1395}},
        {"Label23", {120, 240, 3255, 975}},
        // keyboard
        {"Shape1", {120, 4020, 3135, 2115}},
        {"Shape2_0", {420, 4020, 255, 1335}},
        {"Shape2_1", {900, 4020, 255, 1335}},
        {"Shape2_2", {1740, 4020, 255, 1335}},
        {"Shape2_3", {2220, 4020, 255, 1335}},
        {"Shape2_4", {2700, 4020, 255, 1335}},
        {"Line1", {540, 5220, 15, 900}},
        {"Line2", {1020, 5220, 15, 900}},
        {"Line3", {1440, 4020, 15, 2100}},
        {"Line4", {1860, 5220, 15, 900}},
        {"Line5", {2340, 5220, 15, 900}},
        {"Line6", {2820, 5220, 15, 900}},
        {"Line7", {3240, 4020, 15, 2100}},
        {"Cnote", {240, 5520, 255, 315}},
        {"CsharpNote", {420, 4620, 255, 315}},
        {"Dnote", {660, 5520, 255, 315}},
        {"DsharpNote", {900, 4620, 255, 315}},
        {"Enote", {1110, 5520, 255, 315}},
        {"FNote", {1545, 5520, 255, 315}},
        {"FsharpNote", {1740, 4620, 255, 315}},
        {"GNote", {1980, 5520, 255, 315}},
        {"Gsharpnote", {2220, 4620, 255, 315}},
        {"ANote", {2460, 5520, 255, 315}},
        {"AsharpNote", {2700, 4620, 255, 315}},
        {"BNote", {2895, 5520, 255, 315}},
        // staff
        {"Image1", {3840, 4020, 2370, 2160}},
        {"Line17", {3840, 4380, 2340, 15}},
        {"Line16", {3840, 4680, 2340, 15}},
        {"Line15", {3840, 4980, 2340, 15}},
        {"Line13_0", {3840, 5280, 2340, 15}},
        {"Line14", {3840, 5580, 2340, 15}},
        {"CStaff", {5220, 4740, 375, 255}},
        {"BStaff", {5700, 4860, 375, 255}},
        {"AStaff", {5220, 5040, 375, 255}},
        {"GStaff", {5700, 5160, 375, 255}},
        {"FStaff", {5220, 5325, 375, 255}},
        {"EStaff", {5700, 5460, 375, 255}},
        {"Dstaff", {5220, 5580, 375, 255}},
        {"CS", {4980, 4620, 195, 435}},
        {"DS", {4980, 5520, 195, 435}},
        {"FS", {4740, 5220, 195, 435}},
        {"GS", {4980, 5070, 195, 435}},
        {"BF", {4680, 4740, 330, 375}},
        // legends
        {"Frame8", {120, 3330, 3135, 615}},
        {"Label8", {120, 120, 585, 195}},
        {"Label9", {660, 300, 585, 195}},
        {"Label10", {1440, 120, 570, 195}},
        {"Label11", {1920, 300, 585, 195}},
        {"Label12", {2460, 120, 570, 195}},
        {"Line8", {420, 360, 15, 240}},
        {"Line9", {900, 480, 15, 120}},
        {"Line10", {1740, 360, 15, 240}},
        {"Line11", {2220, 480, 15, 120}},
        {"Line12", {2700, 360, 15, 240}},
        {"Frame7", {120, 6180, 3135, 495}},
        {"Label7", {120, 180, 2895, 195}},
        {"Frame9", {6300, 3960, 675, 2175}},
        {"Line18", {0, 420, 660, 15}},
        {"Line19", {0, 720, 660, 15}},
        {"Line20", {0, 1020, 660, 15}},
        {"Line21", {0, 1320, 660, 15}},
        {"Line22", {0, 1620, 660, 15}},
        {"Label13", {420, 1620, 120, 195}},
        {"Label14", {120, 1520, 105, 195}},
        {"Label15", {420, 1335, 90, 195}},
        {"Label16", {120, 1215, 120, 195}},
        {"Label17", {420, 1050, 105, 195}},
        {"Label18", {120, 910, 105, 195}},
        {"Label19", {420, 765, 105, 195}},
        {"Label20", {120, 605, 120, 195}},
        {"Label21", {420, 480, 105, 195}},
        {"Label22", {120, 300, 90, 195}},
        // transposition panel and window buttons
        {"Frame3", {9900, 4620, 3255, 1095}},
        {"Label5", {120, 300, 3015, 615}},
        {"Frame6", {9900, 5820, 3255, 1095}},
        {"Label6", {120, 360, 3015, 615}},
        {"Label3", {9900, 7020, 1215, 255}},
        {"Label4", {11940, 7020, 1095, 255}},
        {"Combo1", {9900, 7260, 1215, 315}},
        {"Combo2", {11940, 7260, 1215, 315}},
        {"Command1", {9840, 7920, 1695, 440}},
        {"Command2", {11700, 7860, 1455, 440}},
        {"cmdAbout", {5100, 6300, 1095, 375}},
        {"cmdclose", {6360, 6300, 1095, 375}},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << row.name << row.twips;
    }
}

void MainWindowTest::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const QRect expected = twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    // A widget is asked for its own geometry. A null result means that the name belongs to a
    // painted element, and the driver is asked instead.
    if (auto* control = window->findChild<QWidget*>(name)) {
        QCOMPARE(control->geometry(), test::laidOutAt(control, expected));
    } else {
        // A sign is as wide as its character at least, as a label sized to its text.
        const auto* sign =
            std::ranges::find(staff::kSigns, name.toStdString(),
                              [](const staff::Sign& s) { return markObjectName(s.mark); });
        const int width =
            sign == staff::kSigns.end()
                ? expected.width()
                : std::max(expected.width(),
                           QFontMetrics(faceFont(sign->font)).horizontalAdvance(qs(sign->text)));
        QCOMPARE(ui.drawn(name.toStdString()),
                 QRect(expected.topLeft(), QSize(width, expected.height())));
    }
}

// The drawings lie over the controls, and a legend's lines over its letters.
void MainWindowTest::drawingOrder() {
    // Qt keeps sibling widgets in stacking order within children(), the topmost last, so a higher
    // index means painted over.
    const QObjectList stack = window->children();
    for (const char* drawing : {"Keyboard", "Staff"}) {
        for (const char* control : {"Frame1", "Frame9", "cmdclose", "Command2"}) {
            QVERIFY2(stack.indexOf(ui.find(drawing)) > stack.indexOf(ui.find(control)), drawing);
        }
    }
    // The letter named for each frame is the last one in the layout table, Label12 of 8 to 12 and
    // Label22 of 13 to 22.
    for (const auto& [frame, lines, letter] : {std::tuple{"Frame8", "BlackKeyPointers", "Label12"},
                                               std::tuple{"Frame9", "LegendStaff", "Label22"}}) {
        const QObjectList legend = ui.find(frame)->children();
        QVERIFY2(legend.indexOf(ui.find(lines)) > legend.indexOf(ui.find(letter)), lines);
    }
}

void MainWindowTest::drawingsPaintTheirColours() {
    // B with a major seventh gives each sample below its case: a marked white key, a marked black
    // key, a black key left alone, a head in a space and a head on a line.
    ui.click("B");
    ui.click("Enable7");
    ui.click("Maj7"); // B, Eb, F#, Bb
    // At any scale, every element stands at its logical position times the scale.
    const QImage shot = window->grab().toImage();
    const qreal scale = window->devicePixelRatioF();
    QCOMPARE(shot.size(), window->size() * scale);
    // Logical centre times scale gives the device pixel to sample: a centre of 100, 40 is read at
    // 150, 60 when the scale is 1.5.
    const auto centre = [this, scale](const char* name) {
        return (QPointF(ui.drawn(name).center()) * scale).toPoint();
    };
    QCOMPARE(shot.pixelColor(centre("BNote")), QColor(0, 0, 255));
    QCOMPARE(shot.pixelColor(centre("DsharpNote")), QColor(0, 0, 255));
    // The middle of this key, about 4687 twips down, falls inside the place of CsharpNote, 4620 to
    // 4935. A mark left on C# would turn this very pixel blue.
    QCOMPARE(shot.pixelColor(centre("Shape2_0")), QColor(Qt::black)); // C# is not in the chord
    QCOMPARE(shot.pixelColor(centre("Dstaff")), QColor(Qt::white));   // a head in a space
    // A head on a line lets its line show through.
    const QPointF onLine(ui.drawn("BStaff").center().x(), ui.drawn("Line15").y() + 0.5);
    QCOMPARE(shot.pixelColor(qFloor(onLine.x() * scale), qFloor(onLine.y() * scale)),
             window->palette().color(QPalette::WindowText));
    // Pictures come at the screen's resolution, not blown up.
    QVERIFY(picture("clef").devicePixelRatio() >= std::min(scale, 2.0));
}

// Every one of the 72 chords stacked in thirds, at this run's scale: each element inside
// the staff's area, no sign over another sign or a head, each sign drawn whole inside its
// box (nothing painted on its edge), and the fixed heads and signs hidden.
void MainWindowTest::stackedChordsStayClearAndInsideTheStaff() {
    window->findChild<QAction*>(QStringLiteral("TheorySpelling"))->trigger();
    const QRect area = twipsRect(staff::kClef);
    // Collects the shown elements in the order root, third, fifth, seventh. An empty suffix gives
    // the heads and "Sign" their accidentals. The order matters, as a head's index is used below
    // as its degree in the chord.
    const auto shownElements = [this](const char* suffix) {
        QStringList shown;
        for (const char* degree : {"TheoryRoot", "TheoryThird", "TheoryFifth", "TheorySeventh"}) {
            const QString name = QString::fromLatin1(degree) + suffix;
            if (ui.drawnShown(name.toStdString())) {
                shown << name;
            }
        }
        return shown;
    };
    // The sign alone, at the screen's resolution, on nothing.
    const auto drawnWhole = [this](const QRect& box, int alteration) {
        const qreal scale = window->devicePixelRatioF();
        QImage shot(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
        // Set before painting, so that the painter works in logical pixels, as it does in the
        // window, while the image holds device pixels.
        shot.setDevicePixelRatio(scale);
        shot.fill(Qt::transparent);
        QPainter painter(&shot);
        paintSign(painter, QRect(QPoint(), box.size()), alteration, Qt::black);
        painter.end();
        int painted = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const bool edge =
                    x == 0 || y == 0 || x == shot.width() - 1 || y == shot.height() - 1;
                if (qAlpha(shot.pixel(x, y)) != 0) {
                    ++painted;
                    if (edge) {
                        // A painted pixel on the outermost row or column means that the sign
                        // reaches its box and may be cut there.
                        return false;
                    }
                }
            }
        }
        // Guards against a blank or nearly blank sign, which would pass the edge test with ease. A
        // box of 16 by 32 device pixels has 512, so more than 64 must carry colour.
        return painted > shot.width() * shot.height() / 8;
    };
    int signs = 0;
    // Six kinds, plain, seventh and major seventh, each in major and minor, times 12 roots make
    // the 72 chords. The empty text stands where no seventh is chosen and is never clicked.
    for (const auto& [minor, sevenths, seventh] :
         {std::tuple{false, false, ""}, std::tuple{true, false, ""},
          std::tuple{false, true, "Seventh"}, std::tuple{true, true, "Seventh"},
          std::tuple{false, true, "Maj7"}, std::tuple{true, true, "Maj7"}}) {
        // The boxes are set to a state rather than clicked: a click would toggle whatever the
        // previous round left behind.
        ui.find<QCheckBox>("Minor")->setChecked(minor);
        ui.find<QCheckBox>("Enable7")->setChecked(sevenths);
        if (sevenths) {
            ui.click(seventh);
        }
        for (const char* root :
             {"A", "ABb", "B", "C", "CDb", "D", "DEb", "E", "F", "FGb", "G", "GAb"}) {
            ui.click(root);
            const QString chord = ui.text("Label2");
            const QStringList heads = shownElements("");
            for (const QString& head : heads) {
                QVERIFY2(area.contains(ui.drawn(head.toStdString())),
                         qPrintable(chord + ": " + head + " leaves the staff"));
            }
            const SpelledChord& spelled = window->chords().display().spelledChord;
            for (const QString& sign : shownElements("Sign")) {
                const QRect box = ui.drawn(sign.toStdString());
                QVERIFY2(area.contains(box), qPrintable(chord + ": " + sign + " leaves the staff"));
                // Dropping the four letters of "Sign" gives the head's name: "TheoryThirdSign"
                // becomes "TheoryThird", index 1, the chord's second note. This needs the heads
                // shown without a gap from the root up.
                const qsizetype degree = heads.indexOf(sign.chopped(4));
                const SpelledNote& note = spelled.notes.at(std::size_t(degree))->spelling;
                QVERIFY2(drawnWhole(box, note.alteration), qPrintable(chord + ": " + sign));
                for (const QString& other : heads + shownElements("Sign")) {
                    QVERIFY2(other == sign || !box.intersects(ui.drawn(other.toStdString())),
                             qPrintable(chord + ": " + sign + " touches " + other));
                }
                ++signs;
            }
            // Relies on the table's order: the fixed heads and signs start at index 12. Moving
            // names across that place changes what is checked here.
            for (const std::string_view fixed : std::span(kMarkObjectNames).subspan(12)) {
                QVERIFY(!ui.drawnShown(fixed));
            }
        }
    }
    // Without a total, the checks in the inner loop would pass just as well if no sign were ever
    // shown.
    QCOMPARE(signs, 115); // the accidentals of all 72 chords spelled by interval
}

// Db7 from D below the bottom line up to C in the third space, and B major from the B
// under middle C's ledger line: half a line's distance, 10 pixels, a step.
void MainWindowTest::stackedHeadsSitOnTheirPlaces() {
    window->findChild<QAction*>(QStringLiteral("TheorySpelling"))->trigger();
    const int bottomLine = ui.drawn("Line14").y();
    // Distance from the bottom line to the middle of a head, positive downwards. The bottom line
    // is E, so F in the space above it is -10 and D below it is 10.
    const auto below = [&](const char* name) { return ui.drawn(name).center().y() - bottomLine; };
    ui.click("CDb");
    ui.click("Enable7");
    QCOMPARE(QList<int>({below("TheoryRoot"), below("TheoryThird"), below("TheoryFifth"),
                         below("TheorySeventh")}),
             QList<int>({10, -10, -30, -50}));
    ui.click("Enable7");
    ui.click("B");
    QCOMPARE(QList<int>({below("TheoryRoot"), below("TheoryThird"), below("TheoryFifth")}),
             QList<int>({30, 10, -10}));
    QVERIFY(ui.drawnShown("TheoryLedger1"));
    QCOMPARE(ui.drawn("TheoryLedger1").y() - bottomLine, 20);
    ui.click("D");
    // D at 10 does not reach down to middle C, so the ledger line has to go when the chord
    // changes.
    QVERIFY(!ui.drawnShown("TheoryLedger1"));
}

// With every sign, the widest chord, both panels and whatever fonts stand in.
// The top row of a frame's border as drawn: the first row that holds an unbroken line over
// a quarter of the frame's width at least, in a colour other than the window's behind the
// frame's top-left corner. Text never draws such a line; a caption breaks the border but
// leaves most of it.
int borderRow(const QImage& frame) {
    const QRgb background = frame.pixel(0, 0);
    for (int y = 0; y < frame.height(); ++y) {
        int run = 0;
        for (int x = 0; x < frame.width(); ++x) {
            // Counts neighbouring pixels that differ from the background and starts again at the
            // first one that matches. For a frame 237 pixels wide, 59 in a row are enough.
            run = frame.pixel(x, y) != background ? run + 1 : 0;
            if (run >= frame.width() / 4) {
                return y;
            }
        }
    }
    // No row qualified; the caller reports it as a frame without a border.
    return -1;
}

// Nothing a frame holds may draw on its border: drawn with its contents and without, the
// border's rows come out the same.
void MainWindowTest::framesKeepTheirBorderClearOfTheirContents() {
    ui.click("A");
    // Shows Frame2, so that its border is tested with its two buttons in place.
    ui.click("Enable7");
    ui.find<QPushButton>("Command1")->click();
    for (auto* frame : window->findChildren<QGroupBox*>()) {
        const QImage withContents = frame->grab().toImage();
        QList<QWidget*> shown;
        for (auto* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only children visible now are hidden and remembered, so that the loop below does not
            // bring out one that the program had hidden itself.
            if (child->isVisible()) {
                shown << child;
                child->hide();
            }
        }
        const QImage bare = frame->grab().toImage();
        for (auto* child : shown) {
            child->show();
        }
        QVERIFY2(!shown.isEmpty(), qPrintable(frame->objectName()));
        // Searched for in the bare picture, since contents can look like a border: the lines in
        // Frame9 span 660 of its 675 twips.
        const int border = borderRow(bare);
        QVERIFY2(border >= 0, qPrintable(frame->objectName() + " has no border"));
        // The border is a groove two pixels deep.
        const int depth = qCeil(2 * bare.devicePixelRatio());
        for (int y = border; y < border + depth; ++y) {
            for (int x = 0; x < bare.width(); ++x) {
                QVERIFY2(withContents.pixel(x, y) == bare.pixel(x, y),
                         qPrintable(QString("%1: its contents draw on its border at %2,%3")
                                        .arg(frame->objectName())
                                        .arg(x)
                                        .arg(y)));
            }
        }
    }
}

// The pressed root button's face against the others', as the contrast ratio of their
// median luminance (1 for the same, 21 for black against white): the fill, not the caption
// or a gradient's edge, makes up most of a face.
void MainWindowTest::chosenRootStandsOut() {
    const auto medianLuminance = [](QWidget* button) {
        const QImage face = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The usual sRGB conversion from a stored channel value, 0 to 1, to linear light, which
        // the weights below expect.
        const auto linear = [](qreal c) {
            return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
        };
        QList<qreal> luminances;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                const QColor colour = face.pixelColor(x, y);
                luminances << 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
                                  0.0722 * linear(colour.blueF());
            }
        }
        // Puts the middle value in its place without sorting the rest. For an even number of
        // pixels it is the upper of the two middle ones.
        std::nth_element(luminances.begin(), luminances.begin() + luminances.size() / 2,
                         luminances.end());
        return luminances[luminances.size() / 2];
    };
    ui.click("E");
    const qreal chosen = medianLuminance(ui.find("E"));
    for (const char* other : {"A", "D", "GAb"}) {
        const qreal unchosen = medianLuminance(ui.find(other));
        // The larger value goes on top, so the pressed button may be the darker or the lighter
        // one. Luminances of 0.5 and 0.2 give 0.55 / 0.25 = 2.2, which passes; 0.5 and 0.25 give
        // about 1.8, which does not.
        const qreal contrast = (qMax(chosen, unchosen) + 0.05) / (qMin(chosen, unchosen) + 0.05);
        QVERIFY2(contrast >= 2.0,
                 qPrintable(QString("pressed E against %1: contrast %2").arg(other).arg(contrast)));
    }
}

void MainWindowTest::noTextIsClipped() {
    for (const char* root : {"A", "DEb", "FGb", "GAb", "ABb"}) { // C#, D#, F#, G# and B flat
        ui.click(root);
        const QStringList clipped = test::clippedTexts(window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable("clipped: " + clipped.join(", ")));
    }
    ui.click("GAb");
    ui.click("Minor");
    ui.click("Enable7");
    ui.click("Maj7");
    ui.find<QPushButton>("Command1")->click();
    auto* to = ui.find<QComboBox>("Combo2");
    ui.key("Combo1", Qt::Key_F4);
    // Return on the freshly opened list takes its first row, A. One step down in the other list
    // takes A#/Bb, a semitone higher, so G#mMaj7 becomes AmMaj7.
    QTest::keyClick(ui.find<QComboBox>("Combo1")->view(), Qt::Key_Return);
    QTest::keyClick(to, Qt::Key_F4);
    QTest::keyClick(to->view(), Qt::Key_Down);
    QTest::keyClick(to->view(), Qt::Key_Return);
    // Confirms that the long names really are on display; otherwise the clipping check below would
    // pass on shorter text.
    QCOMPARE(ui.text("Label2"), "G#mMaj7");
    QCOMPARE(ui.text("Label5"), "AmMaj7");
    const QStringList clipped = test::clippedTexts(window.get());
    QVERIFY2(clipped.isEmpty(), qPrintable("clipped: " + clipped.join(", ")));
}

// The set-up installs the stand-ins; a desktop without them falls back to the default sans.
void MainWindowTest::fontsResolveToTheirStandIns() {
    // Only the presence of the variable counts, not its value.
    const bool fallback = qEnvironmentVariableIsSet("TONALITH_TEST_FONTS_MISSING");
    const auto family = [this](const char* name) {
        // QFontInfo names the family actually used, where the QFont itself would only repeat the
        // one asked for.
        return QFontInfo(ui.find(name)->font()).family();
    };
    if (fallback) {
        QCOMPARE(family("Label5"), QFontInfo(QApplication::font()).family());
        QCOMPARE(family("Label2"), QFontInfo(QApplication::font()).family());
    } else {
        QCOMPARE(family("Label2"), "Liberation Sans");
        QVERIFY(family("Label5").startsWith("Z003"));
        QCOMPARE(family("Seventh"), "Open Sans");
    }
}

// Labels are read as shown; the drawings read as one graphic each, with what they show.
// (Whether a screen reader hears the change is tested through AT-SPI in a real session.)
void MainWindowTest::screenReadersHearTheChord() {
    ui.click("DEb");

    // The interface belongs to Qt's accessibility cache, so callers must not delete it.
    const auto interface = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(ui.find(name));
    };
    QCOMPARE(interface("Label2")->text(QAccessible::Name), "Eb");
    QCOMPARE(interface("Label1")->text(QAccessible::Name), "Eb   G   Bb   ");
    QCOMPARE(interface("Frame4")->text(QAccessible::Description),
             "The name of the chord on display");
    QAccessibleInterface* keyboard = interface("Keyboard");
    QCOMPARE(keyboard->role(), QAccessible::Graphic);
    QCOMPARE(keyboard->text(QAccessible::Name), "Keyboard");
    // Each description follows its own drawing: the keyboard uses the chord's spelling, E flat,
    // while the fixed staff says D sharp because that is the head and sign it shows.
    QCOMPARE(keyboard->text(QAccessible::Description), "E flat, G, B flat marked");
    QCOMPARE(interface("Staff")->text(QAccessible::Description), "D sharp, G, B flat");
    QCOMPARE(interface("Combo1")->text(QAccessible::Name), "From Key of:");
    // The window's accessible children are its controls and the two drawings: no shapes.
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.get());
    QStringList children;
    for (int i = 0; i < top->childCount(); ++i) {
        children << top->child(i)->object()->objectName();
    }
    QVERIFY(children.contains("Keyboard") && children.contains("Staff"));
    QVERIFY(children.contains("Frame1") && !children.contains("Image1"));
    QVERIFY(!children.contains("Cnote") && !children.contains("Shape1") &&
            !children.contains("Line17"));
    // The two directions have to agree: the index reported for a child must be the one at which
    // child() returns it.
    QCOMPARE(top->indexOfChild(interface("Staff")), children.indexOf("Staff"));
}

// The drawings repaint only the marks that change; what the screen then shows is what
// painting the whole window afresh shows, chord after chord and in both spellings.
void MainWindowTest::repaintsOfTheChangedMarksLeaveAWholePicture() {
    // The two pictures compared below match pixel for pixel only when logical and device pixels
    // are the same.
    if (window->devicePixelRatio() != 1.0) {
        QSKIP("the offscreen screen's grab is at logical size, not the screen's pixels");
    }
    // Reads what the screen holds after the partial repaints. Both pictures are converted to one
    // format, as images in different formats do not compare equal.
    const auto onScreen = [this] {
        QCoreApplication::processEvents(); // the repaints the click asked for
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // Renders the window and its children from scratch into a separate picture, the reference for
    // the one on screen.
    const auto painted = [this] {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The steps build on one another: C, C7, CMaj7, then G# with the same seventh, then minor.
    // "spell" switches the stacked spelling on and, near the end, off again; the second "Enable7"
    // drops the seventh, so the last chord is A minor.
    for (const char* step :
         {"C", "Enable7", "Maj7", "GAb", "Minor", "spell", "DEb", "B", "Enable7", "spell", "A"}) {
        if (QByteArray(step) == "spell") {
            window->findChild<QAction*>(QStringLiteral("TheorySpelling"))->trigger();
        } else {
            ui.click(step);
        }
        // Taken before the window is painted afresh, so it holds only what the partial repaints
        // left on the screen.
        const QImage shown = onScreen();
        QVERIFY2(shown == painted(), step);
    }
}

void MainWindowTest::closeButtonClosesTheWindow() {
    ui.click("cmdclose");
    // The window is still asked after closing, so closing may hide it but must not delete it;
    // cleanup() does that through the owning pointer.
    QVERIFY(!window->isVisible());
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
