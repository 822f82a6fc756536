// Spelling as in music theory: the chords whose names change, every chord and every
// transposition stacked in thirds over the same pitches, the stacked staff's places,
// ledger lines and words, and where the accidental signs go.

#include "notation/Descriptions.h"
#include "notation/Engraving.h"
#include "tests/CoreSupport.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(tonalith::ChordSigns)

using namespace tonalith;
using namespace tonalith::test;

namespace {

ChordExplorer theoryExplorer() {
    ChordExplorer explorer;
    explorer.setTheorySpelling(true);
    return explorer;
}

QStringList notesIn(const std::string& caption) {
    return qs(caption).split(' ', Qt::SkipEmptyParts);
}

// Read from a written name, as a musician reads it: the letter, then each sharp raises it
// and each flat lowers it by a semitone.
int letterOf(const QString& name) {
    return static_cast<int>(QStringLiteral("CDEFGAB").indexOf(name.front()));
}

int pitchClassOf(const QString& name) {
    static const int kNatural[] = {0, 2, 4, 5, 7, 9, 11};
    const QString accidentals = name.mid(1);
    const auto raised = static_cast<int>(accidentals.count('#') - accidentals.count('b'));
    return (kNatural[letterOf(name)] + raised + 12) % 12;
}

// Each note's letter two above the one before, and the pitches those of the fixed names.
QString notStackedOver(const QStringList& spelled, const QStringList& fixed) {
    if (spelled.size() != fixed.size()) {
        return "a different number of notes";
    }
    for (qsizetype i = 0; i < spelled.size(); ++i) {
        if (pitchClassOf(spelled[i]) != pitchClassOf(fixed[i])) {
            return spelled[i] + " does not sound as " + fixed[i];
        }
        if (i > 0 && letterOf(spelled[i]) != (letterOf(spelled[i - 1]) + 2) % 7) {
            return spelled[i] + " is no third above " + spelled[i - 1];
        }
    }
    return {};
}

const QStringList kSuffixes = {"", "m", "7", "m7", "Maj7", "mMaj7"};

// The captions' layout: four places, three separators, an empty place for a triad's seventh.
QString caption(const QString& notes) {
    QStringList places = notes.split(' ');
    places.resize(4);
    return places.join("   ");
}

// The roots a theory book uses, by the root buttons, for a major and for a minor third.
const QStringList kMajorThirdRoots = {"A",  "Bb", "B", "C",  "Db", "D",
                                      "Eb", "E",  "F", "F#", "G",  "Ab"};
const QStringList kMinorThirdRoots = {"A",  "Bb", "B", "C",  "C#", "D",
                                      "Eb", "E",  "F", "F#", "G",  "G#"};

struct SpelledRow {
    int root;
    Kind kind;
    const char* name;
    const char* notes;
    const char* fixedNotes;
};

// Derived by hand from the interval rule; the last column is the fixed view's notes.
const SpelledRow kSpellings[] = {
    // The 31 chords whose spelling differs.
    {1, Minor, "Bbm", "Bb Db F", "Bb C# F"},
    {1, Seventh, "Bb7", "Bb D F Ab", "Bb D F G#"},
    {1, MinorSeventh, "Bbm7", "Bb Db F Ab", "Bb C# F G#"},
    {1, MinorMajorSeventh, "BbmMaj7", "Bb Db F A", "Bb C# F A"},
    {2, Major, "B", "B D# F#", "B Eb F#"},
    {2, Seventh, "B7", "B D# F# A", "B Eb F# A"},
    {2, MajorSeventh, "BMaj7", "B D# F# A#", "B Eb F# Bb"},
    {2, MinorMajorSeventh, "BmMaj7", "B D F# A#", "B D F# Bb"},
    {4, Major, "Db", "Db F Ab", "C# F G#"},
    {4, Seventh, "Db7", "Db F Ab Cb", "C# F G# B"},
    {4, MajorSeventh, "DbMaj7", "Db F Ab C", "C# F G# C"},
    {4, MinorMajorSeventh, "C#mMaj7", "C# E G# B#", "C# E G# C"},
    {6, Minor, "Ebm", "Eb Gb Bb", "Eb F# Bb"},
    {6, Seventh, "Eb7", "Eb G Bb Db", "Eb G Bb C#"},
    {6, MinorSeventh, "Ebm7", "Eb Gb Bb Db", "Eb F# Bb C#"},
    {6, MinorMajorSeventh, "EbmMaj7", "Eb Gb Bb D", "Eb F# Bb D"},
    {7, MajorSeventh, "EMaj7", "E G# B D#", "E G# B Eb"},
    {7, MinorMajorSeventh, "EmMaj7", "E G B D#", "E G B Eb"},
    {8, Minor, "Fm", "F Ab C", "F G# C"},
    {8, MinorSeventh, "Fm7", "F Ab C Eb", "F G# C Eb"},
    {8, MinorMajorSeventh, "FmMaj7", "F Ab C E", "F G# C E"},
    {9, Major, "F#", "F# A# C#", "F# Bb C#"},
    {9, Seventh, "F#7", "F# A# C# E", "F# Bb C# E"},
    {9, MajorSeventh, "F#Maj7", "F# A# C# E#", "F# Bb C# F"},
    {9, MinorMajorSeventh, "F#mMaj7", "F# A C# E#", "F# A C# F"},
    {11, Major, "Ab", "Ab C Eb", "G# C Eb"},
    {11, Minor, "G#m", "G# B D#", "G# B Eb"},
    {11, Seventh, "Ab7", "Ab C Eb Gb", "G# C Eb F#"},
    {11, MinorSeventh, "G#m7", "G# B D# F#", "G# B Eb F#"},
    {11, MajorSeventh, "AbMaj7", "Ab C Eb G", "G# C Eb G"},
    {11, MinorMajorSeventh, "G#mMaj7", "G# B D# F##", "G# B Eb G"},
    // Flat sevenths both views spell alike.
    {3, Seventh, "C7", "C E G Bb", "C E G Bb"},
    {3, MinorSeventh, "Cm7", "C Eb G Bb", "C Eb G Bb"},
    {8, Seventh, "F7", "F A C Eb", "F A C Eb"},
};

bool listed(int root, int kind) {
    return std::ranges::any_of(kSpellings, [root, kind](const SpelledRow& spelling) {
        return spelling.root == root && spelling.kind == kind;
    });
}

} // namespace

