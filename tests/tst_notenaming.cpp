// Note names in the three traditions: the twelve pitches as the fixed names and as a theory
// book spells the roots, the German special cases, and every written note found again from
// its name.

#include "chords/ChordExplorer.h"
#include "notation/NoteNamer.h"

#include <QTest>
#include <set>

// Compares the names and spellings that the notation functions and ChordExplorer produce with
// tables written out by hand and with names rebuilt from letter and accidental. The table-driven
// tests get their rows from a matching _data slot, and the two metatype declarations let
// SpelledNote and NoteNaming travel through such rows. The other tests loop over letters,
// alterations or pitches themselves. The last test drives an explorer through a whole selection
// and reads the captions it then displays.
Q_DECLARE_METATYPE(tonalith::SpelledNote)
Q_DECLARE_METATYPE(tonalith::NoteNaming)

using namespace tonalith;

namespace {

// Turns the UTF-8 name into a QString so it can be compared with the tables' strings. The
// arguments stand in the opposite order to noteName's.
QString name(NoteNaming naming, SpelledNote note) {
    return QString::fromUtf8(noteName(note, naming));
}

} // namespace

class NoteNamingTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
    // first to fill its table, so the two names must stay in step.
    void twelvePitches_data();
    void twelvePitches();
    void germanSpecialCases_data();
    void germanSpecialCases();
    void everyNoteHasANameOfItsOwn();
    void printedNamesTakeTheSigns();
    void keysTransposedRootsAndSymbols();
    void explorerNamesInTheChosenTradition_data();
    void explorerNamesInTheChosenTradition();
};

// semitones above A; the fixed name, then the root spelled under a major and under a minor
// third; each as English / German / fixed do.
void NoteNamingTest::twelvePitches_data() {
    QTest::addColumn<int>("semitones");
    QTest::addColumn<QStringList>("fixed");
    QTest::addColumn<QStringList>("underMajorThird");
    QTest::addColumn<QStringList>("underMinorThird");
    // Streams the values in the order the columns were added. QFETCH later looks them up by column
    // name and type, so a change to a column has to be made in the test as well.
    const auto row = [](const char* label, int semitones, const QStringList& fixed,
                        const QStringList& major, const QStringList& minor) {
        QTest::newRow(label) << semitones << fixed << major << minor;
    };
    // The label is data too: twelvePitches compares it with keyName, so rewording a row's label
    // breaks the test.
    row("A", 0, {"A", "A", "La"}, {"A", "A", "La"}, {"A", "A", "La"});
    row("A#/Bb", 1, {"Bb", "B", "Sib"}, {"Bb", "B", "Sib"}, {"Bb", "B", "Sib"});
    row("B", 2, {"B", "H", "Si"}, {"B", "H", "Si"}, {"B", "H", "Si"});
    row("C", 3, {"C", "C", "Do"}, {"C", "C", "Do"}, {"C", "C", "Do"});
    // The two root spellings part here. Db puts its major third on F where C# would need E#, while
    // C# puts its minor third on E where Db would need Fb. The G#/Ab row splits the same way, with
    // C against B# and B against Cb.
    row("C#/Db", 4, {"C#", "Cis", "Do#"}, {"Db", "Des", "Reb"}, {"C#", "Cis", "Do#"});
    row("D", 5, {"D", "D", "Re"}, {"D", "D", "Re"}, {"D", "D", "Re"});
    row("D#/Eb", 6, {"Eb", "Es", "Mib"}, {"Eb", "Es", "Mib"}, {"Eb", "Es", "Mib"});
    row("E", 7, {"E", "E", "Mi"}, {"E", "E", "Mi"}, {"E", "E", "Mi"});
    row("F", 8, {"F", "F", "Fa"}, {"F", "F", "Fa"}, {"F", "F", "Fa"});
    row("F#/Gb", 9, {"F#", "Fis", "Fa#"}, {"F#", "Fis", "Fa#"}, {"F#", "Fis", "Fa#"});
    row("G", 10, {"G", "G", "Sol"}, {"G", "G", "Sol"}, {"G", "G", "Sol"});
    row("G#/Ab", 11, {"G#", "Gis", "Sol#"}, {"Ab", "As", "Lab"}, {"G#", "Gis", "Sol#"});
}

