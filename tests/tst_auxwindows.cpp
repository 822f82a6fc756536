// The picture, farewell and About windows, offscreen.

#include "app/controls/Twips.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PictureWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <memory>

using namespace tonalith;

// Stands in for the desktop's "open" action and records what it is handed.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    // Kept in the order opened, repeats included, so a comparison with the whole list also catches
    // an address opened twice or out of turn.
    QList<QUrl> urls;

  public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, through the meta-object, so
    // it has to stay a slot called "open" that takes one QUrl; a rename would compile and then
    // fail at run time.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test calls the private slots by name. A slot ending in _data fills the table for the slot it
// is named after, which then runs once for each row, with init and cleanup around each run, so no
// row sees the windows of another.
class AuxWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { test::quietOffscreenPlugin(); }
    void init();
    void cleanup();
    void doubleClickOpensThePictureOnlyFromTheSurface_data();
    void doubleClickOpensThePictureOnlyFromTheSurface();
    void pictureWindowIsSingleAndClosesAfterThreeSeconds();
    void fiftyQuickDoubleClicksOpenOnePicture();
    void aboutWindowIsSingleAndShowsItsTexts();
    void aboutLayout_data();
    void aboutLayout();
    void linksOpenTheirFixedAddresses_data();
    void linksOpenTheirFixedAddresses();
    void linksOpenFromTheKeyboard();
    void closingTheMainWindowEndsTheProgramThreeSecondsLater_data();
    void closingTheMainWindowEndsTheProgramThreeSecondsLater();

  private:
    // Looks a window up by object name among the top-level widgets, since the tests hold no
    // pointers to the windows the program opens. Hidden windows are passed over: one that is
    // closed but not yet deleted counts as gone. Null when none is open.
    static QWidget* openWindow(const char* name) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name) && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }
    // Complements openWindow, which stops at the first match and so cannot tell one window from
    // two of the same name.
    static int countOpen(const char* name) {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            count += window->objectName() == QLatin1String(name) && window->isVisible() ? 1 : 0;
        }
        return count;
    }
    // The event goes to the native window, not to a chosen widget, so Qt itself decides which
    // widget lies under the point. That is what lets the tests see whether a control keeps the
    // double-click or the surface gets it. The point is in the main window's coordinates.
    void doubleClickAt(const QPoint& point) {
        QTest::mouseDClick(main->windowHandle(), Qt::LeftButton, {}, point);
    }
    // Controls are child widgets and are found by object name, their centre mapped into the main
    // window. A name without a widget is taken to be a drawing, whose rectangle comes from the
    // driver.
    QPoint centreOf(const char* name) const {
        if (auto* control = main->findChild<QWidget*>(QString::fromLatin1(name))) {
            return control->mapTo(main.get(), control->rect().center());
        }
        return ui.drawn(name).center();
    }

    std::unique_ptr<MainWindow> main;
    test::WindowDriver ui;
};

void AuxWindowsTest::init() {
    main = std::make_unique<MainWindow>();
    ui.drive(main.get());
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
}

// The main window is destroyed first, so that whatever is still listed afterwards has outlived it.
// A window leaked by one test is reported here, before it can upset the counts of the next.
void AuxWindowsTest::cleanup() {
    main.reset();
    QCOMPARE(test::windowsLeftOver(), QStringList());
}

// Drawings pass a double-click on to the surface; controls and the clef keep it.
void AuxWindowsTest::doubleClickOpensThePictureOnlyFromTheSurface_data() {
    // Either one of the three words the test gives a set point, or the object name of a control or
    // drawing to be hit at its centre.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opens");
    QTest::newRow("bare surface") << "surface" << true;
    QTest::newRow("keyboard") << "Shape1" << true;
    QTest::newRow("black key") << "Shape2_2" << true;
    QTest::newRow("keyboard marker") << "ANote" << true;
    QTest::newRow("staff line over the clef") << "Line15" << true;
    QTest::newRow("staff head over the clef") << "CStaff" << true;
    QTest::newRow("clef picture") << "Image1" << false;
    QTest::newRow("label") << "Label23" << false;
    QTest::newRow("frame") << "Frame4" << false;
    QTest::newRow("button") << "E" << false;
    QTest::newRow("check box") << "Minor" << false;
    QTest::newRow("accidental sign") << "CS" << false;
}