class SpellingTest : public QObject {
    Q_OBJECT

  private slots:
    void chordsSpelledByInterval_data();
    void chordsSpelledByInterval();
    void everyOtherChordKeepsItsNames();
    void everyChordStacksInThirdsOverItsPitches();
    void everyTranspositionStacksInThirds();
    void diminishedChordsOnBlackKeysAreLeadingToneChords();
    void stackedStaff_data();
    void stackedStaff();
    void switchingRewritesWhatIsShown();
    void beforeARootIsChosen();
    void signColumns_data();
    void signColumns();
    void packedSignColumns_data();
    void packedSignColumns();
    void namesGoUpToDoubleAccidentals();
};

void SpellingTest::chordsSpelledByInterval_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("fixedNotes");
    for (const SpelledRow& row : kSpellings) {
        QTest::addRow("%s", row.name)
            << row.root << static_cast<int>(row.kind) << row.name << row.notes << row.fixedNotes;
    }
}

void SpellingTest::chordsSpelledByInterval() {
    QFETCH(int, root);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(QString, fixedNotes);
    ChordExplorer explorer = theoryExplorer();
    buildChord(explorer, keyAt(root), kind);
    QCOMPARE(qs(explorer.display().chordName), name);
    QCOMPARE(qs(explorer.display().chordNotes), caption(notes));

    explorer.setTheorySpelling(false);
    QCOMPARE(qs(explorer.display().chordNotes), caption(fixedNotes));
}

