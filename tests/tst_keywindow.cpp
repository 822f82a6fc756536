// The "Chords in a Key" window offscreen: opened from the main window's menu and shortcut,
// a key chosen and its chords shown and heard, a progression played chord by chord with the
// chord sounding marked, chords played on a MIDI keyboard named in the key, every control
// named for a screen reader, and nothing clipped at every key.

#include "app/midi/KeyRouter.h"
#include "app/midi/MidiKeyboard.h"
#include "app/windows/KeyWindow.h"
#include "app/windows/MainWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tonalith;

class KeyWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnceFromTheMenuAndItsShortcut();
    void aKeysChordsWithTheirNumeralsNamesAndNotes_data();
    void aKeysChordsWithTheirNumeralsNamesAndNotes();
    void aChordPressedIsHeardInFourParts();
    void aProgressionPlaysChordByChordMarked();
    void aChoiceOrClosingStopsTheProgression();
    void chordsPlayedOnTheKeysAreNamedInTheKey();
    void everyControlIsNamedAndNothingClipped();
    void keysNamedInTheLearnersNoteNames();

  private:
    void chooseIn(const char* combo, int index) const {
        auto* choice = ui.find<QComboBox>(combo);
        choice->setCurrentIndex(index);
        emit choice->activated(index);
        QApplication::processEvents(); // the window takes the size its new words need
    }
    [[nodiscard]] static int indexOfKey(SpelledNote tonic, Mode mode) {
        const auto keys = allKeys();
        return static_cast<int>(std::ranges::find(keys, *Key::of(tonic, mode)) - keys.begin());
    }
    // The pitch classes of the performance asked for last, from the bass up.
    [[nodiscard]] QList<int> lastPlayed() const {
        const auto performance = played->last().at(0).value<sound::Performance>();
        QList<int> notes;
        for (std::size_t i = 0; i < performance.pitches.count; ++i) {
            notes << performance.pitches.notes.at(i) % kSemitonesPerOctave;
        }
        return notes;
    }

    std::unique_ptr<ChordPlayer> player;
    std::unique_ptr<MidiKeyboard> midi;
    std::unique_ptr<KeyRouter> router;
    std::unique_ptr<KeyWindow> window;
    std::unique_ptr<QSignalSpy> played;
    test::WindowDriver ui;
};

void KeyWindowTest::initTestCase() {
    test::quietOffscreenPlugin();
    qRegisterMetaType<sound::Performance>();
}