void AuxWindowsTest::doubleClickOpensThePictureOnlyFromTheSurface() {
    QFETCH(QString, target);
    QFETCH(bool, opens);
    ui.click("A"); // A, C# and E: C# is written with the sign CS
    // A drawing that is not shown could not be under the pointer, and its row would then test the
    // bare surface instead.
    QVERIFY(ui.drawnShown("CS") && ui.drawnShown("ANote") && ui.drawnShown("CStaff"));
    // The bare surface has no name to look up, and the staff line and the clef overlap, so these
    // three take set points where the wanted one is hit.
    const QPoint point = target == "surface"  ? QPoint(px(3000), px(3000))
                         : target == "Line15" ? QPoint(px(4200), px(4980))
                         : target == "Image1" ? QPoint(px(4000), px(6100))
                                              : centreOf(qPrintable(target));
    doubleClickAt(point);
    // Checked without waiting: the picture must be open by the time the double-click has been
    // delivered.
    QCOMPARE(openWindow("Form1") != nullptr, opens);
}

void AuxWindowsTest::pictureWindowIsSingleAndClosesAfterThreeSeconds() {
    // Started before the double-click, so the time measured can be slightly longer than the
    // window's life, but not shorter.
    QElapsedTimer clock;
    clock.start();
    doubleClickAt(QPoint(px(3000), px(3000)));
    QWidget* picture = openWindow("Form1");
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(400, 393));
    QCOMPARE(picture->geometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());
    QVERIFY(picture->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(picture->windowType(), Qt::Tool); // no task-bar entry

    // Halfway through the three seconds, a second double-click must neither open another picture
    // nor extend the first one's time.
    QTest::qWait(1500);
    doubleClickAt(QPoint(px(3000), px(3000)));
    QCOMPARE(countOpen("Form1"), 1);
    // With 1.5 s already gone, this waits until about 4.5 s on the clock; the bounds below then
    // narrow the closing to between 2.9 and 4 s.
    QTRY_VERIFY_WITH_TIMEOUT(openWindow("Form1") == nullptr, 3000);
    QVERIFY2(
        clock.elapsed() >= 2900 && clock.elapsed() < 4000,
        qPrintable(QString::number(clock.elapsed()))); // a restart at 1.5 s would close it at 4.5 s

    doubleClickAt(QPoint(px(3000), px(3000)));
    QVERIFY(openWindow("Form1")); // a fresh one
}

// Fifty rounds with a wait of 15 ms take at least 750 ms. Staying under a second keeps the whole
// burst well inside the first picture's three seconds, so a count of one cannot come from earlier
// pictures having closed already.
void AuxWindowsTest::fiftyQuickDoubleClicksOpenOnePicture() {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 50; ++i) {
        doubleClickAt(QPoint(px(3000), px(3000)));
        QTest::qWait(15);
    }
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(countOpen("Form1"), 1);
}

void AuxWindowsTest::aboutWindowIsSingleAndShowsItsTexts() {
    auto* about = main->findChild<QPushButton*>("cmdAbout");
    about->click();
    about->click();
    QCOMPARE(countOpen("Form3"), 1);
    QWidget* window = openWindow("Form3");
    QCOMPARE(window->windowTitle(), "About");
    QCOMPARE(window->size(), QSize(504, 297));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->findChild<QLabel*>("Label2")->text(),
             "(Remember: All major chords start at the root note, count 4 for the 2nd note of "
             "the chord, then count 3 from there for the 3rd note of the chord. Minor chords "
             "are the opposite; start at the root note, count 3 for the 2nd note of the chord, "
             "then count 4 from there for the 3rd note. There, I just taught you how to teach "
             "yourself every major and minor chord in the world).");
    QCOMPARE(window->findChild<QLabel*>("Label9")->text(),
             "Make donations to the above email address, here:");
    // The note is held to a range of lengths, not to its wording, so small edits to it pass while
    // an empty or cut text fails.
    const qsizetype noteLength = window->findChild<QLabel*>("Label1")->text().size();
    QVERIFY(noteLength > 500 && noteLength < 700);
    const QStringList clipped = test::clippedTexts(window);
    QVERIFY2(clipped.isEmpty(), qPrintable("clipped: " + clipped.join(", ")));
    // The maker's name, in a display face, keeps above the notice of rights.
    const QRect maker = window->findChild<QLabel*>("Label5")->geometry();
    for (const char* notice : {"Label3", "Label4"}) {
        QVERIFY2(!maker.intersects(window->findChild<QLabel*>(notice)->geometry()), notice);
    }

    // Escape does nothing; Done closes, and the next click opens it again.
    window->activateWindow();
    // Key shortcuts work only in the active window, so the Alt+D below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(openWindow("Form3") == nullptr);
    about->click();
    QVERIFY(openWindow("Form3"));
}

