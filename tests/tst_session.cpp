// One whole session, from start-up through a few chords, the transposition panel and the
// three auxiliary windows, to the end of the program. Run under valgrind's memcheck.

#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tonalith;

class SessionTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { test::quietOffscreenPlugin(); }
    void wholeSession();
};

void SessionTest::wholeSession() {
    auto* main = new MainWindow;
    main->setAttribute(Qt::WA_DeleteOnClose); // unloaded for good, as the program does
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const test::WindowDriver ui(main);
    const auto choose = [main](const char* list, int position) {
        auto* combo = main->findChild<QComboBox*>(list);
        QTest::keyClick(combo, Qt::Key_F4);
        for (int row = 0; row < position; ++row) { // the open list starts on its first row
            QTest::keyClick(combo->view(), Qt::Key_Down);
        }
        QTest::keyClick(combo->view(), Qt::Key_Return);
    };

    // The piano loads (slowly, under valgrind) and plays G major before the session goes on.
    QSignalSpy loaded(main->player(), &ChordPlayer::loadFinished);
    ui.click("G");
    QVERIFY(!loaded.isEmpty() || loaded.wait(60000));
    ui.click("Enable7");
    ui.click("Maj7");
    ui.click("Minor");
    ui.click("Command1");
    choose("Combo1", 10);
    choose("Combo2", 3);
    ui.click("DEb");
    QCOMPARE(main->findChild<QLabel*>("Label2")->text(), "EbmMaj7");
    QCOMPARE(main->findChild<QLabel*>("Label5")->text(), "AbmMaj7");
    ui.click("cmdAbout");
    QTest::mouseDClick(main->windowHandle(), Qt::LeftButton, {}, QPoint(200, 200));

    QTimer::singleShot(0, main, [main] { main->findChild<QPushButton*>("cmdclose")->click(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(test::windowsLeftOver(), QStringList());
}

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