// Every chord outside the table above reads the same in both views.
void SpellingTest::everyOtherChordKeepsItsNames() {
    int unchanged = 0;
    for (int root = 0; root < 12; ++root) {
        for (int kind = 0; kind < kKinds; ++kind) {
            if (listed(root, kind)) {
                continue;
            }
            ChordExplorer fixed;
            ChordExplorer theory = theoryExplorer();
            buildChord(fixed, keyAt(root), kind);
            buildChord(theory, keyAt(root), kind);
            QCOMPARE(theory.display().chordName, fixed.display().chordName);
            QCOMPARE(theory.display().chordNotes, fixed.display().chordNotes);
            ++unchanged;
        }
    }
    QCOMPARE(unchanged, 72 - 31 - 3);
}

// All 72 chords: letters in thirds over the fixed view's pitches, the root by its third,
// written on the staff at the places of those letters and sounding as the piano plays them;
// the keyboard marks the same keys and the fixed heads and signs are gone.
void SpellingTest::everyChordStacksInThirdsOverItsPitches() {
    for (int root = 0; root < 12; ++root) {
        for (int kind = 0; kind < kKinds; ++kind) {
            ChordExplorer fixed;
            ChordExplorer theory = theoryExplorer();
            buildChord(fixed, keyAt(root), kind);
            buildChord(theory, keyAt(root), kind);
            const ChordDisplay& shown = theory.display();
            const QStringList notes = notesIn(shown.chordNotes);
            const QString where = QString("root %1, kind %2").arg(root).arg(kind);
            const QString problem = notStackedOver(notes, notesIn(fixed.display().chordNotes));
            QVERIFY2(problem.isEmpty(), qPrintable(where + ": " + problem));
            const QStringList& roots = isMinor(kind) ? kMinorThirdRoots : kMajorThirdRoots;
            QCOMPARE(notes.first(), roots[root]);
            QCOMPARE(qs(shown.chordName), roots[root] + kSuffixes[kind]);

            const ChordPitches pitches = *theory.chordPitches();
            QCOMPARE(pitches, *fixed.chordPitches());
            const auto& written = shown.spelledChord.notes;
            QCOMPARE(std::ranges::count_if(written, [](const auto& note) { return !note; }),
                     4 - pitches.count);
            QVERIFY(written[0]->step >= -3 && written[0]->step <= 3);
            for (int i = 0; i < pitches.count; ++i) {
                QCOMPARE(qs(noteName(written.at(i)->spelling)), notes[i]);
                QCOMPARE(written.at(i)->step, written[0]->step + 2 * i);
                QCOMPARE(writtenMidiNote(*written.at(i)), pitches.notes.at(i));
            }
            QCOMPARE(shown.marks.bits(), fixed.display().marks.bits() & 0xFFFU);
        }
    }
}

// Every chord moved from every key to every other: the panel's names stack in thirds over
// the pitches the fixed view names, its root by the table of its third.
void SpellingTest::everyTranspositionStacksInThirds() {
    int checked = 0;
    for (int root = 0; root < 12; ++root) {
        for (int kind = 0; kind < kKinds; ++kind) {
            for (int from = 0; from < 12; ++from) {
                for (int to = 0; to < 12; ++to) {
                    ChordExplorer fixed;
                    ChordExplorer theory = theoryExplorer();
                    for (ChordExplorer* explorer : {&fixed, &theory}) {
                        chooseFromKey(*explorer, from);
                        chooseToKey(*explorer, to);
                        buildChord(*explorer, keyAt(root), kind);
                    }
                    const ChordDisplay& shown = theory.display();
                    if (from == to) {
                        QVERIFY(shown.transposedNotes.empty() && shown.transposedName.empty());
                        continue;
                    }
                    const QStringList notes = notesIn(shown.transposedNotes);
                    const QString problem =
                        notStackedOver(notes, notesIn(fixed.display().transposedNotes));
                    QVERIFY2(problem.isEmpty(), qPrintable(QString("root %1, kind %2, %3 to %4: %5")
                                                               .arg(root)
                                                               .arg(kind)
                                                               .arg(from)
                                                               .arg(to)
                                                               .arg(problem)));
                    const int moved = (root + to - from + 12) % 12;
                    const QStringList& roots = isMinor(kind) ? kMinorThirdRoots : kMajorThirdRoots;
                    QCOMPARE(notes.first(), roots[moved]);
                    QCOMPARE(qs(shown.transposedName), roots[moved] + kSuffixes[kind]);
                    QCOMPARE(theory.transposedPitches(), fixed.transposedPitches());
                    ++checked;
                }
            }
        }
    }
    QCOMPARE(checked, 72 * 12 * 11);
}