void NoteNamingTest::twelvePitches() {
    QFETCH(int, semitones);
    QFETCH(QStringList, fixed);
    QFETCH(QStringList, underMajorThird);
    QFETCH(QStringList, underMinorThird);
    // Counted from A, so 0 is A and 3 is C, unlike semitonesAboveC.
    const PitchClass root = keyAt(semitones);
    const SpelledNote major = theoryRootSpelling(root, RootSpelling::AsMajor);
    const SpelledNote minor = theoryRootSpelling(root, RootSpelling::AsMinor);
    // The order must match the order inside each QStringList, since one index picks both the
    // tradition and the expected name.
    const std::array namings = {NoteNaming::English, NoteNaming::German, NoteNaming::FixedDo};
    for (std::size_t i = 0; i < namings.size(); ++i) {
        const auto at = static_cast<qsizetype>(i);
        QCOMPARE(QString::fromUtf8(cycleName(root, namings.at(i))), fixed.at(at));
        QCOMPARE(name(namings.at(i), major), underMajorThird.at(at));
        QCOMPARE(name(namings.at(i), minor), underMinorThird.at(at));
    }
    QCOMPARE(QString::fromStdString(keyName(root)), QTest::currentDataTag());
    // The names alone would not show a spelling that sits on another pitch, so each spelling is
    // also taken back to its pitch class and compared with the root.
    QCOMPARE(fixedCycleSpelling(root).pitchClass(), root);
    QCOMPARE(major.pitchClass(), root);
    QCOMPARE(minor.pitchClass(), root);
}

void NoteNamingTest::germanSpecialCases_data() {
    QTest::addColumn<SpelledNote>("note");
    QTest::addColumn<QString>("german");
    using enum Letter;
    QTest::newRow("B") << SpelledNote{B, 0} << "H";
    // The same letter B means B natural in English and B flat in German, which is why the row
    // above has to be H.
    QTest::newRow("Bb") << SpelledNote{B, -1} << "B";
    // The double flat goes back to the H stem and does not build on the single flat's B.
    QTest::newRow("Bbb") << SpelledNote{B, -2} << "Heses";
    QTest::newRow("B#") << SpelledNote{B, 1} << "His";
    QTest::newRow("B##") << SpelledNote{B, 2} << "Hisis";
    // A and E take a bare s for one flat, As and Es, where D, G and C take es. Two flats on A give
    // Asas, but on E they give Eses.
    QTest::newRow("Ab") << SpelledNote{A, -1} << "As";
    QTest::newRow("Abb") << SpelledNote{A, -2} << "Asas";
    QTest::newRow("Eb") << SpelledNote{E, -1} << "Es";
    QTest::newRow("Ebb") << SpelledNote{E, -2} << "Eses";
    QTest::newRow("Db") << SpelledNote{D, -1} << "Des";
    QTest::newRow("Gb") << SpelledNote{G, -1} << "Ges";
    QTest::newRow("Cb") << SpelledNote{C, -1} << "Ces";
    QTest::newRow("E#") << SpelledNote{E, 1} << "Eis";
    QTest::newRow("F##") << SpelledNote{F, 2} << "Fisis";
}

void NoteNamingTest::germanSpecialCases() {
    QFETCH(SpelledNote, note);
    QFETCH(QString, german);
    QCOMPARE(name(NoteNaming::German, note), german);
}

