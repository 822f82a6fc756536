// The "Chords in a Key" window offscreen: opened from the main window's menu and shortcut,
// a key chosen and its chords shown and heard, a progression played chord by chord with the
// chord sounding marked, chords played on a MIDI keyboard named in the key, every control
// named for a screen reader, and nothing clipped at every key.

#include "app/controls/Translation.h"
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
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

using namespace tonalith;

// Drives a real key window through its own controls and checks what it shows, what it asks to have
// played and what it tells a screen reader. A fresh player, MIDI keyboard, router and window are
// built before each test and each data row, and taken down after it. Input goes in by combo
// choices, button presses or signals emitted from the keyboard object, which reach the window
// through the router. Results come back as texts and accessible descriptions, or as performances
// recorded by a signal spy, so no MIDI device is needed.
class KeyWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls the first three by name, around the whole run and around each test or data
    // row; a slot ending in _data fills the rows for the slot of the same name.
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
    void keysNamedInTheLearnersNoteNames_data();
    void keysNamedInTheLearnersNoteNames();
    void numeralsPrintedAsATheoryBookPrintsThem();

  private:
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // it is emitted by hand to stand in for the click.
    void chooseIn(const char* combo, int index) const {
        auto* choice = ui.find<QComboBox>(combo);
        choice->setCurrentIndex(index);
        emit choice->activated(index);
        QApplication::processEvents(); // the window takes the size its new words need
    }
    // The result serves as an index into the "Key" combo, so that combo must list its keys in the
    // order of allKeys(). The tonic and mode must name a key that exists, for the result of
    // Key::of is dereferenced unchecked.
    [[nodiscard]] static int indexOfKey(SpelledNote tonic, Mode mode) {
        const auto keys = allKeys();
        return static_cast<int>(std::ranges::find(keys, *Key::of(tonic, mode)) - keys.begin());
    }
    // The pitch classes of the performance asked for last, from the bass up.
    [[nodiscard]] QList<int> lastPlayed() const {
        const auto performance = played->last().at(0).value<sound::Performance>();
        QList<int> notes;
        // Only the first count entries of the array belong to the chord. The remainder drops the
        // octave: 58 becomes 10, B flat.
        for (std::size_t i = 0; i < performance.pitches.count; ++i) {
            notes << performance.pitches.notes.at(i) % kSemitonesPerOctave;
        }
        return notes;
    }

    // Declared in the order they depend on one another, since the router holds a plain pointer to
    // the keyboard, and the window holds plain pointers to the player and the router. Members are
    // destroyed in reverse, so no pointer outlives what it points to.
    std::unique_ptr<ChordPlayer> player;
    std::unique_ptr<MidiKeyboard> midi;
    std::unique_ptr<KeyRouter> router;
    std::unique_ptr<KeyWindow> window;
    std::unique_ptr<QSignalSpy> played;
    // Must be given the new window whenever the window is replaced, as it goes on driving the one
    // it was last given.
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
    // Attached before the window is shown, so the counts in the tests include every request since
    // the window was built.
    played = std::make_unique<QSignalSpy>(window.get(), &KeyWindow::playRequested);
    ui.drive(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void KeyWindowTest::cleanup() {
    // The reverse of the order in init. Resetting a pointer that a test has already emptied does
    // nothing.
    window.reset();
    router.reset();
    midi.reset();
    player.reset();
    // Looked for only after the resets, when the fixture's own window is gone.
    QVERIFY(test::windowsLeftOver().isEmpty());
}

// One window however often it is asked for, by the menu or by Ctrl+K from a control.
void KeyWindowTest::opensOnceFromTheMenuAndItsShortcut() {
    // The fixture's window is itself a visible KeyWindow and would be counted below beside the one
    // the menu opens.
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
    // The second request, made while the window is already open. The key goes to a focused
    // control, so the shortcut has to work from there and not just from the menu.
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
    // A button's text has three lines: numeral, chord name, notes. Here the fifth chord stands on
    // B flat, the fifth note of E flat major.
    QTest::newRow("E flat major") << indexOfKey(flat(Letter::E), Mode::Major) << 7
                                  << "I\nE\u266D\nE\u266D G B\u266D"
                                  << "V\nB\u266D\nB\u266D D F"
                                  << "Key signature: B flat, E flat, A flat.";
    // The third of C sharp major has to be written E sharp, never F, as the key's six sharps
    // require.
    QTest::newRow("F sharp major")
        << indexOfKey(sharp(Letter::F), Mode::Major) << 7 << "I\nF\u266F\nF\u266F A\u266F C\u266F"
        << "V\nC\u266F\nC\u266F E\u266F G\u266F"
        << "Key signature: F sharp, C sharp, G sharp, D sharp, A "
           "sharp, E sharp.";
    // A minor key shows eight chords where a major key shows seven. The fifth is G major with a B
    // natural, the raised seventh degree, although the signature has B flat.
    QTest::newRow("C minor") << indexOfKey(natural(Letter::C), Mode::Minor) << 8
                             << "i\nCm\nC E\u266D G"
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
    // Only the start is compared, because the description goes on after the signature.
    QVERIFY(ui.find("KeyStaff")->accessibleDescription().startsWith(signature));
    QVERIFY(ui.text("ProgressionWords").startsWith(ui.find<QComboBox>("Key")->currentText()));
}

void KeyWindowTest::aChordPressedIsHeardInFourParts() {
    chooseIn("Key", indexOfKey(flat(Letter::E), Mode::Major));
    chooseIn("ChordSize", 1); // seventh chords
    QCOMPARE(ui.find<QPushButton>("KeyChord5")->text(),
             QStringLiteral("V\u2077\nB\u266D7\nB\u266D D F A\u266D"));
    ui.click("KeyChord5");
    // One request since the window was built: choosing the key and the chord size asked for
    // nothing to be played.
    QCOMPARE(played->count(), 1);
    const QList<int> heard = lastPlayed();
    QCOMPARE(heard.front(), 10); // the root in the bass
    // As a set, the upper parts may come in any order: B flat 10, D 2, F 5, A flat 8. With the
    // count of four distinct classes, no tone of the seventh chord is left out.
    QCOMPARE(QSet<int>(heard.begin(), heard.end()), (QSet<int>{10, 2, 5, 8}));
}

// Each chord sounds in turn, marked on the staff and in the words, and the last is held its
// time before the piano falls silent.
void KeyWindowTest::aProgressionPlaysChordByChordMarked() {
    // Twenty milliseconds a chord, so that the whole progression ends well within the five seconds
    // QTRY_VERIFY waits by default.
    window->findChild<QTimer*>()->setInterval(20);
    // The enum's value is used as the combo's index, so both must keep the same order.
    chooseIn("Progression", static_cast<int>(ProgressionKind::TwoFiveOne));
    QCOMPARE(ui.find<QComboBox>("Progression")->currentText(), QStringLiteral("ii–V–I"));
    ui.click("PlayProgression");
    QVERIFY(ui.find("StopProgression")->isVisible());
    // The first chord is marked by the press itself, before the timer moves on; the brackets stand
    // round the chord now sounding.
    QCOMPARE(ui.text("ProgressionWords"), QStringLiteral("C major: [ii Dm] – V G – I C"));
    QVERIFY(ui.find("KeyStaff")->accessibleDescription().contains("(current chord)"));
    // Runs the event loop until the stop button goes, which lets the timer step through the
    // remaining chords.
    QTRY_VERIFY(!ui.find("StopProgression")->isVisible());
    QCOMPARE(played->count(), 4); // three chords, then silence
    QCOMPARE(played->at(0).at(0).value<sound::Performance>().pitches.count, std::uint8_t{4});
    // A performance without pitches is the request for silence.
    QCOMPARE(played->last().at(0).value<sound::Performance>().pitches.count, std::uint8_t{0});
    QCOMPARE(ui.text("ProgressionWords"), QStringLiteral("C major: ii Dm – V G – I C"));
    QVERIFY(!ui.find("KeyStaff")->accessibleDescription().contains("(current chord)"));
}

void KeyWindowTest::aChoiceOrClosingStopsTheProgression() {
    ui.click("PlayProgression");
    // Choosing another key while the first chord sounds must stop the playing and bring the play
    // button back.
    chooseIn("Key", indexOfKey(natural(Letter::G), Mode::Major));
    QVERIFY(!window->study().display().sounding);
    QVERIFY(ui.find("PlayProgression")->isVisible());
    ui.click("PlayProgression");
    // Taken after the press, so it already includes the first chord, and hiding the window may add
    // just the one request for silence.
    const qsizetype before = played->count();
    window->hide();
    QVERIFY(!window->study().display().sounding);
    QCOMPARE(played->count(), before + 1); // silenced
    // Two chord lengths, long enough for a timer still running to ask for another chord and be
    // caught by the count.
    QTest::qWait(2 * KeyWindow::kChordMilliseconds);
    QCOMPARE(played->count(), before + 1); // and nothing more
}

// The chord all the keys held form, over the lowest, named in the key: with its figures
// where it is the key's, and said to be none of its chords where it is not.
void KeyWindowTest::chordsPlayedOnTheKeysAreNamedInTheKey() {
    chooseIn("Key", indexOfKey(flat(Letter::E), Mode::Major));
    // All keys go down before one is let up, so the whole chord is held at once. The words are
    // read after the last release, so the name must stay once the keys are up, and the next chord
    // must start afresh.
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
    // D, the third of B flat seventh, is lowest: hence the figures six-five and the bass after the
    // stroke.
    playKeys({50, 53, 56, 58}); // D F Ab Bb
    QCOMPARE(ui.text("PlayedWords"), QStringLiteral("V\u2076\u2085 in E\u266D major: B\u266D7/D"));
    // E flat major has F and A flat, so F sharp and A natural put this D major chord outside the
    // key.
    playKeys({50, 54, 57}); // D F# A
    QCOMPARE(ui.text("PlayedWords"), QStringLiteral("D is not a chord of E\u266D major"));
}

void KeyWindowTest::everyControlIsNamedAndNothingClipped() {
    for (int key = 0; key < static_cast<int>(allKeys().size()); ++key) {
        chooseIn("Key", key);
        // Even indexes show triads and odd ones seventh chords, so both sizes are met on the way
        // through the keys.
        chooseIn("ChordSize", key % 2);
        QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
                 qPrintable(test::clippedTexts(window.get()).join(", ")));
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Only what the keyboard focus can reach needs a name. Objects whose names start with qt_
        // are Qt's own inner parts.
        if (control->isVisible() && control->focusPolicy() != Qt::NoFocus && !control->isWindow() &&
            !control->objectName().startsWith("qt_")) {
            // A button may go without a name of its own if it has text, which Qt then gives to the
            // screen reader.
            QVERIFY2(!control->accessibleName().isEmpty() ||
                         (qobject_cast<QAbstractButton*>(control) != nullptr &&
                          !qobject_cast<QAbstractButton*>(control)->text().isEmpty()),
                     qPrintable(control->objectName()));
        }
    }
    // The loop left the last key chosen, so the key and size are set again before the exact names
    // are compared.
    chooseIn("Key", indexOfKey(flat(Letter::E), Mode::Major));
    chooseIn("ChordSize", 0);
    // On one line and with flats typed as the letter b, unlike the button's three printed lines
    // with signs.
    QCOMPARE(ui.find("KeyChord1")->accessibleName(), QStringLiteral("I, Eb: Eb G Bb"));
    QCOMPARE(ui.find("KeyStaff")->accessibleName(), QStringLiteral("Grand staff"));
}