// The root a book writes for a diminished or half-diminished chord: a white key by its
// letter; a black key as the leading tone of the minor key a semitone up (its tonic a white
// key), so on the letter below that tonic's, raised.
QString leadingToneRoot(int aboveC) {
    static const int kNatural[] = {0, 2, 4, 5, 7, 9, 11};
    const QString letters = QStringLiteral("CDEFGAB");
    const auto* natural = std::find(std::begin(kNatural), std::end(kNatural), aboveC);
    if (natural != std::end(kNatural)) {
        return letters.at(natural - std::begin(kNatural));
    }
    const auto* tonic = std::find(std::begin(kNatural), std::end(kNatural), (aboveC + 1) % 12);
    return letters.at(((tonic - std::begin(kNatural)) + 6) % 7) + QStringLiteral("#");
}

// The three kinds on all twelve roots, in the main window and moved a whole tone up by the
// panel (from C to D); every other tone stacked in thirds over the pitches the fixed view
// names.
void SpellingTest::diminishedChordsOnBlackKeysAreLeadingToneChords() {
    const std::array kinds = {ChordKind::Diminished, ChordKind::HalfDiminishedSeventh,
                              ChordKind::DiminishedSeventh};
    for (int aboveC = 0; aboveC < 12; ++aboveC) {
        for (const ChordKind kind : kinds) {
            ChordExplorer fixed;
            ChordExplorer theory = theoryExplorer();
            for (ChordExplorer* explorer : {&fixed, &theory}) {
                chooseFromKey(*explorer, 3);
                chooseToKey(*explorer, 5);
                explorer->chooseRoot(PitchClass(aboveC));
                explorer->chooseKind(kind);
            }
            const ChordDisplay& shown = theory.display();
            const QString suffix = qs(rowOf(kind).suffix);
            QCOMPARE(qs(shown.chordName), leadingToneRoot(aboveC) + suffix);
            QCOMPARE(qs(shown.transposedName), leadingToneRoot((aboveC + 2) % 12) + suffix);
            for (const auto& [notes, fixedNotes] :
                 {std::pair{shown.chordNotes, fixed.display().chordNotes},
                  std::pair{shown.transposedNotes, fixed.display().transposedNotes}}) {
                const QString problem = notStackedOver(notesIn(notes), notesIn(fixedNotes));
                QVERIFY2(problem.isEmpty(), qPrintable(qs(shown.chordName) + ": " + problem));
            }
        }
    }
    ChordExplorer theory = theoryExplorer();
    theory.chooseRoot(key::EFlat);
    theory.chooseKind(ChordKind::DiminishedSeventh);
    QCOMPARE(notesIn(theory.display().chordNotes), QStringList({"D#", "F#", "A", "C"}));
}

void SpellingTest::stackedStaff_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rootStep");
    QTest::addColumn<int>("ledgersBelow");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Db7") << 4 << int{Seventh} << -1 << 0 << "D flat, F, A flat, C flat";
    QTest::newRow("G#mMaj7") << 11 << int{MinorMajorSeventh} << 2 << 0
                             << "G sharp, B, D sharp, F double sharp";
    QTest::newRow("Bbm7") << 1 << int{MinorSeventh} << -3 << 1 << "B flat, D flat, F, A flat";
    QTest::newRow("C") << 3 << int{Major} << -2 << 1 << "C, E, G";
    QTest::newRow("C#m, on middle C") << 4 << int{Minor} << -2 << 1 << "C sharp, E, G sharp";
    QTest::newRow("D, over it") << 5 << int{Major} << -1 << 0 << "D, F sharp, A";
    QTest::newRow("AMaj7, top") << 0 << int{MajorSeventh} << 3 << 0 << "A, C sharp, E, G sharp";
}

