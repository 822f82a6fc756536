// The transposition panel: key lists, distances, transposed names and the width toggle.

#include "tests/CoreSupport.h"
#include "transpose/TransposedChord.h"

#include <QTest>

using namespace tonalith;
using namespace tonalith::test;

namespace {
// Positions in the key lists, counted in semitones above A: C is 3 because A to C is three
// semitones.
constexpr std::int16_t kA = 0, kC = 3, kD = 5, kG = 10;

// Every other setting keeps its default, so choosing C here gives the plain triad named "C".
ChordExplorer explorerWithRoot(PitchClass root) {
    ChordExplorer explorer;
    explorer.chooseRoot(root);
    return explorer;
}
} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, to supply its rows. The pairs must therefore keep matching names. Each test builds its
// own explorer or list, so no state passes from one to the next.
class TransposeTest : public QObject {
    Q_OBJECT

  private slots:
    void cMajorToEveryKey_data();
    void cMajorToEveryKey();
    void distances_data();
    void distances();
    void seventhChords_data();
    void seventhChords();
    void chordChangesRenewThePanel();
    void seventhOnlyWhileEnabled();
    void oneKeyAloneChangesNothing();
    void equalKeysChangeNothing();
    void chordChangesBlankThePanelBeforeMovingTheChord();
    void listsFillOnceAndKeepTheirSelection();
    void panelButtonTogglesTheWidth();
    void namingErrorsEndQuietly_data();
    void namingErrorsEndQuietly();
    void tablesHaveTheirBounds();
};

// The row index is the target key's position, so the order of the rows matters. Row 3 is C itself
// and expects blanks, because moving from C to C names nothing. The spellings are those of the
// fixed cycle: F# major has Bb as its third, and G# is the third of E, yet the same pitch as a
// root reads "Ab".
void TransposeTest::cMajorToEveryKey_data() {
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    const char* rows[12][2] = {{"A", "A C# E"},    {"Bb", "Bb D F"},  {"B", "B Eb F#"},
                               {"", ""},           {"C#", "C# F G#"}, {"D", "D F# A"},
                               {"Eb", "Eb G Bb"},  {"E", "E G# B"},   {"F", "F A C"},
                               {"F#", "F# Bb C#"}, {"G", "G B D"},    {"Ab", "Ab C Eb"}};
    for (int to = 0; to < 12; ++to) {
        // A triad's notes caption ends with a gap after its last note, hence the added space. The
        // row for C must stay wholly empty, or it would expect that gap alone.
        const QString notes =
            rows[to][1][0] != '\0' ? spaced(QString(rows[to][1]) + ' ') : QString();
        QTest::addRow("to %s", qPrintable(qs(KeyList::entry(to)))) << to << rows[to][0] << notes;
    }
}

void TransposeTest::cMajorToEveryKey() {
    QFETCH(int, to);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    ChordExplorer explorer = explorerWithRoot(key::C);
    chooseFromKey(explorer, kC);
    chooseToKey(explorer, static_cast<std::int16_t>(to));
    QCOMPARE(qs(explorer.display().transposedName), name);
    QCOMPARE(qs(explorer.display().transposedNotes), notes);
    // Transposing only fills the panel: the chord's own root must still be C whatever key was
    // picked.
    QCOMPARE(explorer.chord().root, std::optional{key::C});
    QCOMPARE(qs(explorer.display().chordName), "C"); // the chord on display is untouched
}

// The cases cover both directions and the widest distance, 11. D to C takes C's index 3 to 3 - 2 +
// 12 = 13, which is one octave above index 1 and so reads "Bb".
void TransposeTest::distances_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("moved"); // C's root index moved: up, or down plus an octave
    QTest::newRow("C to D") << 3 << 5 << "D" << 3 + 2;
    QTest::newRow("D to C") << 5 << 3 << "Bb" << 3 - 2 + 12;
    QTest::newRow("C to G#/Ab") << 3 << 11 << "Ab" << 3 + 8;
    QTest::newRow("G to C") << 10 << 3 << "F" << 3 - 7 + 12;
    QTest::newRow("G#/Ab to A") << 11 << 0 << "C#" << 3 - 11 + 12;
}

void TransposeTest::distances() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, name);
    QFETCH(int, moved);
    ChordExplorer explorer = explorerWithRoot(key::C);
    chooseFromKey(explorer, static_cast<std::int16_t>(from));
    chooseToKey(explorer, static_cast<std::int16_t>(to));
    QCOMPARE(qs(explorer.display().transposedName), name);
    // The caption can't tell index 13 from index 1, as both name Bb, so the raw index is checked
    // as well.
    QCOMPARE(movedRoot(3, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)),
             std::optional<std::int16_t>(moved));
    QCOMPARE(explorer.chord().root, std::optional{key::C});
}