// Keys, chords and notes named as a theory book prints them, in the learner's language and
// note names: the accidentals as signs (German spells them out, and names a minor key's
// tonic in lower case), a numeral's figures raised and lowered.
void KeyWindowTest::keysNamedInTheLearnersNoteNames_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("naming");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("tonicChord");
    QTest::addColumn<QString>("leadingChord");
    // The naming travels as an int, so the column needs no type registered for it; the test casts
    // it back.
    const auto english = static_cast<int>(NoteNaming::English);
    const auto german = static_cast<int>(NoteNaming::German);
    const auto fixedDo = static_cast<int>(NoteNaming::FixedDo);
    const int eFlatMajor = indexOfKey(flat(Letter::E), Mode::Major);
    const int fSharpMinor = indexOfKey(sharp(Letter::F), Mode::Minor);
    const int aSharpMinor = indexOfKey(sharp(Letter::A), Mode::Minor);
    QTest::newRow("English, E flat major") << "en" << english << eFlatMajor << "E\u266D major"
                                           << "I\nE\u266D\nE\u266D G B\u266D"
                                           << "vii\u00B0\nDdim\nD F A\u266D";
    // The raised seventh of A sharp minor is G double sharp. Its sign lies beyond the sixteen-bit
    // characters, hence the eight-digit escape.
    QTest::newRow("English, A sharp minor")
        << "en" << english << aSharpMinor << "A\u266F minor"
        << "i\nA\u266Fm\nA\u266F C\u266F E\u266F"
        << "vii\u00B0\nG\U0001D12Adim\nG\U0001D12A B\u266F D\u266F";
    // In German B means B flat, so the fifth of Es is B.
    QTest::newRow("German, E flat major") << "de" << german << eFlatMajor << "Es-Dur"
                                          << "I\nEs\nEs G B"
                                          << "vii\u00B0\nDdim\nD F As";
    // H is B natural here. Only the key's name is in lower case: the chord is still Fism.
    QTest::newRow("German, F sharp minor") << "de" << german << fSharpMinor << "fis-Moll"
                                           << "i\nFism\nFis A Cis"
                                           << "vii\u00B0\nEisdim\nEis Gis H";
    // French and Spanish share the fixed-do note names, so between their rows only the word for
    // the mode differs.
    QTest::newRow("French, E flat major") << "fr" << fixedDo << eFlatMajor << "Mi\u266D majeur"
                                          << "I\nMi\u266D\nMi\u266D Sol Si\u266D"
                                          << "vii\u00B0\nRedim\nRe Fa La\u266D";
    QTest::newRow("French, F sharp minor") << "fr" << fixedDo << fSharpMinor << "Fa\u266F mineur"
                                           << "i\nFa\u266Fm\nFa\u266F La Do\u266F"
                                           << "vii\u00B0\nMi\u266Fdim\nMi\u266F Sol\u266F Si";
    QTest::newRow("Spanish, E flat major") << "es" << fixedDo << eFlatMajor << "Mi\u266D mayor"
                                           << "I\nMi\u266D\nMi\u266D Sol Si\u266D"
                                           << "vii\u00B0\nRedim\nRe Fa La\u266D";
    QTest::newRow("Spanish, F sharp minor") << "es" << fixedDo << fSharpMinor << "Fa\u266F menor"
                                            << "i\nFa\u266Fm\nFa\u266F La Do\u266F"
                                            << "vii\u00B0\nMi\u266Fdim\nMi\u266F Sol\u266F Si";
}