// The root at the place of its letter from B below middle C to A, the ledger lines below,
// none above (the highest seventh, G, sits on the top line), and the notes in words.
void SpellingTest::stackedStaff() {
    QFETCH(int, root);
    QFETCH(int, kind);
    QFETCH(int, rootStep);
    QFETCH(int, ledgersBelow);
    QFETCH(QString, spoken);
    ChordExplorer explorer = theoryExplorer();
    buildChord(explorer, keyAt(root), kind);
    const SpelledChord& written = explorer.display().spelledChord;
    QCOMPARE(written.notes[0]->step, rootStep);
    QCOMPARE(ledgerLines(written), (LedgerLines{.below = ledgersBelow, .above = 0}));
    QCOMPARE(qs(describeSpelledChord(written)), spoken);
}

// Switching redraws the chord and the transposed chord at once; switching back restores
// the fixed view exactly. The chord heard stays the same.
void SpellingTest::switchingRewritesWhatIsShown() {
    ChordExplorer explorer;
    chooseFromKey(explorer, 0);
    chooseToKey(explorer, 2);
    buildChord(explorer, keyAt(2), Major); // B major, moved up to C#/Db
    const ChordDisplay before = explorer.display();
    const auto pitches = explorer.chordPitches();
    const auto transposedPitches = explorer.transposedPitches();

    explorer.setTheorySpelling(true);
    const ChordDisplay& shown = explorer.display();
    QCOMPARE(qs(shown.chordName), "B");
    QCOMPARE(qs(shown.chordNotes), caption("B D# F#"));
    QCOMPARE(qs(shown.transposedName), "Db");
    QCOMPARE(qs(shown.transposedNotes), caption("Db F Ab"));
    QCOMPARE(shown.marks.bits(), before.marks.bits() & 0xFFFU);
    QCOMPARE(qs(describeSpelledChord(shown.spelledChord)), "B, D sharp, F sharp");
    QCOMPARE(explorer.chordPitches(), pitches);
    QCOMPARE(explorer.transposedPitches(), transposedPitches);

    explorer.setTheorySpelling(false);
    QCOMPARE(shown.chordName, before.chordName);
    QCOMPARE(shown.chordNotes, before.chordNotes);
    QCOMPARE(shown.transposedName, before.transposedName);
    QCOMPARE(shown.transposedNotes, before.transposedNotes);
    QCOMPARE(shown.marks.bits(), before.marks.bits());
    QCOMPARE(shown.spelledChord, SpelledChord{});
}

// Before any chord nothing is written; ticking Minor before a root names the third and
// fifth above A, as the fixed view does, and the staff leaves the unnamed root out.
void SpellingTest::beforeARootIsChosen() {
    ChordExplorer explorer = theoryExplorer();
    QVERIFY(explorer.display().chordNotes.empty());
    QCOMPARE(explorer.display().spelledChord, SpelledChord{});
    explorer.setMinor(true);
    QCOMPARE(qs(explorer.display().chordName), "m");
    QCOMPARE(qs(explorer.display().chordNotes), caption(" C E"));
    QCOMPARE(qs(describeSpelledChord(explorer.display().spelledChord)), "C, E");
    QCOMPARE(explorer.display().spelledChord.notes[1]->step, 5);
}

