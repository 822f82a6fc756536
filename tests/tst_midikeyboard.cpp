// A MIDI keyboard played into the program's port through a private JACK server
// (tests/with_jack.sh): the "MIDI Input" submenu, chords recognised in the main window with
// nothing played back, keys that form no chord, and a practice question answered from the
// keys; with no MIDI system, the program working on and saying why; and the server killed
// and started again, said gone, the keys held let go, and found again.

#include "app/controls/ChordWords.h"
#include "app/midi/MidiKeyboard.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PracticeWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <RtMidi.h>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

using namespace tonalith;
using namespace std::chrono_literals;

namespace {

// A keyboard of the test's own: an output port of a JACK client named for this run.
class TestKeyboard {
  public:
    TestKeyboard()
        : out_(RtMidi::UNIX_JACK, QStringLiteral("tst-keyboard-%1")
                                      .arg(QCoreApplication::applicationPid())
                                      .toStdString()) {
        out_.openVirtualPort("keys");
        std::this_thread::sleep_for(50ms); // RtMidi's JACK output drops what is sent sooner
    }
    // RtMidi's JACK output may crash if destroyed while notes are still on their way.
    ~TestKeyboard() {
        std::this_thread::sleep_for(50ms);
        out_.closePort();
        std::this_thread::sleep_for(20ms);
    }
    TestKeyboard(const TestKeyboard&) = delete;
    TestKeyboard& operator=(const TestKeyboard&) = delete;
    TestKeyboard(TestKeyboard&&) = delete;
    TestKeyboard& operator=(TestKeyboard&&) = delete;

    [[nodiscard]] static QString portName() {
        return QStringLiteral("tst-keyboard-%1:keys").arg(QCoreApplication::applicationPid());
    }
    void press(const QList<int>& keys) { send(keys, 0x90, 100); }
    // A connection takes effect at one of the server's next cycles, later on a busy
    // machine: what is sent before that reaches nobody. The lowest key, far below any
    // chord here, is played until the program hears it.
    void reach(const MidiKeyboard* program) {
        QSignalSpy heard(program, &MidiKeyboard::keyReleased);
        for (int tries = 0; tries < 100 && heard.isEmpty(); ++tries) {
            press({0});
            release({0});
            QTest::qWait(50);
        }
        QVERIFY(!heard.isEmpty());
    }
    // As running status sends it: a note-on of velocity 0.
    void release(const QList<int>& keys) { send(keys, 0x90, 0); }
    // A control change on this channel (0-15).
    void control(int number, int value, int channel = 0) {
        std::vector<unsigned char> message{static_cast<unsigned char>(0xB0 + channel),
                                           static_cast<unsigned char>(number),
                                           static_cast<unsigned char>(value)};
        out_.sendMessage(&message);
    }

  private:
    void send(const QList<int>& keys, unsigned char status, unsigned char velocity) {
        for (int key : keys) {
            std::vector<unsigned char> message{status, static_cast<unsigned char>(key), velocity};
            out_.sendMessage(&message);
        }
    }

    RtMidiOut out_;
};

// A killed server leaves files that are the killer's to clear; they name the server.
void clearFilesOfServer(const QString& server) {
    QDir shm(QStringLiteral("/dev/shm"));
    for (const QString& name :
         shm.entryList({"jack_" + server + "_*", "jack_sem.*_" + server + "_*"},
                       QDir::Files | QDir::System)) {
        shm.remove(name);
    }
}

bool processEnded(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.open(QIODevice::ReadOnly) ||
           stat.readAll().split(')').last().trimmed().startsWith('Z');
}

QStringList texts(const QMenu* menu) {
    QStringList found;
    for (const QAction* item : menu->actions()) {
        found << item->text() + (item->isEnabled() ? "" : " (disabled)") +
                     (item->isChecked() ? " (checked)" : "");
    }
    return found;
}

} // namespace

class MidiKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        test::quietOffscreenPlugin();
        qputenv("TONALITH_SOUNDFONT", "/nonexistent/piano.sf2");
    }
    void init() {
        qputenv("TONALITH_MIDI_API", "jack");
        openWindow();
    }
    void cleanup() { window.reset(); }
    // A killed server's place in JACK's registry of servers, shared by every server on the
    // machine, is freed only by a server of the same name: one is started, if the test
    // failed before it did, and stopped in order.
    void cleanupTestCase() {
        if (killedServer && server.state() == QProcess::NotRunning) {
            startServerAgain();
            QTest::qWait(1000);
        }
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished();
        }
    }

    void submenuListsThePortsAndConnectsTheOneChosen();
    void chordsPlayedAreChosenAndNotPlayedBack_data();
    void chordsPlayedAreChosenAndNotPlayedBack();
    void keysThatFormNoChordAreNamedAndChangeNothing();
    void keysThatFormNoChordBringBackTheChordBeforeThem_data();
    void keysThatFormNoChordBringBackTheChordBeforeThem();
    void keysAnswerThePracticeQuestion();
    void thePedalKeepsKeysLetGoInTheChord();
    void stuckKeysAreLetGoByAPanic_data();
    void stuckKeysAreLetGoByAPanic();
    void aSourceThatClosesLetsGoOfItsKeys();
    void withoutAMidiSystemTheSubmenuSaysWhy();
    void aServerThatGoesAwayIsSaidGoneAndFoundAgain();

  private:
    // A new main window, shown, once its MIDI library has been looked for.
    void openWindow() {
        window = std::make_unique<MainWindow>();
        ui.drive(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(window->midiKeyboard()->loaded());
    }
    // Chooses the submenu's item of this text: "None" or a port.
    void listen(const QString& item) {
        auto* menu = ui.find<QMenu>("MidiInput");
        emit menu->aboutToShow();
        for (QAction* choice : menu->actions()) {
            if (choice->text() == item) {
                choice->trigger();
            }
        }
        QCOMPARE(window->midiKeyboard()->source(), item == "None" ? QString() : item);
    }

    // The submenu's items as it shows them when opened now.
    QStringList midiMenuNow() {
        auto* menu = ui.find<QMenu>("MidiInput");
        emit menu->aboutToShow();
        return texts(menu);
    }

    // Under the same name, its files left behind by the killed one cleared first.
    void startServerAgain() {
        clearFilesOfServer(qEnvironmentVariable("JACK_DEFAULT_SERVER"));
        QStringList command = qEnvironmentVariable("TONALITH_TEST_JACKD").split(' ');
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.setStandardOutputFile(QProcess::nullDevice());
        server.start(command.takeFirst(), command);
    }

    std::unique_ptr<MainWindow> window;
    test::WindowDriver ui;
    QProcess server; // the JACK server started again
    bool killedServer = false;
};

// The test's keyboard is no hardware: it is listed but not connected by itself.
void MidiKeyboardTest::submenuListsThePortsAndConnectsTheOneChosen() {
    auto* menu = ui.find<QMenu>("MidiInput");
    emit menu->aboutToShow();
    QVERIFY(!texts(menu).join('|').contains(TestKeyboard::portName()));
    const TestKeyboard keyboard;
    emit menu->aboutToShow(); // a keyboard plugged in since appears
    const QString port = "Any keyboard can play into “Tonalith” (JACK) (disabled)";
    const QString sound = "Sound the Keys I Play"; // off at every start
    QCOMPARE(texts(menu),
             (QStringList{"None (checked)", TestKeyboard::portName(), "", port, "", sound}));
    listen(TestKeyboard::portName());
    emit menu->aboutToShow();
    QCOMPARE(texts(menu),
             (QStringList{"None", TestKeyboard::portName() + " (checked)", "", port, "", sound}));
    QVERIFY(ui.find<QAction>("SoundKeysPlayed")->isCheckable());
    QVERIFY(menu->actions().at(0)->actionGroup()->isExclusive());
    listen(QStringLiteral("None"));
}

