// The chord engine: names, notes and marks of every chord the window can build.

#include "Descriptions.h"
#include "FormDriver.h"

#include <QMap>
#include <QTest>
#include <bit>

using namespace tonalith;
using namespace tonalith::test;

namespace {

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
    void handlersAreIdempotent_data();
    void handlersAreIdempotent();
    void onlyExactNoteNamesAreDrawn_data();
    void onlyExactNoteNamesAreDrawn();
    void indexArithmeticIsChecked();
    void marksInWords_data();
    void marksInWords();
};

void ChordsTest::startsEmpty() {
    const MainForm form = loadedForm();
    QCOMPARE(form.chord.ThirdInterval, 4);
    QCOMPARE(form.chord.RootIndex, 0);
    QVERIFY(form.chord.RootName.empty());
    QVERIFY(form.controls.Label1.empty() && form.controls.Label2.empty());
    QVERIFY(form.controls.Label5.empty() && form.controls.Label6.empty());
    QVERIFY(!form.controls.Frame2Visible);
    QCOMPARE(form.controls.sevenths, SeventhOption::None);
    QVERIFY(visibleMarks(form).isEmpty());
}

// All 72 chords, chosen in the order a pupil might: options first, then the root, so the
// seventh comes from the root click's refresh.
void ChordsTest::everyChord_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<int>("seventh");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("notes");

    const char* suffixes[] = {"", "7", "Maj7"};
    for (int root = 0; root < 12; ++root) {
        const Triad& c = kChords[root];
        for (bool minor : {false, true}) {
            for (int seventh = 0; seventh < 3; ++seventh) {
                const QString name = QString(c.root) + (minor ? "m" : "") + suffixes[seventh];
                const char* sevenths[] = {"", c.seventh, c.majorSeventh};
                const QStringList notes = {c.root, minor ? c.minorThird : c.majorThird, c.fifth,
                                           sevenths[seventh]};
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

    MainForm form = loadedForm();
    setMinor(form, minor);
    if (seventh > 0) {
        setSevenths(form, true);
        selectSeventh(form, seventh == 1 ? SeventhOption::Seventh : SeventhOption::Maj7);
    }
    form.Root_Click(static_cast<Root>(root));

    QCOMPARE(qs(form.controls.Label2), name);
    QCOMPARE(qs(form.controls.Label1), notes.join("   "));
    QCOMPARE(visibleMarks(form), drawn(notes));
    QCOMPARE(qs(form.chord.ThirdName), notes[1]);
    QCOMPARE(qs(form.chord.FifthName), notes[2]);
    QCOMPARE(qs(form.chord.SeventhText), notes[3]);
}

// A major seventh one semitone below the root shares the root's head: three heads, four
// keys, and the shared head carries whichever sign the two notes have.
void ChordsTest::sharedHeads_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("G#Maj7") << int(Root::GAb)
                            << QStringList{"Gsharpnote", "Cnote",  "DsharpNote", "GNote", "GStaff",
                                           "GS",         "CStaff", "Dstaff",     "DS"};
    QTest::newRow("BMaj7") << int(Root::B)
                           << QStringList{"BNote",  "DsharpNote", "FsharpNote", "AsharpNote",
                                          "BStaff", "BF",         "Dstaff",     "DS",
                                          "FStaff", "FS"};
}

void ChordsTest::sharedHeads() {
    QFETCH(int, root);
    QFETCH(QStringList, marks);
    MainForm form = loadedForm();
    setSevenths(form, true);
    selectSeventh(form, SeventhOption::Maj7);
    form.Root_Click(static_cast<Root>(root));
    marks.sort();
    QCOMPARE(visibleMarks(form), marks);
}

void ChordsTest::noRootChosenYet() {
    MainForm form = loadedForm();
    setMinor(form, true);
    QCOMPARE(qs(form.controls.Label1), spaced(" C E "));
    QCOMPARE(qs(form.controls.Label2), "m");
    setMinor(form, false);
    QCOMPARE(qs(form.controls.Label1), spaced(" C# E "));
    QCOMPARE(qs(form.controls.Label2), "");

    setSevenths(form, true);
    QCOMPARE(qs(form.controls.Label2), "7");
    QCOMPARE(qs(form.controls.Label1), spaced(" C# E G"));
    QCOMPARE(visibleMarks(form), drawn({"C#", "E", "G"}));
    selectSeventh(form, SeventhOption::Maj7);
    QCOMPARE(qs(form.controls.Label2), "Maj7");
    QCOMPARE(qs(form.controls.Label1), spaced(" C# E G#"));
}

void ChordsTest::enablingSeventhsStartsWith7th() {
    MainForm form = loadedForm();
    form.Root_Click(Root::C);
    setSevenths(form, true);
    selectSeventh(form, SeventhOption::Maj7);
    QCOMPARE(qs(form.controls.Label2), "CMaj7");
    setSevenths(form, false);
    setSevenths(form, true);
    QVERIFY(form.controls.Frame2Visible);
    QCOMPARE(form.controls.sevenths, SeventhOption::Seventh);
    QCOMPARE(qs(form.controls.Label2), "C7");
    QCOMPARE(qs(form.controls.Label1), spaced("C E G Bb"));
}

void ChordsTest::disablingSeventhsDropsTheSeventh() {
    MainForm form = loadedForm();
    setSevenths(form, true);
    selectSeventh(form, SeventhOption::Maj7);
    form.Root_Click(Root::GAb);
    setSevenths(form, false);
    QVERIFY(!form.controls.Frame2Visible);
    QCOMPARE(qs(form.controls.Label2), "G#");
    QCOMPARE(qs(form.controls.Label1), spaced("G# C Eb "));
    QCOMPARE(visibleMarks(form), drawn({"G#", "C", "Eb"}));
    QCOMPARE(form.controls.sevenths, SeventhOption::Maj7); // kept for next time
}

void ChordsTest::switchingSeventhReplacesItsMarks() {
    MainForm form = loadedForm();
    form.Root_Click(Root::A);
    setSevenths(form, true);
    QVERIFY(form.controls.marks.isVisible(Mark::GNote));
    selectSeventh(form, SeventhOption::Maj7);
    QCOMPARE(qs(form.controls.Label2), "AMaj7");
    QVERIFY(!form.controls.marks.isVisible(Mark::GNote));
    QVERIFY(form.controls.marks.isVisible(Mark::Gsharpnote));
    QVERIFY(form.controls.marks.isVisible(Mark::GS));
    QVERIFY(form.controls.marks.isVisible(Mark::GStaff));
}

void ChordsTest::minorKeepsTheChosenSeventh() {
    MainForm form = loadedForm();
    form.Root_Click(Root::C);
    setSevenths(form, true);
    setMinor(form, true);
    QCOMPARE(qs(form.controls.Label2), "Cm7");
    QCOMPARE(qs(form.controls.Label1), spaced("C Eb G Bb"));
    QCOMPARE(visibleMarks(form), drawn({"C", "Eb", "G", "Bb"}));
}

void ChordsTest::handlersAreIdempotent_data() {
    QTest::addColumn<int>("handler");
    QTest::newRow("root") << 0;
    QTest::newRow("Minor") << 1;
    QTest::newRow("Seventh") << 2;
    QTest::newRow("Maj7") << 3;
    QTest::newRow("Enable7") << 4;
}

void ChordsTest::handlersAreIdempotent() {
    QFETCH(int, handler);
    MainForm form = loadedForm();
    chooseFromKey(form, 3);
    chooseToKey(form, 5);
    form.controls.Enable7 = true;
    form.controls.Minor = true;
    form.controls.Frame2Visible = true;
    form.controls.sevenths = handler == 3 ? SeventhOption::Maj7 : SeventhOption::Seventh;
    const auto run = [&] {
        switch (handler) {
        case 0:
            form.Root_Click(Root::E);
            break;
        case 1:
            form.Minor_Click();
            break;
        case 2:
            form.Seventh_Click();
            break;
        case 3:
            form.Maj7_Click();
            break;
        default:
            form.Enable7_Click();
            break;
        }
    };
    run();
    const FormControls once = form.controls;
    const ChordState chordOnce = form.chord;
    run();
    QCOMPARE(qs(form.controls.Label1), qs(once.Label1));
    QCOMPARE(qs(form.controls.Label2), qs(once.Label2));
    QCOMPARE(qs(form.controls.Label5), qs(once.Label5));
    QCOMPARE(qs(form.controls.Label6), qs(once.Label6));
    QCOMPARE(form.controls.marks.bits(), once.marks.bits());
    QCOMPARE(form.chord.RootIndex, chordOnce.RootIndex);
    QVERIFY(!form.controls.Label5.empty());
}

void ChordsTest::onlyExactNoteNamesAreDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shown");
    QTest::newRow("natural") << "D" << 2;
    QTest::newRow("sharp") << "F#" << 3;
    QTest::newRow("flat") << "Bb" << 3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("Ab is not a table name") << "Ab" << 0;
    QTest::newRow("A# is not a table name") << "A#" << 0;
    QTest::newRow("lower case") << "c#" << 0;
    QTest::newRow("blank") << " C" << 0;
}