void KeyWindowTest::init() {
    player = std::make_unique<ChordPlayer>();
    midi = std::make_unique<MidiKeyboard>();
    router = std::make_unique<KeyRouter>(midi.get());
    window = std::make_unique<KeyWindow>(
        player.get(), [] { return NoteNaming::English; }, router.get());
    played = std::make_unique<QSignalSpy>(window.get(), &KeyWindow::playRequested);
    ui.drive(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void KeyWindowTest::cleanup() {
    window.reset();
    router.reset();
    midi.reset();
    player.reset();
    QVERIFY(test::windowsLeftOver().isEmpty());
}

// One window however often it is asked for, by the menu or by Ctrl+K from a control.
void KeyWindowTest::opensOnceFromTheMenuAndItsShortcut() {
    window.reset();
    MainWindow main;
    test::WindowDriver mainUi(&main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* item = main.findChild<QAction*>("ChordsInKey");
    QCOMPARE(item->text(), QStringLiteral("Chords in a Key…"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    item->trigger();
    mainUi.find("Minor")->setFocus();
    QTest::keyClick(mainUi.find("Minor"), Qt::Key_K, Qt::ControlModifier);
    QList<KeyWindow*> opened;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<KeyWindow*>(top); found != nullptr && found->isVisible()) {
            opened << found;
        }
    }
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.front()->windowTitle(), QStringLiteral("Tonalith Chords in a Key"));
}

void KeyWindowTest::aKeysChordsWithTheirNumeralsNamesAndNotes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chords");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("fifth");
    QTest::addColumn<QString>("signature");
    QTest::newRow("E flat major") << indexOfKey(flat(Letter::E), Mode::Major) << 7
                                  << "I\nEb\nEb G Bb"
                                  << "V\nBb\nBb D F"
                                  << "Key signature: B flat, E flat, A flat.";
    QTest::newRow("F sharp major")
        << indexOfKey(sharp(Letter::F), Mode::Major) << 7 << "I\nF#\nF# A# C#"
        << "V\nC#\nC# E# G#"
        << "Key signature: F sharp, C sharp, G sharp, D sharp, A "
           "sharp, E sharp.";
    QTest::newRow("C minor") << indexOfKey(natural(Letter::C), Mode::Minor) << 8 << "i\nCm\nC Eb G"
                             << "V\nG\nG B D"
                             << "Key signature: B flat, E flat, A flat.";
}

void KeyWindowTest::aKeysChordsWithTheirNumeralsNamesAndNotes() {
    QFETCH(int, key);
    QFETCH(int, chords);
    QFETCH(QString, first);
    QFETCH(QString, fifth);
    QFETCH(QString, signature);
    chooseIn("Key", key);
    QCOMPARE(ui.find<QPushButton>("KeyChord1")->text(), first);
    QCOMPARE(ui.find<QPushButton>("KeyChord5")->text(), fifth);
    QCOMPARE(ui.find("KeyChord8")->isVisible(), chords == 8);
    QVERIFY(ui.find("KeyStaff")->accessibleDescription().startsWith(signature));
    QVERIFY(ui.text("ProgressionWords").startsWith(ui.find<QComboBox>("Key")->currentText()));
}

void KeyWindowTest::aChordPressedIsHeardInFourParts() {
    chooseIn("Key", indexOfKey(flat(Letter::E), Mode::Major));
    chooseIn("ChordSize", 1); // seventh chords
    QCOMPARE(ui.find<QPushButton>("KeyChord5")->text(), QStringLiteral("V7\nBb7\nBb D F Ab"));
    ui.click("KeyChord5");
    QCOMPARE(played->count(), 1);
    const QList<int> heard = lastPlayed();
    QCOMPARE(heard.front(), 10); // the root in the bass
    QCOMPARE(QSet<int>(heard.begin(), heard.end()), (QSet<int>{10, 2, 5, 8}));
}

// Each chord sounds in turn, marked on the staff and in the words, and the last is held its
// time before the piano falls silent.
void KeyWindowTest::aProgressionPlaysChordByChordMarked() {
    window->findChild<QTimer*>()->setInterval(20);
    chooseIn("Progression", static_cast<int>(ProgressionKind::TwoFiveOne));
    QCOMPARE(ui.find<QComboBox>("Progression")->currentText(), QStringLiteral("ii–V–I"));
    ui.click("PlayProgression");
    QVERIFY(ui.find("StopProgression")->isVisible());
    QCOMPARE(ui.text("ProgressionWords"), QStringLiteral("C major: [ii Dm] – V G – I C"));
    QVERIFY(ui.find("KeyStaff")->accessibleDescription().contains("(current chord)"));
    QTRY_VERIFY(!ui.find("StopProgression")->isVisible());
    QCOMPARE(played->count(), 4); // three chords, then silence
    QCOMPARE(played->at(0).at(0).value<sound::Performance>().pitches.count, std::uint8_t{4});
    QCOMPARE(played->last().at(0).value<sound::Performance>().pitches.count, std::uint8_t{0});
    QCOMPARE(ui.text("ProgressionWords"), QStringLiteral("C major: ii Dm – V G – I C"));
    QVERIFY(!ui.find("KeyStaff")->accessibleDescription().contains("(current chord)"));
}

void KeyWindowTest::aChoiceOrClosingStopsTheProgression() {
    ui.click("PlayProgression");
    chooseIn("Key", indexOfKey(natural(Letter::G), Mode::Major));
    QVERIFY(!window->study().display().sounding);
    QVERIFY(ui.find("PlayProgression")->isVisible());
    ui.click("PlayProgression");
    const qsizetype before = played->count();
    window->hide();
    QVERIFY(!window->study().display().sounding);
    QCOMPARE(played->count(), before + 1); // silenced
    QTest::qWait(2 * KeyWindow::kChordMilliseconds);
    QCOMPARE(played->count(), before + 1); // and nothing more
}

// The chord all the keys held form, over the lowest, named in the key: with its figures
// where it is the key's, and said to be none of its chords where it is not.
void KeyWindowTest::chordsPlayedOnTheKeysAreNamedInTheKey() {
    chooseIn("Key", indexOfKey(flat(Letter::E), Mode::Major));
    const auto playKeys = [this](const QList<int>& keys) {
        for (const int key : keys) {
            emit midi->keyPressed(key, 0, 100);
        }
        for (const int key : keys) {
            emit midi->keyReleased(key, 0);
        }
    };
    QCOMPARE(ui.text("PlayedWords"),
             QStringLiteral("Play a chord on a MIDI keyboard to see what it is in the key"));
    playKeys({50, 53, 56, 58}); // D F Ab Bb
    QCOMPARE(ui.text("PlayedWords"), QStringLiteral("V6/5 in Eb major: Bb7/D"));
    playKeys({50, 54, 57}); // D F# A
    QCOMPARE(ui.text("PlayedWords"), QStringLiteral("D is not a chord of Eb major"));
}

void KeyWindowTest::everyControlIsNamedAndNothingClipped() {
    for (int key = 0; key < static_cast<int>(allKeys().size()); ++key) {
        chooseIn("Key", key);
        chooseIn("ChordSize", key % 2);
        QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
                 qPrintable(test::clippedTexts(window.get()).join(", ")));
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isVisible() && control->focusPolicy() != Qt::NoFocus && !control->isWindow() &&
            !control->objectName().startsWith("qt_")) {
            QVERIFY2(!control->accessibleName().isEmpty() ||
                         (qobject_cast<QAbstractButton*>(control) != nullptr &&
                          !qobject_cast<QAbstractButton*>(control)->text().isEmpty()),
                     qPrintable(control->objectName()));
        }
    }
    chooseIn("Key", indexOfKey(flat(Letter::E), Mode::Major));
    chooseIn("ChordSize", 0);
    QCOMPARE(ui.find("KeyChord1")->accessibleName(), QStringLiteral("I, Eb: Eb G Bb"));
    QCOMPARE(ui.find("KeyStaff")->accessibleName(), QStringLiteral("Grand staff"));
}

// German names a minor key's tonic in lower case, and its notes in its own way.
void KeyWindowTest::keysNamedInTheLearnersNoteNames() {
    window = std::make_unique<KeyWindow>(player.get(), [] { return NoteNaming::German; });
    ui.drive(window.get());
    window->show();
    auto* keys = ui.find<QComboBox>("Key");
    QCOMPARE(keys->itemText(indexOfKey(flat(Letter::E), Mode::Major)), QStringLiteral("Es major"));
    QCOMPARE(keys->itemText(indexOfKey(sharp(Letter::C), Mode::Minor)),
             QStringLiteral("cis minor"));
    chooseIn("Key", indexOfKey(flat(Letter::B), Mode::Major));
    QCOMPARE(ui.find<QPushButton>("KeyChord1")->text(), QStringLiteral("I\nB\nB D F"));
}

QTEST_MAIN(KeyWindowTest)
#include "tst_keywindow.moc"