void KeyWindowTest::keysNamedInTheLearnersNoteNames() {
    QFETCH(QString, language);
    QFETCH(int, naming);
    QFETCH(int, key);
    QFETCH(QString, keyName);
    QFETCH(QString, tonicChord);
    QFETCH(QString, leadingChord);
    // The fixture's window was built before the translation was installed, so it gives way to one
    // built after it.
    window.reset();
    QTranslator* translator = installTranslation(QLocale(language));
    // English is the language of the source texts and yields no translator; each other language
    // must yield one.
    QCOMPARE(translator != nullptr, language != "en");
    // Runs however the test ends, also when a failed comparison returns early, so the language
    // does not leak into later rows. For English the pointer is null and both calls do nothing.
    const auto removeTranslation = qScopeGuard([translator] {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    });
    // Built without a router, since no keys are played here.
    window = std::make_unique<KeyWindow>(player.get(),
                                         [naming] { return static_cast<NoteNaming>(naming); });
    ui.drive(window.get());
    window->show();
    chooseIn("Key", key);
    QCOMPARE(ui.find<QComboBox>("Key")->currentText(), keyName);
    QCOMPARE(ui.find<QPushButton>("KeyChord1")->text(), tonicChord);
    QCOMPARE(ui.find<QPushButton>("KeyChord7")->text(), leadingChord);
    QVERIFY(ui.text("ProgressionWords").startsWith(keyName));
    // Destroyed while the translator is still installed; the guard removes it only on leaving the
    // function, so no open window has to follow the change of language.
    window.reset();
}