// Within each tradition, no two written notes share a name, and English writes the
// letter and its accidentals.
void NoteNamingTest::everyNoteHasANameOfItsOwn() {
    for (const NoteNaming naming : {NoteNaming::English, NoteNaming::German, NoteNaming::FixedDo}) {
        // A fresh set for each tradition, as B is rightly a name in both English and German. It
        // holds views and not copies, so it relies on the text behind noteName outliving the call.
        std::set<std::string_view> names;
        for (int letter = 0; letter < kLetterCount; ++letter) {
            for (int alteration = -kMaxAlteration; alteration <= kMaxAlteration; ++alteration) {
                const SpelledNote note{static_cast<Letter>(letter),
                                       static_cast<std::int8_t>(alteration)};
                const std::string_view written = noteName(note, naming);
                // insert reports false in second when the name is already there, which is how a
                // duplicate fails the test.
                QVERIFY(names.insert(written).second);
                if (naming == NoteNaming::English) {
                    // Repeats the sign once per semitone: -2 gives bb, 1 gives # and 0 an empty
                    // string.
                    const QString accidentals(std::abs(alteration), alteration < 0 ? 'b' : '#');
                    // Indexing the literal needs the Letter values to run from C at 0 to B at 6.
                    QCOMPARE(name(naming, note), QString("CDEFGAB"[letter]) + accidentals);
                }
            }
        }
    }
    // Three sharps lie one past the largest alteration, and must throw instead of reading beyond
    // the names.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             (void)noteName(SpelledNote{Letter::C, 3}, NoteNaming::German));
}

// Printed, each typed accidental becomes its sign: the same letters or syllable, then ♭ ♯
// 𝄫 𝄪; German spells its accidentals out either way.
void NoteNamingTest::printedNamesTakeTheSigns() {
    // Ordered from double flat to double sharp, so alteration + kMaxAlteration is the index: -2
    // reads entry 0, 0 the empty entry 2, and 2 entry 4. The entries are strings because a double
    // sign lies outside the 16-bit range and fills two QChars.
    const std::array<QString, 2 * kMaxAlteration + 1> signs = {
        QStringLiteral("\U0001D12B"), QStringLiteral("\u266D"), QString(), QStringLiteral("\u266F"),
        QStringLiteral("\U0001D12A")};
    for (const NoteNaming naming : {NoteNaming::English, NoteNaming::German, NoteNaming::FixedDo}) {
        for (int letter = 0; letter < kLetterCount; ++letter) {
            for (int alteration = -kMaxAlteration; alteration <= kMaxAlteration; ++alteration) {
                const SpelledNote note{static_cast<Letter>(letter),
                                       static_cast<std::int8_t>(alteration)};
                const QString printed =
                    QString::fromUtf8(noteName(note, naming, Lettering::Printed));
                const QString natural = name(naming, {note.letter, 0});
                const int fromDoubleFlat = alteration + kMaxAlteration;
                const QString expected =
                    naming == NoteNaming::German
                        ? name(naming, note)
                        : natural + signs.at(static_cast<std::size_t>(fromDoubleFlat));
                QCOMPARE(printed, expected);
            }
        }
    }
    // The loop builds its expectation from noteName's own natural names, so this one is checked
    // against a literal.
    QCOMPARE(QString::fromUtf8(noteName(flat(Letter::E), NoteNaming::FixedDo, Lettering::Printed)),
             QStringLiteral("Mi\u266D"));
}

// A key is named by both its names, sharp first, in each tradition; a transposed root on
// G#/Ab is "Ab"; a chord's symbol is its root's name and its kind's suffix.
void NoteNamingTest::keysTransposedRootsAndSymbols() {
    // The pitch class drops the spelling, so starting from C sharp still yields both names.
    QCOMPARE(keyName(sharp(Letter::C).pitchClass(), NoteNaming::German), "Cis/Des");
    QCOMPARE(keyName(flat(Letter::B).pitchClass(), NoteNaming::German), "Ais/B");
    QCOMPARE(keyName(flat(Letter::E).pitchClass(), NoteNaming::FixedDo), "Re#/Mib");
    QCOMPARE(keyName(natural(Letter::B).pitchClass(), NoteNaming::German), "H");
    for (int key = 0; key < 12; ++key) {
        const PitchClass note(key);
        // Only A flat departs from the fixed names, which have G# on that pitch; the other eleven
        // pitches must agree with them.
        const SpelledNote expected =
            note == flat(Letter::A).pitchClass() ? flat(Letter::A) : fixedCycleSpelling(note);
        QCOMPARE(transposedRootSpelling(note), expected);
    }
    // The root comes in as a finished name, so the caller settles the tradition. An empty root
    // leaves the bare suffix, as the next check shows.
    QCOMPARE(chordSymbol("Es", ChordKind::MinorSeventh), "Esm7");
    QCOMPARE(chordSymbol("", ChordKind::MajorSeventh), "Maj7");
}