// Four-note captions have no gap at their end, unlike those of triads, so these rows give the
// notes without a trailing space.
void TransposeTest::seventhChords_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<bool>("major7");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::newRow("C7 to D") << positionOf(key::C) << false << false << 3 << 5 << "D7"
                             << "D F# A C";
    QTest::newRow("CMaj7 to D") << positionOf(key::C) << false << true << 3 << 5 << "DMaj7"
                                << "D F# A C#";
    // G is index 10, and 10 - 2 + 12 = 20 names F. The minor third reads G#, not Ab, because only
    // the root gets the flat name.
    QTest::newRow("Gm7 from D to C") << positionOf(key::G) << true << false << 5 << 3 << "Fm7"
                                     << "F G# C Eb";
    // G#/Ab is index 11 and moves up from position 1 to 11, giving 11 + 10 = 21. That lies beyond
    // the first octave and must wrap to 21 - 12 = 9, F#.
    QTest::newRow("G#Maj7 up 10, root index 21")
        << positionOf(key::GSharp) << false << true << 1 << 11 << "F#Maj7"
        << "F# Bb C# F";
}

void TransposeTest::seventhChords() {
    QFETCH(int, root);
    QFETCH(bool, minor);
    QFETCH(bool, major7);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    ChordExplorer explorer;
    explorer.setMinor(minor);
    explorer.setSeventhsEnabled(true);
    // With no choice made, the seventh is the minor one, as the "C7" row expects, so only the
    // major seventh needs choosing.
    if (major7) {
        explorer.chooseSeventh(SeventhOption::MajorSeventh);
    }
    explorer.chooseRoot(keyAt(root));
    chooseFromKey(explorer, static_cast<std::int16_t>(from));
    chooseToKey(explorer, static_cast<std::int16_t>(to));
    QCOMPARE(qs(explorer.display().transposedName), name);
    QCOMPARE(qs(explorer.display().transposedNotes), spaced(notes));
}

// Every chord-changing action empties the panel and its rebuild fills it again.
void TransposeTest::chordChangesRenewThePanel() {
    ChordExplorer explorer = explorerWithRoot(key::C);
    explorer.setSeventhsEnabled(true);
    chooseFromKey(explorer, kC);
    chooseToKey(explorer, kD);
    QCOMPARE(qs(explorer.display().transposedName), "D7");

    // From here on the key lists aren't touched, so any new panel text must come from the chord
    // change itself.
    explorer.setMinor(true);
    QCOMPARE(qs(explorer.display().chordName), "Cm7");
    QCOMPARE(qs(explorer.display().chordNotes), spaced("C Eb G Bb"));
    QCOMPARE(qs(explorer.display().transposedName), "Dm7");
    QCOMPARE(qs(explorer.display().transposedNotes), spaced("D F A C"));

    // G is index 10, and two semitones up makes 12, which wraps round to A.
    explorer.chooseRoot(key::G);
    QCOMPARE(qs(explorer.display().chordName), "Gm7");
    QCOMPARE(qs(explorer.display().transposedName), "Am7");
    QCOMPARE(qs(explorer.display().transposedNotes), spaced("A C E G"));
    QCOMPARE(explorer.chord().root, std::optional{key::G});
}

void TransposeTest::seventhOnlyWhileEnabled() {
    ChordExplorer explorer = explorerWithRoot(key::C);
    explorer.setSeventhsEnabled(true);
    explorer.chooseSeventh(SeventhOption::MajorSeventh);
    chooseFromKey(explorer, kC);
    chooseToKey(explorer, kD);
    // The major seventh stays chosen, but turning sevenths off must drop it from the name and the
    // notes. The caption is a triad's again, with its gap at the end.
    explorer.setSeventhsEnabled(false);
    QCOMPARE(qs(explorer.display().transposedName), "D");
    QCOMPARE(qs(explorer.display().transposedNotes), spaced("D F# A "));
}

void TransposeTest::oneKeyAloneChangesNothing() {
    ChordExplorer explorer;
    // The other list still holds kNoSelection, -1. Were that taken as a key, the distance to D
    // would be 6 and C would move to index 9, F#, so the panel must wait for both keys.
    chooseToKey(explorer, kD);
    QVERIFY(explorer.display().transposedName.empty() &&
            explorer.display().transposedNotes.empty());
    explorer.chooseRoot(key::C);
    QVERIFY(explorer.display().transposedName.empty() &&
            explorer.display().transposedNotes.empty());

    // Before any root is chosen the index is A's: C to D names B.
    ChordExplorer fresh;
    chooseFromKey(fresh, kC);
    chooseToKey(fresh, kD);
    // A is index 0, and 0 + 2 = 2 is B.
    QCOMPARE(qs(fresh.display().transposedName), "B");
    QCOMPARE(qs(fresh.display().transposedNotes), spaced("B Eb F# "));
}