// Every control of the About window where the layout puts it, in twips; a text sized to
// itself keeps only its top-left corner.
void AuxWindowsTest::aboutLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // True where the control takes its size from its text: the width and height in the row are
    // then not compared, as they vary with the font.
    QTest::addColumn<bool>("sizedToText");
    const struct {
        const char* name;
        QRect twips;
        bool sizedToText;
    } rows[] = {
        {"Label1", {120, 180, 7335, 1515}, false},  {"Label2", {120, 1500, 7335, 915}, false},
        {"Label5", {120, 2400, 2550, 420}, true},   {"Label3", {120, 2760, 1065, 195}, true},
        {"Label4", {1440, 2760, 1275, 255}, false}, {"Image1", {120, 3060, 3900, 1365}, false},
        {"Label8", {4080, 2700, 1035, 195}, true},  {"Label6", {4080, 2880, 1530, 195}, true},
        {"Label9", {4080, 3240, 2055, 435}, false}, {"Label7", {4080, 3660, 825, 195}, true},
        {"Label10", {4080, 4020, 630, 195}, true},  {"Label11", {4080, 4200, 1305, 195}, true},
        {"cmdDone", {6540, 4020, 915, 375}, false},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << row.name << row.twips << row.sizedToText;
    }
}

void AuxWindowsTest::aboutLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(bool, sizedToText);
    ui.find<QPushButton>("cmdAbout")->click();
    auto* control = openWindow("Form3")->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // The table is in twips and widgets are placed in pixels, so the row is converted before
    // anything is compared.
    const QRect expected = twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    if (sizedToText) {
        QCOMPARE(control->pos(), expected.topLeft());
        // A text sized to itself must have exactly the size it asks for, whatever the font in use
        // makes that.
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), test::laidOutAt(control, expected));
    }
}

void AuxWindowsTest::linksOpenTheirFixedAddresses_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("web site") << "Label11" << QUrl(AboutWindow::kWebSite);
    QTest::newRow("e-mail") << "Label6" << QUrl("mailto:" + AboutWindow::kEmail);
    QTest::newRow("donations") << "Label7" << QUrl(AboutWindow::kDonationPage);
}

void AuxWindowsTest::linksOpenTheirFixedAddresses() {
    QFETCH(QString, link);
    QFETCH(QUrl, address);
    OpenedUrls opened;
    for (const char* scheme : {"http", "https", "mailto"}) {
        // With a handler set for each scheme, the address lands in the list and no browser or mail
        // program is started.
        QDesktopServices::setUrlHandler(scheme, &opened, "open");
    }
    ui.find<QPushButton>("cmdAbout")->click();
    auto* label = openWindow("Form3")->findChild<QLabel*>(link);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!label->font().underline());
    QTest::mouseClick(label, Qt::LeftButton);
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    // Comparing the whole list means one click must open one address, and no other.
    QCOMPARE(opened.urls, QList<QUrl>{address});
    // The e-mail link shows the address itself, so what is read on the label must also be what is
    // opened.
    if (link == "Label6") {
        QCOMPARE(address.toString(), "mailto:" + label->text());
    }
}