void MidiKeyboardTest::chordsPlayedAreChosenAndNotPlayedBack_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::newRow("root position") << QList{60, 64, 67} << "C"
                                   << "C  E  G";
    QTest::newRow("first inversion, in another octave") << QList{40, 43, 48} << "C/E"
                                                        << "E  G  C";
    QTest::newRow("a seventh in third inversion") << QList{56, 58, 62, 65} << "Bb7/G#"
                                                  << "G#  Bb  D  F";
    QTest::newRow("a kind beyond the boxes") << QList{59, 62, 65} << "Bdim"
                                             << "B  D  F";
}

// Chosen as if clicked: captions, boxes, menu and marks follow; the learner's own
// instrument sounds, so nothing is asked to play even with sound on chord change.
void MidiKeyboardTest::chordsPlayedAreChosenAndNotPlayedBack() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    TestKeyboard keyboard;
    listen(TestKeyboard::portName());
    keyboard.reach(window->midiKeyboard());
    const QSignalSpy played(window.get(), &MainWindow::playRequested);
    keyboard.press(keys);
    QTRY_COMPARE(ui.text("Label2"), name);
    QCOMPARE(ui.text("Label1").simplified(), notes.simplified());
    const ChordDisplay& shown = window->chords().display();
    const std::optional<Chord> expected = chordOfKeys([&keys] {
        KeySet set;
        for (int key : keys) {
            set.add(key);
        }
        return set;
    }());
    QCOMPARE(ui.find<QAction>(qPrintable(kindObjectName(shown.kind)))->isChecked(), true);
    QCOMPARE(shown.kind, expected->kind);
    QCOMPARE(shown.inversion, expected->inversion);
    keyboard.release(keys);
    QTest::qWait(100); // let go, the chord stays
    QCOMPARE(ui.text("Label2"), name);
    QCOMPARE(played.count(), 0);
}

void MidiKeyboardTest::keysThatFormNoChordAreNamedAndChangeNothing() {
    TestKeyboard keyboard;
    listen(TestKeyboard::portName());
    keyboard.reach(window->midiKeyboard());
    keyboard.press({60, 64, 67});
    QTRY_COMPARE(ui.text("Label2"), QStringLiteral("C"));
    keyboard.release({60, 64, 67});
    keyboard.press({62, 63, 64});
    auto* drawing = window->findChild<KeyboardView*>();
    QTRY_COMPARE(drawing->toolTip(),
                 QStringLiteral("Keys held: D Eb E, no chord the program knows"));
    QCOMPARE(ui.text("Label2"), QStringLiteral("C"));
    keyboard.press({67}); // D Eb E G: still none
    QTRY_VERIFY(drawing->toolTip().contains("D Eb E G"));
    keyboard.release({62, 63, 64, 67});
    QTRY_VERIFY(drawing->toolTip().isEmpty()); // said while they are held
    keyboard.press({62, 66, 69});
    QTRY_COMPARE(ui.text("Label2"), QStringLiteral("D"));
    keyboard.release({62, 66, 69});
}

void MidiKeyboardTest::keysThatFormNoChordBringBackTheChordBeforeThem_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("named");
    QTest::newRow("C9 from the top: Gm, then Em7b5 on the way")
        << QList{74, 70, 67, 64, 60} << "C E G Bb D";
    QTest::newRow("Cadd9: C on the way") << QList{60, 64, 67, 62} << "C D E G";
}