void TransposeTest::equalKeysChangeNothing() {
    ChordExplorer explorer;
    chooseFromKey(explorer, kC);
    chooseToKey(explorer, kC);
    explorer.chooseRoot(key::C);
    QVERIFY(explorer.display().transposedName.empty() &&
            explorer.display().transposedNotes.empty());

    chooseToKey(explorer, kD);
    QCOMPARE(qs(explorer.display().transposedName), "D");
    // Picking a key doesn't blank the panel as a chord change does, so with no move to name, the
    // earlier "D" stays.
    chooseToKey(explorer, kC);
    QCOMPARE(qs(explorer.display().transposedName), "D");
    QCOMPARE(qs(explorer.display().transposedNotes), spaced("D F# A "));
    QCOMPARE(movedRoot(kC, kC, kC), std::nullopt);
}

// A change of chord blanks the panel first; with equal keys the moving that follows names
// nothing, so the panel stays blank rather than keeping the chord it named before.
void TransposeTest::chordChangesBlankThePanelBeforeMovingTheChord() {
    ChordExplorer explorer = explorerWithRoot(key::C);
    chooseFromKey(explorer, kC);
    chooseToKey(explorer, kD);
    chooseToKey(explorer, kC);
    QCOMPARE(qs(explorer.display().transposedName), "D");
    explorer.setMinor(true);
    QVERIFY(explorer.display().transposedName.empty() &&
            explorer.display().transposedNotes.empty());
    // The pitches must agree with the blank captions: with no moved root there is no transposed
    // chord to sound.
    QCOMPARE(explorer.transposedPitches(), std::nullopt);
}

void TransposeTest::listsFillOnceAndKeepTheirSelection() {
    KeyList list;
    QCOMPARE(list.count(), 0);
    // select() accepts positions below count() only, and count() is 0 until the first open().
    list.select(kG);
    QVERIFY(!list.showsKey()); // nothing to pick from yet
    for (int drop = 0; drop < 3; ++drop) {
        list.open();
        QCOMPARE(list.count(), 12);
        // The choice is made on the first drop only, so the later passes prove that opening again
        // keeps it.
        if (drop == 0) {
            list.select(kG);
        }
        QCOMPARE(qs(list.text()), "G");
    }
    QCOMPARE(qs(list.entry(kA)), "A");
    QCOMPARE(qs(list.entry(11)), "G#/Ab");
}

void TransposeTest::panelButtonTogglesTheWidth() {
    ChordExplorer explorer;
    QVERIFY(!explorer.display().panelWidened);
    // The third press checks that the panel can widen again after narrowing, not just open and
    // close once.
    for (const bool widened : {true, false, true}) {
        explorer.togglePanel();
        QCOMPARE(explorer.display().panelWidened, widened);
    }
}

// A moved root outside the tables makes the naming end quietly: the panel keeps what it had.
void TransposeTest::namingErrorsEndQuietly_data() {
    QTest::addColumn<int>("rootIndex");
    // 48 is a whole number of octaves and would wrap to A, so the limit has to be checked before
    // the index becomes a pitch class.
    QTest::newRow("root just past its table") << 48;
    QTest::newRow("far past every table") << 83;
    QTest::newRow("below it") << -1;
}

// The naming is called directly because the lists can't produce these indices: root positions 0 to
// 11 moved by at most 11 semitones end between 1 and 22. The captions start with text so that any
// write would show.
void TransposeTest::namingErrorsEndQuietly() {
    QFETCH(int, rootIndex);
    std::string notes = "D   F#   A   C";
    std::string name = "D7";
    nameTransposedChord({static_cast<std::int16_t>(rootIndex), ChordKind::Seventh}, {notes, name});
    QCOMPARE(qs(name), "D7");
    QCOMPARE(qs(notes), spaced("D F# A C"));
}

// The root table's last index still names a chord: G#/Ab, named "Ab" as a transposed root.
void TransposeTest::tablesHaveTheirBounds() {
    std::string notes;
    std::string name;
    // 47 is 3 * 12 + 11, hence G#/Ab. The captions start empty, so the text can only come from
    // this call.
    nameTransposedChord({47, ChordKind::MajorSeventh}, {notes, name});
    QCOMPARE(qs(name), "AbMaj7");
    QCOMPARE(qs(notes), spaced("Ab C Eb G"));
    // 22 is the highest index the lists can reach, from position 11 moved up by 11, and wraps to
    // 10, G. The captions still hold the Ab chord, so this also checks that old text is replaced,
    // not added to.
    nameTransposedChord({22, ChordKind::MajorSeventh}, {notes, name});
    QCOMPARE(qs(name), "GMaj7");
    QCOMPARE(qs(notes), spaced("G B D F#"));
}

// No application object is created, which suffices as long as no test here needs widgets or an
// event loop. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_APPLESS_MAIN(TransposeTest)
#include "tst_transpose.moc"