// C#7 moved from A to B, in the fixed names and as a theory book spells it: the chord and
// the transposed chord are named again at once when the tradition changes.
void NoteNamingTest::explorerNamesInTheChosenTradition_data() {
    QTest::addColumn<NoteNaming>("naming");
    QTest::addColumn<bool>("theory");
    QTest::addColumn<QStringList>("shown"); // name, notes, transposed name, transposed notes
    const auto row = [](const char* label, NoteNaming naming, bool theory,
                        const QStringList& shown) {
        QTest::newRow(label) << naming << theory << shown;
    };
    using enum NoteNaming;
    // Fixed names give a pitch one name whatever its role, so the third of C#7 reads F and the
    // seventh of Eb7 reads C#. With theory spelling the same pitches follow the root: Db7 has Cb
    // for its seventh and Eb7 has Db.
    row("English", English, false, {"C#7", "C#   F   G#   B", "Eb7", "Eb   G   Bb   C#"});
    row("German", German, false, {"Cis7", "Cis   F   Gis   H", "Es7", "Es   G   B   Cis"});
    row("fixed do", FixedDo, false,
        {"Do#7", "Do#   Fa   Sol#   Si", "Mib7", "Mib   Sol   Sib   Do#"});
    row("English, theory", English, true, {"Db7", "Db   F   Ab   Cb", "Eb7", "Eb   G   Bb   Db"});
    row("German, theory", German, true, {"Des7", "Des   F   As   Ces", "Es7", "Es   G   B   Des"});
    row("fixed do, theory", FixedDo, true,
        {"Reb7", "Reb   Fa   Lab   Dob", "Mib7", "Mib   Sol   Sib   Reb"});
}

void NoteNamingTest::explorerNamesInTheChosenTradition() {
    QFETCH(NoteNaming, naming);
    QFETCH(bool, theory);
    QFETCH(QStringList, shown);
    ChordExplorer explorer;
    explorer.chooseRoot(sharp(Letter::C).pitchClass());
    explorer.setSeventhsEnabled(true);
    explorer.openKeyList(KeySide::From);
    explorer.openKeyList(KeySide::To);
    // The indexes count semitones from A, so 0 to 2 moves the chord up two: C#, 4 above A, lands
    // on Eb at 6.
    explorer.pickKey(KeySide::From, 0);
    explorer.pickKey(KeySide::To, 2);
    explorer.setTheorySpelling(theory);
    // Copied before the tradition changes and after the theory setting, so the last check compares
    // names made under the same spelling.
    const std::string englishName = explorer.display().chordName;
    explorer.setNoteNaming(naming);
    const ChordDisplay& display = explorer.display();
    const auto text = [](const std::string& caption) { return QString::fromStdString(caption); };
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QStringList{text(display.chordName), text(display.chordNotes),
                          text(display.transposedName), text(display.transposedNotes)}),
             shown);
    // Going back to English must restore the first name exactly, which shows that renaming leaves
    // the chosen chord alone.
    explorer.setNoteNaming(NoteNaming::English);
    QCOMPARE(explorer.display().chordName, englishName);
}

// Runs the tests without creating an application object. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(NoteNamingTest)

#include "tst_notenaming.moc"
