// The chord engine: names, notes and marks of every chord the window can build.

#include "notation/Captions.h"
#include "notation/Checked16.h"
#include "notation/Descriptions.h"
#include "tests/CoreSupport.h"

#include <QMap>
#include <QTest>
#include <bit>

using namespace tonalith;
using namespace tonalith::test;

namespace {

// One row of the expected-chord table. The rows are filled by position and the fields all have the
// same type, so swapping two fields here would still compile and silently exchange, say, the
// thirds. The major third comes before the minor one, but the minor seventh comes before the major
// one. Notes keep to the table's twelve names: the row for C# gives its major third as F and its
// major seventh as C.
struct Triad {
    const char* root;
    const char* majorThird;
    const char* minorThird;
    const char* fifth;
    const char* seventh;
    const char* majorSeventh;
};

// Root, thirds, fifth and sevenths as a musician would list them for these twelve names.
const Triad kChords[12] = {
    {"A", "C#", "C", "E", "G", "G#"},   {"Bb", "D", "C#", "F", "G#", "A"},
    {"B", "Eb", "D", "F#", "A", "Bb"},  {"C", "E", "Eb", "G", "Bb", "B"},
    {"C#", "F", "E", "G#", "B", "C"},   {"D", "F#", "F", "A", "C", "C#"},
    {"Eb", "G", "F#", "Bb", "C#", "D"}, {"E", "G#", "G", "B", "D", "Eb"},
    {"F", "A", "G#", "C", "Eb", "E"},   {"F#", "Bb", "A", "C#", "E", "F"},
    {"G", "B", "Bb", "D", "F", "F#"},   {"G#", "C", "B", "Eb", "F#", "G"},
};

} // namespace

// The class has no data members, and each test that needs an explorer builds its own, so tests can
// run in any order or alone. Qt Test runs the private slots and pairs a slot with the one of the
// same name ending in _data, which supplies its rows; renaming one means renaming both.
class ChordsTest : public QObject {
    Q_OBJECT

  private slots:
    void startsEmpty();
    void everyChord_data();
    void everyChord();
    void sharedHeads_data();
    void sharedHeads();
    void noRootChosenYet();
    void enablingSeventhsStartsWith7th();
    void disablingSeventhsDropsTheSeventh();
    void switchingSeventhReplacesItsMarks();
    void minorKeepsTheChosenSeventh();
    void actionsAreIdempotent_data();
    void actionsAreIdempotent();
    void everyKeyIsDrawnAtItsPlace();
    void arithmeticIsChecked();
    void marksInWords_data();
    void marksInWords();
};

void ChordsTest::startsEmpty() {
    const ChordExplorer explorer;
    QCOMPARE(kindOf(explorer.chord()), ChordKind::Major);
    // The engine holds A as its root even before one is chosen. Whether the user has chosen a root
    // is told by chosenRoot and by the first spelled tone, both empty here, and not by this value.
    QCOMPARE(chordOf(explorer.chord()).root, key::A);
    QVERIFY(!spelledTonesOf(explorer.chord(), Spelling::FixedCycle).front());
    QVERIFY(!explorer.display().chosenRoot);
    QVERIFY(explorer.display().chordNotes.empty() && explorer.display().chordName.empty());
    QVERIFY(explorer.display().transposedName.empty() &&
            explorer.display().transposedNotes.empty());
    QVERIFY(!explorer.display().seventhChoiceShown);
    QCOMPARE(explorer.display().seventh, SeventhOption::None);
    QVERIFY(visibleMarks(explorer).isEmpty());
}

// All 72 chords, chosen in the order a pupil might: options first, then the root, so the
// seventh comes from the root click's refresh.
void ChordsTest::everyChord_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<int>("seventh");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("notes");

    // Indexed by the seventh code used throughout this test: 0 for none, 1 for the minor seventh,
    // 2 for the major seventh. The sevenths array below must keep the same order.
    const char* suffixes[] = {"", "7", "Maj7"};
    for (int root = 0; root < 12; ++root) {
        const Triad& c = kChords[root];
        for (bool minor : {false, true}) {
            for (int seventh = 0; seventh < 3; ++seventh) {
                // Root 3, minor, with seventh code 2 gives "C" + "m" + "Maj7", that is CmMaj7,
                // with the notes C, Eb, G and B.
                const QString name = QString(c.root) + (minor ? "m" : "") + suffixes[seventh];
                const char* sevenths[] = {"", c.seventh, c.majorSeventh};
                // The list has four entries even for a triad, so the joined text still has its gap
                // after the fifth, and index 3 can be read for each row.
                const QStringList notes = {c.root, minor ? c.minorThird : c.majorThird, c.fifth,
                                           sevenths[seventh]};
                // The name goes in through "%s" because addRow takes a printf-style format. The
                // values must follow in the order and with the types of the columns added above.
                QTest::addRow("%s", qPrintable(name)) << root << minor << seventh << name << notes;
            }
        }
    }
}