// F played before, the chord some of the keys formed on the way is not left chosen, and
// the F brought back is not heard again, with sound on chord change on.
void MidiKeyboardTest::keysThatFormNoChordBringBackTheChordBeforeThem() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, named);
    QVERIFY(ui.find<QAction>("SoundOnChange")->isChecked());
    TestKeyboard keyboard;
    listen(TestKeyboard::portName());
    keyboard.reach(window->midiKeyboard());
    keyboard.press({65, 69, 72});
    QTRY_COMPARE(ui.text("Label2"), QStringLiteral("F"));
    keyboard.release({65, 69, 72});
    const QSignalSpy played(window.get(), &MainWindow::playRequested);
    keyboard.press(keys);
    auto* drawing = window->findChild<KeyboardView*>();
    QTRY_COMPARE(drawing->toolTip(), "Keys held: " + named + ", no chord the program knows");
    QCOMPARE(ui.text("Label2"), QStringLiteral("F"));
    QCOMPARE(ui.text("Label1").simplified(), QStringLiteral("F A C"));
    keyboard.release(keys);
    keyboard.press({62, 66, 69});
    QTRY_COMPARE(ui.text("Label2"), QStringLiteral("D"));
    keyboard.release({62, 66, 69});
    QCOMPARE(played.count(), 0);
}

// While the practice window is open, the keys answer it when all are let go, and the main
// window stays as it was.
void MidiKeyboardTest::keysAnswerThePracticeQuestion() {
    TestKeyboard keyboard;
    listen(TestKeyboard::portName());
    keyboard.reach(window->midiKeyboard());
    ui.find<QAction>("PracticeChords")->trigger();
    PracticeWindow* practiceWindow = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<PracticeWindow*>(top)) {
            practiceWindow = found;
        }
    }
    QVERIFY(practiceWindow != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(practiceWindow));
    const QString before = ui.text("Label2");
    const practice::Question asked = practiceWindow->session().question();
    const int root = 48 + asked.root.semitonesAboveC();
    QList<int> keys;
    pitchClassesOf(asked).forEach([&](PitchClass note) {
        keys << root + (note.semitonesAboveC() - asked.root.semitonesAboveC() + 12) % 12;
    });
    keys << root + 12; // the root doubled an octave up
    keyboard.press(keys);
    QTest::qWait(100);
    QCOMPARE(practiceWindow->session().phase(), practice::Phase::Asking); // keys still held
    keyboard.release(keys);
    QTRY_COMPARE(practiceWindow->session().phase(), practice::Phase::Answered);
    QVERIFY(practiceWindow->session().judgement()->right);
    QCOMPARE(ui.text("Label2"), before);
    delete practiceWindow;
}

// C let go under the pedal, then F and A: the chord is F over C.
void MidiKeyboardTest::thePedalKeepsKeysLetGoInTheChord() {
    TestKeyboard keyboard;
    listen(TestKeyboard::portName());
    keyboard.reach(window->midiKeyboard());
    keyboard.control(64, 127);
    keyboard.press({48});
    keyboard.release({48});
    keyboard.press({65, 69});
    QTRY_COMPARE(ui.text("Label2"), QStringLiteral("F/C"));
    keyboard.release({65, 69});
    keyboard.control(64, 0);
    keyboard.press({65, 69, 72});
    QTRY_COMPARE(ui.text("Label2"), QStringLiteral("F"));
    keyboard.release({65, 69, 72});
}

void MidiKeyboardTest::stuckKeysAreLetGoByAPanic_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("channel");
    QTest::newRow("all notes off") << 123 << 0;
    QTest::newRow("all sound off, another channel") << 120 << 9;
    QTest::newRow("reset all controllers") << 121 << 15;
}

// A key whose release was lost spoils every chord after it, until a panic.
void MidiKeyboardTest::stuckKeysAreLetGoByAPanic() {
    QFETCH(int, number);
    QFETCH(int, channel);
    TestKeyboard keyboard;
    listen(TestKeyboard::portName());
    keyboard.reach(window->midiKeyboard());
    keyboard.press({61}); // never let go
    keyboard.press({57, 60, 64});
    auto* drawing = window->findChild<KeyboardView*>();
    QTRY_VERIFY(drawing->toolTip().contains("A C C# E"));
    QVERIFY(ui.text("Label2") != QStringLiteral("Am"));
    keyboard.release({57, 60, 64});
    keyboard.control(number, 0, channel);
    QTRY_VERIFY(drawing->toolTip().isEmpty());
    keyboard.press({57, 60, 64});
    QTRY_COMPARE(ui.text("Label2"), QStringLiteral("Am"));
    keyboard.release({57, 60, 64});
}

