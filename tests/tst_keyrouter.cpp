// Where the keys played on the MIDI keyboard go: the chord they form while no window takes
// them, the keys let go while a window that takes them is shown and not minimised; keys
// that form no chord are said as they go down and again once held a moment, and choosing
// another source forgets the keys held on the one before, as does a MIDI system that cannot
// be heard. The keyboard's key events are sent by hand.

#include "app/midi/KeyRouter.h"
#include "app/midi/MidiKeyboard.h"
#include "tests/WidgetTestSupport.h"

#include <QTest>
#include <vector>

using namespace tonalith;

namespace {

KeySet keySet(std::initializer_list<int> keys) {
    KeySet set;
    for (int key : keys) {
        set.add(key);
    }
    return set;
}

constexpr Chord kCMajor{.root = PitchClass(0)};

// What the router said, in the order said.
struct Heard {
    std::vector<Chord> chords;
    std::vector<KeySet> noChords;
    int noChordFormed = 0;
    int allLetGo = 0;
    std::vector<KeySet> letGo;
};

} // namespace

class KeyRouterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { test::quietOffscreenPlugin(); }
    void init();
    void cleanup();
    void keysGoWhereTheyAreTaken_data();
    void keysGoWhereTheyAreTaken();
    void keysThatFormNoChordAreSaidHeldAMoment();
    void keysThatFormNoChordAreSaidAtOnce_data();
    void keysThatFormNoChordAreSaidAtOnce();
    void anotherSourceForgetsTheKeysHeld();
    void pedalledKeysCountAsHeld();
    void pedalledKeysAreLetGoWhenThePedalLifts();
    void stuckKeysAreLetGo_data();
    void stuckKeysAreLetGo();
    void keysHeldAreLetGoWhenNoKeyboardCanBeHeard();

  private:
    void press(std::initializer_list<int> keys);
    void release(std::initializer_list<int> keys);
    void pedal(bool down);

    std::unique_ptr<MidiKeyboard> keyboard;
    std::unique_ptr<KeyRouter> router;
    Heard heard;
};

void KeyRouterTest::init() {
    keyboard = std::make_unique<MidiKeyboard>();
    router = std::make_unique<KeyRouter>(keyboard.get());
    heard = {};
    connect(router.get(), &KeyRouter::chordHeld, this,
            [this](const Chord& chord) { heard.chords.push_back(chord); });
    connect(router.get(), &KeyRouter::noChordHeld, this,
            [this](const KeySet& held) { heard.noChords.push_back(held); });
    connect(router.get(), &KeyRouter::noChordFormed, this, [this] { ++heard.noChordFormed; });
    connect(router.get(), &KeyRouter::allLetGo, this, [this] { ++heard.allLetGo; });
    connect(router.get(), &KeyRouter::keysLetGo, this,
            [this](const KeySet& played) { heard.letGo.push_back(played); });
}

void KeyRouterTest::cleanup() {
    router.reset();
    keyboard.reset();
}

void KeyRouterTest::press(std::initializer_list<int> keys) {
    for (int key : keys) {
        emit keyboard->keyPressed(key, 0, 100);
    }
}

void KeyRouterTest::release(std::initializer_list<int> keys) {
    for (int key : keys) {
        emit keyboard->keyReleased(key, 0);
    }
}

void KeyRouterTest::pedal(bool down) {
    emit keyboard->controlChanged(controller::kSustainPedal, down ? 127 : 0);
}

void KeyRouterTest::keysGoWhereTheyAreTaken_data() {
    QTest::addColumn<QString>("taker");
    QTest::addColumn<bool>("taken");
    QTest::newRow("no window takes them") << "none" << false;
    QTest::newRow("the window is hidden") << "hidden" << false;
    QTest::newRow("the window is minimised") << "minimised" << false;
    QTest::newRow("the window is shown") << "shown" << true;
}

void KeyRouterTest::keysGoWhereTheyAreTaken() {
    QFETCH(QString, taker);
    QFETCH(bool, taken);
    QWidget window;
    if (taker != "none") {
        router->takeKeysWhileShown(&window);
    }
    if (taker == "shown") {
        window.show();
    } else if (taker == "minimised") {
        window.showMinimized();
    }
    press({60, 64, 67});
    release({67, 64});
    QCOMPARE(heard.allLetGo, 0); // a key is still held
    release({60});
    QCOMPARE(heard.chords, taken ? std::vector<Chord>{} : std::vector<Chord>{kCMajor});
    QCOMPARE(heard.allLetGo, 1);
    QCOMPARE(heard.letGo,
             taken ? std::vector<KeySet>{keySet({60, 64, 67})} : std::vector<KeySet>{});
    QVERIFY(heard.noChords.empty());
}