void ChordsTest::everyChord() {
    QFETCH(int, root);
    QFETCH(bool, minor);
    QFETCH(int, seventh);
    QFETCH(QString, name);
    QFETCH(QStringList, notes);

    ChordExplorer explorer;
    explorer.setMinor(minor);
    if (seventh > 0) {
        explorer.setSeventhsEnabled(true);
        explorer.chooseSeventh(seventh == 1 ? SeventhOption::MinorSeventh
                                            : SeventhOption::MajorSeventh);
    }
    // The row number doubles as the engine's root position, so kChords has to stay in the order
    // keyAt uses, beginning with A.
    explorer.chooseRoot(keyAt(root));

    QCOMPARE(qs(explorer.display().chordName), name);
    QCOMPARE(qs(explorer.display().chordNotes), notes.join("   "));
    QCOMPARE(visibleMarks(explorer), drawn(notes));
    // The same notes are read again through the spelled tones, where index 1 is the third, 2 the
    // fifth and 3 the seventh. This ties the caption text to the tones it should be made of.
    const ToneNames names =
        toneNames(spelledTonesOf(explorer.chord(), Spelling::FixedCycle), NoteNaming::English);
    QCOMPARE(qs(names[1]), notes[1]);
    QCOMPARE(qs(names[2]), notes[2]);
    QCOMPARE(qs(names[3]), notes[3]);
}

// A major seventh one semitone below the root shares the root's head: three heads, four
// keys, and the shared head carries whichever sign the two notes have.
void ChordsTest::sharedHeads_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<QStringList>("marks");
    // The notes are G#, C, Eb and G. G# and G both sit on HeadG, which carries the root's sharp,
    // and Eb is written as a D with a sharp: four keys, three heads and two signs.
    QTest::newRow("G#Maj7") << positionOf(key::GSharp)
                            << QStringList{"KeyGSharp", "KeyC",  "KeyEFlat", "KeyG",    "HeadG",
                                           "SharpOnG",  "HeadC", "HeadD",    "SharpOnD"};
    // Here B and Bb share HeadB, and the flat belongs to the seventh, not the root. Eb and F#
    // bring a sharp each.
    QTest::newRow("BMaj7") << positionOf(key::B)
                           << QStringList{"KeyB",  "KeyEFlat", "KeyFSharp", "KeyBFlat",
                                          "HeadB", "FlatOnB",  "HeadD",     "SharpOnD",
                                          "HeadF", "SharpOnF"};
}

void ChordsTest::sharedHeads() {
    QFETCH(int, root);
    QFETCH(QStringList, marks);
    ChordExplorer explorer;
    explorer.setSeventhsEnabled(true);
    explorer.chooseSeventh(SeventhOption::MajorSeventh);
    explorer.chooseRoot(keyAt(root));
    // The rows list their marks in musical order, while visibleMarks gives them sorted by name.
    marks.sort();
    QCOMPARE(visibleMarks(explorer), marks);
}

// Without a chosen root the engine still works out the other tones from A, leaves the root's place
// blank and names the chord by its suffix alone. The expected strings therefore begin with a gap:
// C# and E are the major third and fifth of A, and C replaces C# for minor.
void ChordsTest::noRootChosenYet() {
    ChordExplorer explorer;
    explorer.setMinor(true);
    QCOMPARE(qs(explorer.display().chordNotes), spaced(" C E "));
    QCOMPARE(qs(explorer.display().chordName), "m");
    explorer.setMinor(false);
    QCOMPARE(qs(explorer.display().chordNotes), spaced(" C# E "));
    QCOMPARE(qs(explorer.display().chordName), "");

    explorer.setSeventhsEnabled(true);
    QCOMPARE(qs(explorer.display().chordName), "7");
    QCOMPARE(qs(explorer.display().chordNotes), spaced(" C# E G"));
    // The marks follow the same rule: the third, fifth and seventh are drawn, but A is not.
    QCOMPARE(visibleMarks(explorer), drawn({"C#", "E", "G"}));
    explorer.chooseSeventh(SeventhOption::MajorSeventh);
    QCOMPARE(qs(explorer.display().chordName), "Maj7");
    QCOMPARE(qs(explorer.display().chordNotes), spaced(" C# E G#"));
}

