// Keys played on an instrument: the chord they form (the lowest key its bass), what a run
// of presses and releases played, their names, and how they answer the main window and the
// practice session.

#include "chords/ChordExplorer.h"
#include "notation/HeldKeys.h"
#include "practice/Practice.h"
#include "tests/CoreSupport.h"

#include <QTest>
#include <algorithm>

using namespace tonalith;

namespace {

KeySet keySet(const QList<int>& keys) {
    KeySet set;
    for (int key : keys) {
        set.add(key);
    }
    return set;
}

// A chord's symbol with its bass, as the main window names it in English.
QString symbolOf(const Chord& chord) {
    const PitchClass bass = bassOf(chord);
    const std::string bassName = bass == chord.root ? std::string() : std::string(cycleName(bass));
    return test::qs(chordSymbol(cycleName(chord.root), chord.kind, bassName));
}

QString recognised(const KeySet& keys) {
    const std::optional<Chord> chord = chordOfKeys(keys);
    return chord ? symbolOf(*chord) : QStringLiteral("none");
}

QString recognised(const QList<int>& keys) {
    return recognised(keySet(keys));
}

// A step of a learner at the keyboard: a key pressed (its number), let go (its number
// negated) or a root button clicked (kRootButton plus the root's semitones above C).
constexpr int kRootButton = 200;

void takeStep(ChordExplorer& explorer, HeldKeys& held, int step) {
    if (step >= kRootButton) {
        explorer.chooseRoot(PitchClass(step - kRootButton));
    } else if (step < 0) {
        if (held.release(-step)) {
            explorer.letGoOfKeys();
        }
    } else if (held.press(step)) {
        if (const std::optional<Chord> chord = chordOfKeys(held.sounding())) {
            explorer.chooseChord(*chord);
        } else {
            explorer.showChordBeforeKeys();
        }
    }
}

// A session asking its first question in this exercise.
practice::Practice sessionAsking(practice::Exercise exercise, practice::Level level) {
    practice::Practice session(7);
    session.chooseLevel(level);
    session.chooseExercise(exercise);
    return session;
}

// The keys of a chord in the octave from middle C, its bass lowest.
KeySet keysOf(const Chord& chord) {
    KeySet keys;
    const int bassKey = 60 + bassOf(chord).semitonesAboveC();
    keys.add(bassKey);
    pitchClassesOf(chord).forEach([&](PitchClass note) {
        keys.add(
            bassKey +
            PitchClass(note.semitonesAboveC() - bassOf(chord).semitonesAboveC()).semitonesAboveC());
    });
    return keys;
}

QList<int> listOf(const KeySet& keys) {
    QList<int> list;
    keys.forEach([&list](int key) { list << key; });
    return list;
}

// The chord pressed key by key in every order, and let go as played.
void checkEveryOrder(const Chord& chord) {
    const KeySet keys = keysOf(chord);
    QList<int> order = listOf(keys);
    const std::optional<Chord> fromTheBass = chordOfKeys(keys);
    QVERIFY2(fromTheBass, qPrintable(symbolOf(chord)));
    do {
        HeldKeys held;
        for (int key : order) {
            held.press(key);
        }
        const std::optional<Chord> heard = chordOfKeys(held.sounding());
        QVERIFY2(heard == fromTheBass, qPrintable(symbolOf(chord)));
        for (int key : order) {
            const std::optional<KeySet> played = held.release(key);
            QCOMPARE(played.has_value(), key == order.back());
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

} // namespace

class HeldKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void chordOfKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chord");
        QTest::newRow("C major") << QList{60, 64, 67} << "C";
        QTest::newRow("first inversion") << QList{64, 67, 72} << "C/E";
        QTest::newRow("second inversion, keys given out of order") << QList{72, 55, 64} << "C/G";
        QTest::newRow("doubled and spread over five octaves") << QList{36, 48, 76, 91, 100} << "C";
        QTest::newRow("C6 over C") << QList{60, 64, 67, 69} << "C6";
        QTest::newRow("the same notes over A are Am7") << QList{57, 60, 64, 67} << "Am7";
        QTest::newRow("over E neither is in root position: table order")
            << QList{52, 55, 57, 60} << "Am7/E";
        QTest::newRow("diminished seventh over its bass") << QList{57, 60, 63, 66} << "Adim7";
        QTest::newRow("augmented over its bass") << QList{56, 60, 64} << "G#aug";
        QTest::newRow("sus2 over its second: first by table order")
            << QList{62, 67, 72} << "Csus2/D";
        QTest::newRow("seventh in third inversion") << QList{58, 60, 64, 67} << "C7/Bb";
        QTest::newRow("half-diminished") << QList{59, 62, 65, 69} << "Bm7b5";
        QTest::newRow("sus4 over its root, not sus2 over its fifth")
            << QList{59, 64, 66} << "Bsus4";
        QTest::newRow("half-diminished over its root, not m6 over its sixth")
            << QList{63, 66, 69, 73} << "Ebm7b5";
        QTest::newRow("minor major seventh, second inversion")
            << QList{67, 71, 72, 75} << "CmMaj7/G";
        QTest::newRow("one key") << QList{60} << "none";
        QTest::newRow("an interval") << QList{60, 64} << "none";
        QTest::newRow("a cluster") << QList{60, 62, 64} << "none";
        QTest::newRow("a ninth chord is beyond the table") << QList{60, 64, 67, 70, 74} << "none";
        QTest::newRow("no keys") << QList<int>{} << "none";
        QTest::newRow("shell: seventh without its fifth") << QList{48, 64, 70} << "C7";
        QTest::newRow("shell: minor seventh") << QList{48, 63, 70} << "Cm7";
        QTest::newRow("shell: major seventh") << QList{48, 59, 64} << "CMaj7";
        QTest::newRow("shell: minor major seventh") << QList{60, 63, 71} << "CmMaj7";
        QTest::newRow("shell over its third") << QList{52, 58, 60} << "C7/E";
        QTest::newRow("shell over its seventh") << QList{46, 60, 64} << "C7/Bb";
        QTest::newRow("a triad with an added ninth is beyond the table")
            << QList{60, 62, 64, 67} << "none";
        QTest::newRow("a shell with an added ninth is beyond the table")
            << QList{60, 64, 70, 74} << "none";
        QTest::newRow("numbers beyond the keyboard are no keys")
            << QList{-1, 128, 60, 64, 67} << "C";
    }
    void chordOfKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, chord);
        QCOMPARE(recognised(keys), chord);
    }

    // Every chord of the table in every inversion, played from its bass, is recognised as
    // a chord of the same notes over the same bass; in root position, as itself.
    void everyChordIsRecognisedOverItsBass() {
        for (int root = 0; root < kSemitonesPerOctave; ++root) {
            for (const ChordKind kind : kAllKinds) {
                for (const Inversion inversion : kAllInversions) {
                    const Chord chord{PitchClass(root), kind, inversion};
                    if (!hasInversion(kind, inversion)) {
                        continue;
                    }
                    const std::optional<Chord> heard = tonalith::chordOfKeys(keysOf(chord));
                    QVERIFY2(heard, qPrintable(symbolOf(chord)));
                    QCOMPARE(bassOf(*heard), bassOf(chord));
                    QCOMPARE(pitchClassesOf(*heard), pitchClassesOf(chord));
                    if (inversion == Inversion::Root) {
                        QCOMPARE(*heard, chord);
                    }
                }
            }
        }
    }

    // However a chord's keys go down, once all are held the chord named is the one they
    // form over the lowest: never the chord of the keys that went down first.
    void everyOrderOfKeysNamesTheWholeChord() {
        for (int root = 0; root < kSemitonesPerOctave; ++root) {
            for (const ChordKind kind : kAllKinds) {
                for (const Inversion inversion : kAllInversions) {
                    if (hasInversion(kind, inversion)) {
                        checkEveryOrder(Chord{PitchClass(root), kind, inversion});
                        if (QTest::currentTestFailed()) {
                            return;
                        }
                    }
                }
            }
        }
    }

    // C9 played from the top: its upper keys alone are Em7b5, all five name nothing.
    void aChordBeyondTheTableIsNotNamedByItsUpperKeys() {
        HeldKeys held;
        for (int key : {74, 70, 67, 64}) {
            held.press(key);
        }
        QCOMPARE(recognised(held.sounding()), "Em7b5");
        held.press(60);
        QCOMPARE(recognised(held.sounding()), "none");
    }

    // A key let go under the pedal sounds on and counts as held until the pedal lifts; a
    // key struck again is held, not pedalled.
    void thePedalHoldsKeysLetGo() {
        HeldKeys held;
        QVERIFY(held.control({controller::kSustainPedal, 127}));
        QVERIFY(held.pedalDown());
        held.press(48);
        QVERIFY(!held.release(48));
        held.press(65);
        held.press(69);
        QCOMPARE(held.held(), keySet({65, 69}));
        QCOMPARE(recognised(held.sounding()), "F/C");
        QVERIFY(!held.release(65));
        QVERIFY(!held.release(69));
        QCOMPARE(held.sounding(), keySet({48, 65, 69}));
        held.press(69);
        QVERIFY(!held.control({controller::kSustainPedal, 100})); // already down
        const std::optional<KeySet> lifted = held.pressPedal(false);
        QVERIFY(!lifted); // 69 is still under the finger
        QCOMPARE(held.sounding(), keySet({69}));
        const std::optional<KeySet> played = held.release(69);
        QVERIFY(played);
        QCOMPARE(*played, keySet({48, 65, 69}));
    }

    void liftingThePedalTellsWhatWasPlayed() {
        HeldKeys held;
        held.control({controller::kSustainPedal, 64});
        for (int key : {60, 64, 67}) {
            held.press(key);
            QVERIFY(!held.release(key));
        }
        QVERIFY(!held.control({controller::kSustainPedal, 127}));
        QVERIFY(held.held().empty());
        const std::optional<KeySet> played = held.pressPedal(false);
        QVERIFY(played);
        QCOMPARE(*played, keySet({60, 64, 67}));
        QVERIFY(held.sounding().empty());
        QVERIFY(!held.pressPedal(false));
    }

    void panicLetsGoOfEveryKey_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("pedalStaysDown");
        QTest::newRow("all notes off") << controller::kAllNotesOff << true;
        QTest::newRow("all sound off") << controller::kAllSoundOff << true;
        QTest::newRow("reset all controllers") << controller::kResetAllControllers << false;
    }
    // Keys whose release was lost are let go, and the next chord is named as if played first.
    void panicLetsGoOfEveryKey() {
        QFETCH(int, number);
        QFETCH(bool, pedalStaysDown);
        HeldKeys held;
        held.control({controller::kSustainPedal, 127});
        held.press(61);
        held.press(66);
        held.press(40);
        held.release(40);
        QVERIFY(controller::letsGoOfEveryKey(number));
        QVERIFY(held.control({number, 0}));
        QVERIFY(held.sounding().empty());
        QCOMPARE(held.pedalDown(), pedalStaysDown);
        QVERIFY(!held.release(61)); // a panic is no answer
        held.control({controller::kSustainPedal, 0});
        for (int key : {57, 60, 64}) {
            held.press(key);
        }
        QCOMPARE(recognised(held.sounding()), "Am");
        held.release(57);
        held.release(60);
        QVERIFY(held.release(64) == keySet({57, 60, 64}));
    }

    // A source that closes, or another chosen, lets go of what it held, pedalled keys too.
    void aLostSourceLetsGoOfItsKeys() {
        HeldKeys held;
        QVERIFY(!held.letGoOfAll());
        held.pressPedal(true);
        held.press(60);
        held.release(60);
        held.press(62);
        QVERIFY(held.letGoOfAll());
        QVERIFY(held.sounding().empty());
        QVERIFY(!held.control({controller::kAllNotesOff, 0}));
        QVERIFY(!held.control({7, 100})); // a volume change is no key
        QVERIFY(!controller::letsGoOfEveryKey(7));
        QVERIFY(!controller::letsGoOfEveryKey(controller::kSustainPedal));
    }

    void keysAreNamedFromTheLowest() {
        const KeySet keys = keySet({70, 61, 60, 72});
        QCOMPARE(test::qs(namesOfKeys(keys, NoteNaming::English)), "C C# Bb C");
        QCOMPARE(test::qs(namesOfKeys(keys, NoteNaming::German)), "C Cis B C");
        QCOMPARE(test::qs(namesOfKeys(keys, NoteNaming::FixedDo)), "Do Do# Sib Do");
    }

    // What was played is what was held when a key last went down, told once all are up.
    void playedIsWhatWasHeldAtTheLastPress() {
        HeldKeys held;
        QVERIFY(held.press(60));
        QVERIFY(!held.press(60)); // a key reported down twice
        QVERIFY(!held.press(128));
        held.press(64);
        held.press(68); // a wrong key, let go before the right one goes down
        QVERIFY(!held.release(68));
        held.press(67);
        QVERIFY(!held.release(61)); // never down
        QVERIFY(!held.release(60));
        QCOMPARE(held.held(), keySet({64, 67}));
        QVERIFY(!held.release(64));
        const std::optional<KeySet> played = held.release(67);
        QVERIFY(played);
        QCOMPARE(*played, keySet({60, 64, 67}));
        QVERIFY(held.held().empty());
        QVERIFY(!held.release(67));
    }

    // Let go of all at once, nothing was played, and what is played next is what follows.
    void releasingAllForgetsWhatWasHeld() {
        HeldKeys held;
        held.press(60);
        held.press(64);
        held.letGoOfAll();
        QVERIFY(held.held().empty());
        QVERIFY(!held.release(60)); // its release arrives late
        held.press(62);
        const std::optional<KeySet> played = held.release(62);
        QVERIFY(played);
        QCOMPARE(*played, keySet({62}));
    }

    void aPlayedChordIsChosenInTheMainWindow() {
        ChordExplorer explorer;
        explorer.chooseChord(Chord{test::key::C, ChordKind::MinorSeventh, Inversion::Third});
        QCOMPARE(test::qs(explorer.display().chordName), "Cm7/Bb");
        QVERIFY(explorer.display().minorTicked);
        QVERIFY(explorer.display().seventhsTicked);
        QCOMPARE(explorer.display().inversion, Inversion::Third);
        explorer.chooseChord(Chord{test::key::D, ChordKind::Diminished, Inversion::First});
        QCOMPARE(test::qs(explorer.display().chordName), "Ddim/F");
        QVERIFY(!explorer.display().minorTicked);
        QVERIFY(!explorer.display().seventhsTicked);
        QCOMPARE(explorer.display().kind, ChordKind::Diminished);
    }

    void keysThatFormNoChordBringBackTheChordBeforeThem_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("C9 from the top, G clicked before")
            << QList{kRootButton + 7, 74, 70, 67, 64, 60}
            << QStringList{"G", "G", "G", "Gm", "Em7b5", "G"};
        QTest::newRow("Cadd9 after a hand that played F")
            << QList{65, 69, 72, -65, -69, -72, 60, 64, 67, 62}
            << QStringList{"", "", "F", "F", "F", "F", "F", "F", "C", "F"};
        QTest::newRow("a triad and an added note, nothing shown before, then a seventh")
            << QList{60, 64, 67, 61, -61, 70} << QStringList{"", "", "C", "", "", "C7"};
        QTest::newRow("a root clicked while keys are held is the one kept")
            << QList{60, 64, 67, kRootButton + 2, 62} << QStringList{"", "", "C", "D", "D"};
    }

    // Handed to the chords as the main window hands them: what is shown is never a chord
    // formed by only some of the keys now held.
    void keysThatFormNoChordBringBackTheChordBeforeThem() {
        QFETCH(QList<int>, steps);
        QFETCH(QStringList, shown);
        ChordExplorer explorer;
        HeldKeys held;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            takeStep(explorer, held, steps.at(i));
            const ChordDisplay& display = explorer.display();
            QCOMPARE(test::qs(display.chordName), shown.at(i));
            QCOMPARE(display.chosenRoot.has_value(), !shown.at(i).isEmpty());
            QCOMPARE(display.chordNotes.empty(), shown.at(i).isEmpty());
        }
    }

    // Played in any octave, the keys are right as marked keys would be: the lowest key
    // played is the bass, so the chord in another inversion is wrong.
    void keysBuildTheChordAsked() {
        using namespace practice;
        for (const Inversion inversion : {Inversion::Root, Inversion::Second}) {
            Practice session = sessionAsking(Exercise::BuildTheChord, Level::AllTriads);
            Chord played = session.question();
            played.inversion = inversion;
            QCOMPARE(session.answerWithKeys(keysOf(played)), KeysAnswer::Taken);
            QCOMPARE(session.phase(), Phase::Answered);
            QCOMPARE(session.judgement()->right, inversion == Inversion::Root);
            QCOMPARE(session.keysBuilt(), keysOf(played));
        }
    }

    void keysNameTheChordAsked() {
        using namespace practice;
        // Hear and Name asks the kind alone: any root will do.
        Practice hearing = sessionAsking(Exercise::HearAndName, Level::AllTriads);
        const Chord onAnotherRoot{PitchClass(hearing.question().root.semitonesAboveC() + 5),
                                  hearing.question().kind};
        QCOMPARE(hearing.answerWithKeys(keysOf(onAnotherRoot)), KeysAnswer::Taken);
        QVERIFY(hearing.judgement()->right);
        // Read and Name asks the root too.
        Practice reading = sessionAsking(Exercise::ReadAndName, Level::AllTriads);
        QCOMPARE(reading.answerWithKeys(keysOf(onAnotherRoot)), KeysAnswer::Taken);
        QVERIFY(!reading.judgement()->right);
        QCOMPARE(reading.chosenRoot(), onAnotherRoot.root);
        QCOMPARE(reading.chosenKind(), onAnotherRoot.kind);
        reading.next();
        Chord asked = reading.question();
        asked.inversion = Inversion::First;
        QCOMPARE(reading.answerWithKeys(keysOf(asked)), KeysAnswer::Taken);
        QVERIFY(reading.judgement()->right);
    }

    // Keys have no letters: a written chord played over any of its notes names it, even
    // where the keys' preferred name is another (E G# C is Eaug, and also Caug over E).
    void keysOverAnyBassNameTheChordWritten() {
        using namespace practice;
        Practice reading = sessionAsking(Exercise::ReadAndName, Level::EveryKind);
        reading.chooseRoots(RootRange::AllTwelve);
        for (std::size_t i = 0; i < 120; ++i) {
            const Question written = reading.question();
            Chord played = written;
            played.inversion = kAllInversions.at(i % rowOf(written.kind).toneCount);
            QCOMPARE(reading.answerWithKeys(keysOf(played)), KeysAnswer::Taken);
            QVERIFY2(reading.judgement()->right, qPrintable(symbolOf(played)));
            QCOMPARE(reading.chosenRoot(), written.root);
            QCOMPARE(reading.chosenKind(), written.kind);
            reading.next();
        }
    }

    // Keys that form no chord answer nothing, and no question waits for keys in Name the
    // Inversion or once judged.
    void keysThatAnswerNothing() {
        using namespace practice;
        Practice reading = sessionAsking(Exercise::ReadAndName, Level::AllTriads);
        QCOMPARE(reading.answerWithKeys(keySet({60, 62, 64})), KeysAnswer::NoChord);
        QCOMPARE(reading.answerWithKeys(KeySet{}), KeysAnswer::NoChord);
        QCOMPARE(reading.phase(), Phase::Asking);
        QVERIFY(!reading.chosenRoot());
        Practice inverting = sessionAsking(Exercise::NameTheInversion, Level::AllTriads);
        QCOMPARE(inverting.answerWithKeys(keysOf(inverting.question())), KeysAnswer::NotAsked);
        QCOMPARE(inverting.phase(), Phase::Asking);
        Practice building = sessionAsking(Exercise::BuildTheChord, Level::AllTriads);
        building.answerWithKeys(keysOf(building.question()));
        QCOMPARE(building.answerWithKeys(keysOf(building.question())), KeysAnswer::NotAsked);
        QCOMPARE(building.statistics().all().total().asked, 1);
    }
};

QTEST_APPLESS_MAIN(HeldKeysTest)
#include "tst_heldkeys.moc"
