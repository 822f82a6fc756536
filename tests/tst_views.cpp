// The keyboard and staff views on their own, as another window would use them.

#include "app/drawings/DrawingLayout.h"
#include "app/drawings/KeyboardView.h"
#include "app/drawings/StaffView.h"
#include "tests/WidgetTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace tonalith;

// The tests find elements by name through elementGeometry(), which gives places in the parent's
// coordinates, then click or read pixels there. A test that works in the view's own coordinates
// has to take the view's position off first.
class ViewsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this slot once, before the first test.
    void initTestCase() { test::quietOffscreenPlugin(); }
    void keyboardReportsTheKeyClicked_data();
    void keyboardReportsTheKeyClicked();
    void comparedMarksShowBesideTheChords();
    void staffScalesWithItsWidget();
};

// Only the pitch class is passed on, so the spelling is lost: E flat marks the same key as D
// sharp.
NotationMarks marksOf(std::initializer_list<SpelledNote> notes) {
    NotationMarks marks;
    for (const SpelledNote note : notes) {
        marks.showNote(note.pitchClass());
    }
    return marks;
}

// At twice its designed size and at its own, in a window of its own.
void ViewsTest::keyboardReportsTheKeyClicked_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 2.0}) {
        const QByteArray at = scale == 1.0 ? " at its size" : " twice as large";
        // The mark travels through the table as an int and is cast back when compared.
        QTest::newRow("C" + at) << "Cnote" << int(Mark::KeyC) << scale;
        QTest::newRow("C# on its black key" + at) << "CsharpNote" << int(Mark::KeyCSharp) << scale;
        QTest::newRow("B" + at) << "BNote" << int(Mark::KeyB) << scale;
        QTest::newRow("Bb" + at) << "AsharpNote" << int(Mark::KeyBFlat) << scale;
    }
}

void ViewsTest::keyboardReportsTheKeyClicked() {
    QFETCH(QString, element);
    QFETCH(int, key);
    QFETCH(double, scale);
    QWidget window;
    auto* keyboard = new KeyboardView(&window);
    keyboard->resize(keyboard->sizeHint() * scale);
    // At (0, 0) the parent's coordinates equal the keyboard's own, so the marker's centre can be
    // passed to mouseClick() unchanged.
    keyboard->move(0, 0);
    window.resize(keyboard->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(keyboard, &KeyboardView::keyClicked);
    const QRect place = *keyboard->elementGeometry(element.toStdString());
    QCOMPARE(place.width(), qRound(px(keyboard::kMarkerWidth) * scale));
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, place.center());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(keyMark(clicked.first().first().value<PitchClass>()), static_cast<Mark>(key));
}

// A key in both chords shows its blue dot inside a ring of the second colour; a key in the
// compared chord alone shows the ring only.
void ViewsTest::comparedMarksShowBesideTheChords() {
    // The keyboard is never shown; grab() renders it into an image all the same.
    KeyboardView keyboard;
    keyboard.showMarks(marksOf({natural(Letter::C), natural(Letter::E), natural(Letter::G)}));
    keyboard.showComparedMarks(marksOf({natural(Letter::C), flat(Letter::E), natural(Letter::G)}));
    const QImage shot = keyboard.grab().toImage();
    // The grabbed image is in device pixels while element places are in logical ones, so each
    // point is scaled before its pixel is read.
    const qreal scale = keyboard.devicePixelRatioF();
    const auto colourAt = [&](const QPoint& point) {
        return shot.pixelColor((QPointF(point) * scale).toPoint());
    };
    // One pixel above the marker's top edge lies outside the dot, where only the ring can change
    // the colour.
    const auto ringTop = [&](const char* marker) {
        const QRect place = keyboard.elementGeometry(marker)->translated(-keyboard.pos());
        return QPoint(place.center().x(), place.top() - 1);
    };
    // C is in both chords, so its ring gives the reference colour for the other keys. The test
    // asks only for a reddish tone, not an exact value.
    const QColor compared = colourAt(ringTop("Cnote"));
    QVERIFY2(compared.red() > 150 && compared.blue() < 100, qPrintable(compared.name()));
    QCOMPARE(colourAt(keyboard.elementGeometry("Cnote")->translated(-keyboard.pos()).center()),
             QColor(Qt::blue));
    QCOMPARE(colourAt(ringTop("DsharpNote")), compared);
    // E flat is in the compared chord alone: inside its ring the key's own black must show, with
    // no dot.
    QCOMPARE(colourAt(keyboard.elementGeometry("DsharpNote")->translated(-keyboard.pos()).center()),
             QColor(Qt::black));
    QVERIFY(colourAt(ringTop("Enote")) != compared);
    // The description covers the keyboard's own chord and leaves out the compared E flat.
    QCOMPARE(keyboard.accessibleDescription(), "C, E, G marked");
}

// Three times its designed size, wider than tall: the content keeps its proportions,
// centred, and a head in a space is still white at its scaled place.
void ViewsTest::staffScalesWithItsWidget() {
    StaffView staff;
    staff.showFixed(marksOf({natural(Letter::A), sharp(Letter::C), natural(Letter::E)}));
    const QSize design = staff.sizeHint();
    // Four times the width but three times the height: the smaller factor, 3, must set the scale.
    // That leaves one design width over, half of it on each side of the content.
    staff.resize(design.width() * 4, design.height() * 3);
    staff.show();
    QVERIFY(QTest::qWaitForWindowExposed(&staff));
    const QRect head = *staff.elementGeometry("AStaff");
    const QRect clef = *staff.elementGeometry("Image1");
    // This element spans the whole design, so its size shows the scale and its left edge the
    // centring.
    QCOMPARE(clef.size(), design * 3);
    QCOMPARE(clef.left() - staff.x(), (staff.width() - clef.width()) / 2);
    QCOMPARE(head.width(), px(staff::kHeadWidth) * 3);
    const QImage shot = staff.grab().toImage();
    const QPoint centre =
        (QPointF(head.center() - staff.pos()) * staff.devicePixelRatioF()).toPoint();
    QCOMPARE(shot.pixelColor(centre), QColor(Qt::white));
    QVERIFY(staff.elementShown("CS") && !staff.elementShown("GS"));
    // The notes were marked as A, C sharp, E, so the description doesn't simply follow the order
    // of marking.
    QCOMPARE(staff.accessibleDescription(), "E, A, C sharp");
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(ViewsTest)
#include "tst_views.moc"