// Enabling sevenths sets the choice back to the minor seventh, even when the major one was chosen
// before they were switched off: CMaj7 comes back as C7.
void ChordsTest::enablingSeventhsStartsWith7th() {
    ChordExplorer explorer;
    explorer.chooseRoot(key::C);
    explorer.setSeventhsEnabled(true);
    explorer.chooseSeventh(SeventhOption::MajorSeventh);
    QCOMPARE(qs(explorer.display().chordName), "CMaj7");
    explorer.setSeventhsEnabled(false);
    explorer.setSeventhsEnabled(true);
    QVERIFY(explorer.display().seventhChoiceShown);
    QCOMPARE(explorer.display().seventh, SeventhOption::MinorSeventh);
    QCOMPARE(qs(explorer.display().chordName), "C7");
    QCOMPARE(qs(explorer.display().chordNotes), spaced("C E G Bb"));
}

// After disabling, the display's seventh option still reads MajorSeventh although the name and
// notes have lost it. Whether a seventh is in the chord cannot be read from that option alone.
void ChordsTest::disablingSeventhsDropsTheSeventh() {
    ChordExplorer explorer;
    explorer.setSeventhsEnabled(true);
    explorer.chooseSeventh(SeventhOption::MajorSeventh);
    explorer.chooseRoot(key::GSharp);
    explorer.setSeventhsEnabled(false);
    QVERIFY(!explorer.display().seventhChoiceShown);
    QCOMPARE(qs(explorer.display().chordName), "G#");
    QCOMPARE(qs(explorer.display().chordNotes), spaced("G# C Eb "));
    // G# is the telling root, because its major seventh G shares HeadG with it. Removing the
    // seventh must clear KeyG yet leave HeadG and its sharp, which the root still needs.
    QCOMPARE(visibleMarks(explorer), drawn({"G#", "C", "Eb"}));
    QCOMPARE(explorer.display().seventh, SeventhOption::MajorSeventh); // kept for next time
}

// A7 contains G and AMaj7 contains G#, which use different keys but the same head. The old key has
// to go, while the head stays and gains a sharp.
void ChordsTest::switchingSeventhReplacesItsMarks() {
    ChordExplorer explorer;
    explorer.chooseRoot(key::A);
    explorer.setSeventhsEnabled(true);
    QVERIFY(explorer.display().marks.isVisible(Mark::KeyG));
    explorer.chooseSeventh(SeventhOption::MajorSeventh);
    QCOMPARE(qs(explorer.display().chordName), "AMaj7");
    QVERIFY(!explorer.display().marks.isVisible(Mark::KeyG));
    QVERIFY(explorer.display().marks.isVisible(Mark::KeyGSharp));
    QVERIFY(explorer.display().marks.isVisible(Mark::SharpOnG));
    QVERIFY(explorer.display().marks.isVisible(Mark::HeadG));
}

// Only the third moves, from E to Eb; the Bb set by enabling sevenths stays.
void ChordsTest::minorKeepsTheChosenSeventh() {
    ChordExplorer explorer;
    explorer.chooseRoot(key::C);
    explorer.setSeventhsEnabled(true);
    explorer.setMinor(true);
    QCOMPARE(qs(explorer.display().chordName), "Cm7");
    QCOMPARE(qs(explorer.display().chordNotes), spaced("C Eb G Bb"));
    QCOMPARE(visibleMarks(explorer), drawn({"C", "Eb", "G", "Bb"}));
}

void ChordsTest::actionsAreIdempotent_data() {
    // The numbers are the case labels of the switch in the test; 4 is handled by its default
    // branch.
    QTest::addColumn<int>("action");
    QTest::newRow("root") << 0;
    QTest::newRow("Minor") << 1;
    QTest::newRow("Seventh") << 2;
    QTest::newRow("Maj7") << 3;
    QTest::newRow("Enable7") << 4;
}

// Doing the same thing twice shows the same as doing it once.
void ChordsTest::actionsAreIdempotent() {
    QFETCH(int, action);
    ChordExplorer explorer;
    // Both keys of the transposition are set so that the transposed texts have content to compare.
    // The last check of the test confirms this, since two empty texts would match and prove
    // nothing.
    chooseFromKey(explorer, 3);
    chooseToKey(explorer, 5);
    explorer.setSeventhsEnabled(true);
    explorer.setMinor(true);
    const auto run = [&] {
        switch (action) {
        case 0:
            explorer.chooseRoot(key::E);
            break;
        case 1:
            explorer.setMinor(true);
            break;
        case 2:
            explorer.chooseSeventh(SeventhOption::MinorSeventh);
            break;
        case 3:
            explorer.chooseSeventh(SeventhOption::MajorSeventh);
            break;
        default:
            explorer.setSeventhsEnabled(true);
            break;
        }
    };
    run();
    // Both results are kept as separate objects, so the second run is compared with the state
    // after the first and not with itself.
    const ChordDisplay once = explorer.display();
    const ChordChoice chordOnce = explorer.chord();
    run();
    QCOMPARE(qs(explorer.display().chordNotes), qs(once.chordNotes));
    QCOMPARE(qs(explorer.display().chordName), qs(once.chordName));
    QCOMPARE(qs(explorer.display().transposedName), qs(once.transposedName));
    QCOMPARE(qs(explorer.display().transposedNotes), qs(once.transposedNotes));
    QCOMPARE(explorer.display().marks.bits(), once.marks.bits());
    QVERIFY(explorer.chord() == chordOnce);
    QVERIFY(!explorer.display().transposedName.empty());
}