// Keys held on a keyboard unplugged are never heard let go: they go with it.
void MidiKeyboardTest::aSourceThatClosesLetsGoOfItsKeys() {
    const QSignalSpy closed(window->midiKeyboard(), &MidiKeyboard::sourceClosed);
    auto gone = std::make_unique<TestKeyboard>();
    listen(TestKeyboard::portName());
    gone->reach(window->midiKeyboard());
    gone->press({61, 62});
    auto* drawing = window->findChild<KeyboardView*>();
    QTRY_VERIFY(drawing->toolTip().contains("C# D"));
    gone.reset();
    QTRY_COMPARE(closed.count(), 1);
    QTRY_VERIFY(drawing->toolTip().isEmpty());
}

void MidiKeyboardTest::withoutAMidiSystemTheSubmenuSaysWhy() {
    window.reset();
    qputenv("TONALITH_MIDI_API", "jack");
    const QByteArray server = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", "tonalith-no-such-server");
    openWindow();
    qputenv("JACK_DEFAULT_SERVER", server);
    auto* menu = ui.find<QMenu>("MidiInput");
    emit menu->aboutToShow();
    QCOMPARE(texts(menu), QStringList{"MIDI is off: no JACK server runs (disabled)"});
    ui.click("C"); // and the window works on
    QCOMPARE(ui.text("Label2"), QStringLiteral("C"));
    // With neither system chosen, on a machine with no ALSA sequencer either.
    if (!QFile::exists("/dev/snd/seq")) {
        window.reset();
        qunsetenv("TONALITH_MIDI_API");
        qputenv("JACK_DEFAULT_SERVER", "tonalith-no-such-server");
        openWindow();
        qputenv("JACK_DEFAULT_SERVER", server);
        emit ui.find<QMenu>("MidiInput")->aboutToShow();
        QCOMPARE(texts(ui.find<QMenu>("MidiInput")),
                 QStringList{"MIDI is off: no ALSA sequencer and no JACK server were found "
                             "(disabled)"});
    }
}

// Killed as a crash kills it, then started again under the same name: the keys held are let
// go, the submenu says the server went away and offers no port, and once the server is back
// the port is offered again. Last, as it leaves the tests' server replaced.
void MidiKeyboardTest::aServerThatGoesAwayIsSaidGoneAndFoundAgain() {
    const qint64 pid = qEnvironmentVariableIntValue("TONALITH_TEST_JACK_PID");
    QVERIFY(pid > 0);
    auto* drawing = window->findChild<KeyboardView*>();
    {
        TestKeyboard keyboard;
        listen(TestKeyboard::portName());
        keyboard.reach(window->midiKeyboard());
        keyboard.press({62, 63, 64});
        QTRY_VERIFY(!drawing->toolTip().isEmpty());
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        killedServer = true;
        QTRY_VERIFY(processEnded(pid));
        QTRY_COMPARE_WITH_TIMEOUT(
            midiMenuNow(),
            QStringList{"MIDI is off: the JACK server went away; looking for it again (disabled)"},
            10000);
        QVERIFY(drawing->toolTip().isEmpty()); // the keys held were let go
    }
    // The test's keyboard has gone first: once the program's next look for a server fails,
    // libjack lets go of what its clients in the process share.
    QTest::qWait(4000);
    QCOMPARE(
        midiMenuNow().first(),
        QStringLiteral("MIDI is off: the JACK server went away; looking for it again (disabled)"));
    startServerAgain();
    QVERIFY(server.waitForStarted());
    const QString port = "Any keyboard can play into “Tonalith” (JACK) (disabled)";
    QTRY_VERIFY_WITH_TIMEOUT(midiMenuNow().contains(port), 15000);
    QCOMPARE(midiMenuNow().first(), QStringLiteral("None (checked)"));
}

QTEST_MAIN(MidiKeyboardTest)
#include "tst_midikeyboard.moc"