// Figures printed raised and lowered where a chord stands inverted; a screen reader hears
// them typed, as it hears the notes.
void KeyWindowTest::numeralsPrintedAsATheoryBookPrintsThem() {
    chooseIn("Key", indexOfKey(flat(Letter::E), Mode::Major));
    chooseIn("ChordSize", 1);
    QCOMPARE(ui.find<QPushButton>("KeyChord5")->text(),
             QStringLiteral("V\u2077\nB\u266D7\nB\u266D D F A\u266D"));
    // The raised seven becomes a plain 7 and the flat signs become letters, so each can be read
    // aloud.
    QCOMPARE(ui.find("KeyChord5")->accessibleName(), QStringLiteral("V7, Bb7: Bb D F Ab"));
    chooseIn("Progression", static_cast<int>(ProgressionKind::TwelveBarBlues));
    // Twelve numerals, one a bar: four of I, two of IV, two of I, then V, IV, I, I.
    QCOMPARE(
        ui.find<QComboBox>("Progression")->currentText(),
        QStringLiteral(
            "Twelve-bar blues (I\u2077\u2013I\u2077\u2013I\u2077\u2013I\u2077\u2013IV\u2077\u2013"
            "IV\u2077\u2013I\u2077\u2013I\u2077\u2013V\u2077\u2013IV\u2077\u2013I\u2077\u2013I"
            "\u2077)"));
    for (const int note : {50, 53, 56, 58}) { // D F Ab Bb: the dominant seventh over its third
        emit midi->keyPressed(note, 0, 100);
    }
    // A loop of its own, because letting each key up straight after its press would never hold the
    // four together.
    for (const int note : {50, 53, 56, 58}) {
        emit midi->keyReleased(note, 0);
    }
    QCOMPARE(ui.text("PlayedWords"), QStringLiteral("V\u2076\u2085 in E\u266D major: B\u266D7/D"));
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(KeyWindowTest)
#include "tst_keywindow.moc"