// Each key shows its marker, and the head and sign the fixed staff writes it with; the
// markers and the pitch classes count alike.
void ChordsTest::everyKeyIsDrawnAtItsPlace() {
    // Pitch classes count semitones from C, unlike the root positions used by keyAt, which start
    // at A: position 3 is C, but PitchClass(3) is Eb.
    const QStringList cycle = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};
    for (int semitones = 0; semitones < 12; ++semitones) {
        const PitchClass note(semitones);
        NotationMarks marks;
        marks.showNote(note);
        QStringList shown;
        // Going through the whole range of marks catches a stray extra mark as well as a missing
        // one.
        for (int i = 0; i < kMarkCount; ++i) {
            if (marks.isVisible(static_cast<Mark>(i))) {
                shown << kMarkNames[i];
            }
        }
        shown.sort();
        QCOMPARE(shown, drawn({cycle[semitones]}));
        // The marker must lead back to the pitch class it came from, and must be the first entry
        // in the note's kDrawnAs list. A head is no key, so HeadC below gives no pitch class.
        QCOMPARE(keyOfMark(keyMark(note)), std::optional{note});
        QCOMPARE(kMarkNames[static_cast<int>(keyMark(note))], kDrawnAs[cycle[semitones]].front());
    }
    QCOMPARE(keyOfMark(Mark::HeadC), std::nullopt);
}

// Pitch classes wrap round the octave; the transposition's root indices never wrap
// silently.
void ChordsTest::arithmeticIsChecked() {
    QCOMPARE(PitchClass(-1), key::B);
    QCOMPARE(PitchClass(12), key::C);
    QCOMPARE(key::B + 1, key::C);
    QCOMPARE(key::C - 3, key::A);
    // The distance is counted upwards only, so the order of the arguments matters: A up to C is 3
    // semitones, C up to A is 9, and together they make an octave.
    QCOMPARE(semitonesUp(key::A, key::C), 3);
    QCOMPARE(semitonesUp(key::C, key::A), 9);
    QCOMPARE(semitonesUp(key::E, key::E), 0);
    // Each call goes one step past an end of the 16-bit range, where the checked functions must
    // throw instead of wrapping.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, add16(32767, 1));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, sub16(-32768, 1));
}

void ChordsTest::marksInWords_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("seventh");
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<QString>("staff");
    // The two descriptions differ in order and spelling. The keyboard is read upwards from C,
    // while the staff puts C last here. Eb is "E flat" as a key but "D sharp" on the staff, after
    // the head and sign that draw it.
    QTest::newRow("C") << positionOf(key::C) << 0 << "C, E, G marked"
                       << "E, G, C";
    QTest::newRow("Eb") << positionOf(key::EFlat) << 0 << "E flat, G, B flat marked"
                        << "D sharp, G, B flat";
    // Four keys are named but only three staff notes, because G and G sharp share one head and it
    // is read once, with its sign.
    QTest::newRow("G#Maj7 shares a head")
        << positionOf(key::GSharp) << 2 << "C, E flat, G, G sharp marked"
        << "D sharp, G sharp, C";
}

// What a screen reader says for the keyboard and the staff.
void ChordsTest::marksInWords() {
    QFETCH(int, root);
    QFETCH(int, seventh);
    QFETCH(QString, keyboard);
    QFETCH(QString, staff);
    ChordExplorer explorer;
    // A fresh explorer has no marks, and each description then has a phrase of its own instead of
    // an empty text.
    QCOMPARE(qs(describeKeyboard(explorer.display().marks)), "no keys marked");
    QCOMPARE(qs(describeStaff(explorer.display().marks)), "no notes");
    if (seventh > 0) {
        explorer.setSeventhsEnabled(true);
        explorer.chooseSeventh(seventh == 1 ? SeventhOption::MinorSeventh
                                            : SeventhOption::MajorSeventh);
    }
    explorer.chooseRoot(keyAt(root));
    QCOMPARE(qs(describeKeyboard(explorer.display().marks)), keyboard);
    QCOMPARE(qs(describeStaff(explorer.display().marks)), staff);
}

// This macro creates no application object, which suffices because these tests call the engine
// directly. A test that used widgets would need QTEST_MAIN.
QTEST_APPLESS_MAIN(ChordsTest)
#include "tst_chords.moc"