// The first keys of every chord form none: only keys held a moment are said to, and what
// the next key makes a chord of is not.
void KeyRouterTest::keysThatFormNoChordAreSaidHeldAMoment() {
    press({60, 64, 67});
    QTest::qWait(300);
    QVERIFY(heard.noChords.empty());
    release({60, 64, 67});
    press({60, 62});
    QTRY_COMPARE(heard.noChords.size(), std::size_t{1});
    QCOMPARE(heard.noChords.front(), keySet({60, 62}));
    press({67}); // C D G: Csus2
    QCOMPARE(heard.chords.size(), std::size_t{2});
    QCOMPARE(heard.chords.back(),
             (Chord{.root = PitchClass(0), .kind = ChordKind::SuspendedSecond}));
}

void KeyRouterTest::keysThatFormNoChordAreSaidAtOnce_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("chords");
    QTest::addColumn<int>("noChordFormed");
    QTest::newRow("C9 from the top") << QList{74, 70, 67, 64, 60} << 2 << 3;
    QTest::newRow("Cadd9") << QList{60, 64, 67, 62} << 1 << 3;
    QTest::newRow("C7 from the bass") << QList{60, 64, 67, 70} << 2 << 2;
}

// Each key that leaves the keys sounding forming no chord is said as it goes down, before
// any moment passes, so the chord some of them formed is not left chosen.
void KeyRouterTest::keysThatFormNoChordAreSaidAtOnce() {
    QFETCH(QList<int>, keys);
    QFETCH(int, chords);
    QFETCH(int, noChordFormed);
    for (int key : keys) {
        press({key});
    }
    QCOMPARE(heard.chords.size(), std::size_t(chords));
    QCOMPARE(heard.noChordFormed, noChordFormed);
    QVERIFY(heard.noChords.empty());
}

// Keys held on the keyboard left behind will never be heard let go.
void KeyRouterTest::anotherSourceForgetsTheKeysHeld() {
    QWidget window;
    router->takeKeysWhileShown(&window);
    window.show();
    press({60, 64});
    router->listenTo(QString());
    press({67});
    release({67});
    QCOMPARE(heard.letGo, std::vector<KeySet>{keySet({67})});
}

// C let go under the pedal, then F and A played: F over C, not F alone.
void KeyRouterTest::pedalledKeysCountAsHeld() {
    pedal(true);
    press({48});
    release({48});
    press({65, 69});
    QCOMPARE(heard.chords.back(), (Chord{.root = PitchClass(5), .inversion = Inversion::Second}));
    QCOMPARE(heard.allLetGo, 0);
    release({65, 69});
    pedal(false);
    QCOMPARE(heard.allLetGo, 1);
    press({65, 69, 72});
    QCOMPARE(heard.chords.back(), (Chord{.root = PitchClass(5)}));
}

// The practice window hears the keys played once the pedal no longer keeps any sounding.
void KeyRouterTest::pedalledKeysAreLetGoWhenThePedalLifts() {
    QWidget window;
    router->takeKeysWhileShown(&window);
    window.show();
    pedal(true);
    press({60, 64});
    release({60, 64});
    press({67});
    release({67});
    QVERIFY(heard.letGo.empty());
    pedal(false);
    QCOMPARE(heard.letGo, std::vector<KeySet>{keySet({60, 64, 67})});
}

void KeyRouterTest::stuckKeysAreLetGo_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("all notes off") << "123";
    QTest::newRow("all sound off") << "120";
    QTest::newRow("reset all controllers") << "121";
    QTest::newRow("the source closed") << "closed";
}

// Keys whose release was lost, then a panic: the next chord is named, and nothing was
// played for the practice window to judge.
void KeyRouterTest::stuckKeysAreLetGo() {
    QFETCH(QString, how);
    press({61, 66});
    pedal(true);
    if (how == "closed") {
        emit keyboard->sourceClosed();
    } else {
        emit keyboard->controlChanged(how.toInt(), 0);
    }
    QCOMPARE(heard.allLetGo, 1);
    pedal(false);
    press({60, 64, 67});
    QCOMPARE(heard.chords.back(), kCMajor);
    QVERIFY(heard.letGo.empty());
}

// As when the JACK server goes away: the keyboard says why it cannot be heard. Here the
// library looks for a server that is not there.
void KeyRouterTest::keysHeldAreLetGoWhenNoKeyboardCanBeHeard() {
    QWidget window;
    router->takeKeysWhileShown(&window);
    window.show();
    press({60, 64, 67});
    qputenv("TONALITH_MIDI_API", "jack");
    qputenv("JACK_DEFAULT_SERVER", "tonalith-no-such-server");
    keyboard->load();
    QTRY_VERIFY(keyboard->loaded());
    QVERIFY(!keyboard->problem().isEmpty());
    QCOMPARE(heard.allLetGo, 1);
    release({60, 64, 67}); // their releases will never come; none answers anything
    QVERIFY(heard.letGo.empty());
    press({62});
    release({62});
    QCOMPARE(heard.letGo, std::vector<KeySet>{keySet({62})});
    QCOMPARE(heard.allLetGo, 2);
}

QTEST_MAIN(KeyRouterTest)
#include "tst_keyrouter.moc"