// After Done, Tab visits the links in the order they stand; each shows its focus, and Enter
// or Space opens its address once, as a click does.
void AuxWindowsTest::linksOpenFromTheKeyboard() {
    OpenedUrls opened;
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::setUrlHandler(scheme, &opened, "open");
    }
    ui.find<QPushButton>("cmdAbout")->click();
    QWidget* about = openWindow("Form3");
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(QApplication::focusWidget()->objectName(), "cmdDone");
    // The order of the rows is the expected Tab order, and the three keys are shared out among the
    // links: Key_Return is the main Enter key, Key_Enter the keypad's.
    const struct {
        const char* link;
        Qt::Key key;
    } steps[] = {{"Label6", Qt::Key_Return}, {"Label7", Qt::Key_Space}, {"Label11", Qt::Key_Enter}};
    for (const auto& step : steps) {
        auto* link = about->findChild<QLabel*>(step.link);
        // Taken before Tab moves the focus here, as the picture to compare with; any visible
        // difference afterwards counts as showing the focus.
        const QImage unfocused = link->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        QVERIFY2(link->grab().toImage() != unfocused, "the focus does not show");
        QTest::keyClick(link, step.key);
    }
    // Tab from the last link comes back to Done, which proves there is no further stop in the
    // ring.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "cmdDone");
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    // The same order as the steps, with one entry for each key press.
    QCOMPARE(opened.urls,
             (QList<QUrl>{QUrl("mailto:" + AboutWindow::kEmail), QUrl(AboutWindow::kDonationPage),
                          QUrl(AboutWindow::kWebSite)}));
    // The banner reads as an image named after what it shows.
    QAccessibleInterface* banner =
        QAccessible::queryAccessibleInterface(about->findChild<QLabel*>("Image1"));
    QCOMPARE(banner->role(), QAccessible::Graphic);
    QCOMPARE(banner->text(QAccessible::Name), "Tonalith banner");
}

void AuxWindowsTest::closingTheMainWindowEndsTheProgramThreeSecondsLater_data() {
    QTest::addColumn<bool>("byTitleBar");
    QTest::addColumn<bool>("pictureOpen");
    QTest::newRow("Close button") << false << false;
    QTest::newRow("title bar") << true << false;
    QTest::newRow("picture window open") << false << true;
}

// The About window stays usable until the farewell window ends everything.
void AuxWindowsTest::closingTheMainWindowEndsTheProgramThreeSecondsLater() {
    QFETCH(bool, byTitleBar);
    QFETCH(bool, pictureOpen);
    ui.find<QPushButton>("cmdAbout")->click();
    if (pictureOpen) {
        doubleClickAt(QPoint(px(3000), px(3000)));
        QVERIFY(openWindow("Form1"));
    }
    QElapsedTimer clock;
    bool farewellShown = false;
    // The close has to happen inside the event loop, as exec has not started yet and the end of
    // the program is seen by exec returning. The zero timer fires once the loop runs, and the
    // clock starts there, leaving out the time taken to start up.
    QTimer::singleShot(0, this, [&] {
        clock.start();
        if (byTitleBar) {
            main->windowHandle()->close(); // what the window manager's close button asks
        } else {
            main->findChild<QPushButton*>("cmdclose")->click();
        }
        QWidget* farewell = openWindow("Form2");
        // Gathered into a flag and verified after exec, because a failing QVERIFY in here would
        // only leave the lambda. It asks that the main window is already hidden while About is
        // still open beside the farewell.
        farewellShown = farewell != nullptr && !main->isVisible() &&
                        openWindow("Form3") != nullptr && farewell->size() == QSize(371, 380);
    });
    // Blocks until the farewell's time is up; zero is the exit code of a normal end.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(farewellShown);
    QVERIFY2(clock.elapsed() >= 2900 && clock.elapsed() < 4000,
             qPrintable(QString::number(clock.elapsed())));
    // The open About window, and the picture in its row, must have gone with the rest, not merely
    // been left behind by the ended loop.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

// Supplies main, with the QApplication that widgets need. The .moc file is included below because
// the Q_OBJECT classes are declared in this source file, not in a header.
QTEST_MAIN(AuxWindowsTest)
#include "tst_auxwindows.moc"