void ChordsTest::onlyExactNoteNamesAreDrawn() {
    QFETCH(QString, name);
    QFETCH(int, shown);
    NotationMarks marks;
    const QByteArray utf8 = name.toUtf8();
    marks.showNote(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    QCOMPARE(std::popcount(marks.bits()), shown);
}

void ChordsTest::indexArithmeticIsChecked() {
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, kChromaticTable.at(121));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, kChromaticTable.at(-1));
    QCOMPARE(qs(kChromaticTable.at(120)), "A");
    QCOMPARE(qs(kChromaticTable.at(119)), "G#");
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, add16(32767, 1));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, sub16(-32768, 1));

    // A chord built from a state outside the tables fails loudly, never reads past them.
    MainForm form = loadedForm();
    form.chord.RootIndex = 115;
    form.controls.Minor = true;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, form.Minor_Click());
}

void ChordsTest::marksInWords_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("seventh");
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<QString>("staff");
    QTest::newRow("C") << int(Root::C) << 0 << "C, E, G marked"
                       << "E, G, C";
    QTest::newRow("Eb") << int(Root::DEb) << 0 << "E flat, G, B flat marked"
                        << "D sharp, G, B flat";
    QTest::newRow("G#Maj7 shares a head") << int(Root::GAb) << 2 << "C, E flat, G, G sharp marked"
                                          << "D sharp, G sharp, C";
}

// What a screen reader says for the keyboard and the staff.
void ChordsTest::marksInWords() {
    QFETCH(int, root);
    QFETCH(int, seventh);
    QFETCH(QString, keyboard);
    QFETCH(QString, staff);
    MainForm form = loadedForm();
    QCOMPARE(qs(describeKeyboard(form.controls.marks)), "no keys marked");
    QCOMPARE(qs(describeStaff(form.controls.marks)), "no notes");
    if (seventh > 0) {
        setSevenths(form, true);
        selectSeventh(form, seventh == 1 ? SeventhOption::Seventh : SeventhOption::Maj7);
    }
    form.Root_Click(static_cast<Root>(root));
    QCOMPARE(qs(describeKeyboard(form.controls.marks)), keyboard);
    QCOMPARE(qs(describeStaff(form.controls.marks)), staff);
}

QTEST_APPLESS_MAIN(ChordsTest)
#include "tst_chords.moc"