void SpellingTest::signColumns_data() {
    // Notes a third apart, 100 units each, the lowest at 0; units grow downwards.
    const auto sign = [](int note, int up, int down) {
        return std::optional<SignReach>{{.top = -100 * note - up, .bottom = -100 * note + down}};
    };
    QTest::addColumn<ChordSigns>("signs");
    QTest::addColumn<QList<int>>("columns"); // -1: no sign
    QTest::newRow("none") << ChordSigns{} << QList<int>{-1, -1, -1, -1};
    QTest::newRow("one") << ChordSigns{std::nullopt, sign(1, 70, 70)} << QList<int>{-1, 0, -1, -1};
    QTest::newRow("a seventh apart")
        << ChordSigns{sign(0, 70, 70), {}, {}, sign(3, 70, 70)} << QList<int>{0, -1, -1, 0};
    QTest::newRow("a third apart, highest nearest")
        << ChordSigns{sign(0, 70, 70), sign(1, 70, 70)} << QList<int>{1, 0, -1, -1};
    QTest::newRow("four sharps: top, bottom, then inwards")
        << ChordSigns{sign(0, 70, 70), sign(1, 70, 70), sign(2, 70, 70), sign(3, 70, 70)}
        << QList<int>{0, 2, 1, 0};
    QTest::newRow("three of four")
        << ChordSigns{sign(0, 70, 70), {}, sign(2, 70, 70), sign(3, 70, 70)}
        << QList<int>{0, -1, 1, 0};
    QTest::newRow("tall flats a fifth apart")
        << ChordSigns{sign(0, 170, 50), {}, sign(2, 170, 50)} << QList<int>{1, -1, 0, -1};
}

void SpellingTest::signColumns() {
    QFETCH(ChordSigns, signs);
    QFETCH(QList<int>, columns);
    QList<int> placed;
    for (const std::optional<int>& column : placeSigns(signs)) {
        placed << column.value_or(-1);
    }
    QCOMPARE(placed, columns);
}

void SpellingTest::packedSignColumns_data() {
    // Notes by their height above the lowest, a third being 100 units, as above; a flat
    // reaches a little over a third.
    const auto sign = [](int height, int up, int down, int width) {
        return std::optional<SignReach>{
            {.top = -height - up, .bottom = -height + down, .width = width}};
    };
    const auto flat = [&](int height) { return sign(height, 72, 30, 135); };
    const auto doubleFlat = [&](int height) { return sign(height, 72, 30, 230); };
    QTest::addColumn<ChordSigns>("signs");
    QTest::addColumn<QList<int>>("engravers");
    QTest::addColumn<QList<int>>("packed");
    QTest::newRow("already narrowest")
        << ChordSigns{sign(0, 70, 70, 150), {}, {}, sign(300, 70, 70, 150)}
        << QList<int>{0, -1, -1, 0} << QList<int>{0, -1, -1, 0};
    QTest::newRow("four sharps in two columns, not three")
        << ChordSigns{sign(0, 70, 70, 150), sign(100, 70, 70, 150), sign(200, 70, 70, 150),
                      sign(300, 70, 70, 150)}
        << QList<int>{0, 2, 1, 0} << QList<int>{1, 0, 1, 0};
    QTest::newRow("a diminished seventh's flats with a second at the top")
        << ChordSigns{flat(0), doubleFlat(100), doubleFlat(200), flat(250)}
        << QList<int>{0, 2, 1, 0} << QList<int>{1, 0, 1, 0};
}

void SpellingTest::packedSignColumns() {
    QFETCH(ChordSigns, signs);
    QFETCH(QList<int>, engravers);
    QFETCH(QList<int>, packed);
    const auto listed = [](const SignColumns& columns) {
        QList<int> list;
        for (const std::optional<int>& column : columns) {
            list << column.value_or(-1);
        }
        return list;
    };
    QCOMPARE(listed(placeSigns(signs)), engravers);
    QCOMPARE(listed(packSigns(signs)), packed);
}

void SpellingTest::namesGoUpToDoubleAccidentals() {
    QCOMPARE(qs(noteName({Letter::F, 2})), "F##");
    QCOMPARE(qs(noteName({Letter::B, -2})), "Bbb");
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)noteName({Letter::C, 3}));
}

QTEST_APPLESS_MAIN(SpellingTest)
#include "tst_spelling.moc"
