// The transposition panel: key lists, distances, transposed names and the width toggle.

#include "FormDriver.h"
#include "TransposedChord.h"

#include <QTest>

using namespace tonalith;
using namespace tonalith::test;

namespace {
constexpr std::int16_t kA = 0, kC = 3, kD = 5, kG = 10;

MainForm formWithRoot(Root root) {
    MainForm form = loadedForm();
    form.Root_Click(root);
    return form;
}
} // namespace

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
    void listsFillOnceAndKeepTheirSelection();
    void command1TogglesTheWidth();
    void namingErrorsEndQuietly_data();
    void namingErrorsEndQuietly();
    void tablesHaveTheirBounds();
};

void TransposeTest::cMajorToEveryKey_data() {
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    const char* rows[12][2] = {{"A", "A C# E"},    {"Bb", "Bb D F"},  {"B", "B Eb F#"},
                               {"", ""},           {"C#", "C# F G#"}, {"D", "D F# A"},
                               {"Eb", "Eb G Bb"},  {"E", "E G# B"},   {"F", "F A C"},
                               {"F#", "F# Bb C#"}, {"G", "G B D"},    {"Ab", "Ab C Eb"}};
    for (int to = 0; to < 12; ++to) {
        const QString notes = rows[to][1][0] ? spaced(QString(rows[to][1]) + ' ') : QString();
        QTest::addRow("to %s", qPrintable(qs(kKeyEntries[to]))) << to << rows[to][0] << notes;
    }
}

void TransposeTest::cMajorToEveryKey() {
    QFETCH(int, to);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    MainForm form = formWithRoot(Root::C);
    chooseFromKey(form, kC);
    chooseToKey(form, static_cast<std::int16_t>(to));
    QCOMPARE(qs(form.controls.Label5), name);
    QCOMPARE(qs(form.controls.Label6), notes);
    QCOMPARE(form.chord.RootIndex, 3);
    QCOMPARE(qs(form.controls.Label2), "C"); // the chord on display is untouched
}

void TransposeTest::distances_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shiftUp");
    QTest::addColumn<int>("shiftDown");
    QTest::newRow("C to D") << 3 << 5 << "D" << 2 << 0;
    QTest::newRow("D to C") << 5 << 3 << "Bb" << 0 << 2;
    QTest::newRow("C to G#/Ab") << 3 << 11 << "Ab" << 8 << 0;
    QTest::newRow("G to C") << 10 << 3 << "F" << 0 << 7;
    QTest::newRow("G#/Ab to A") << 11 << 0 << "C#" << 0 << 11;
}

void TransposeTest::distances() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, name);
    QFETCH(int, shiftUp);
    QFETCH(int, shiftDown);
    MainForm form = formWithRoot(Root::C);
    chooseFromKey(form, static_cast<std::int16_t>(from));
    chooseToKey(form, static_cast<std::int16_t>(to));
    QCOMPARE(qs(form.controls.Label5), name);
    QCOMPARE(form.chord.ShiftUp, shiftUp);
    QCOMPARE(form.chord.ShiftDown, shiftDown);
    QCOMPARE(form.chord.RootIndex, 3);
}

void TransposeTest::seventhChords_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<bool>("major7");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::newRow("C7 to D") << int(Root::C) << false << false << 3 << 5 << "D7"
                             << "D F# A C";
    QTest::newRow("CMaj7 to D") << int(Root::C) << false << true << 3 << 5 << "DMaj7"
                                << "D F# A C#";
    QTest::newRow("Gm7 from D to C") << int(Root::G) << true << false << 5 << 3 << "Fm7"
                                     << "F G# C Eb";
    QTest::newRow("G#Maj7 up 10, root index 21")
        << int(Root::GAb) << false << true << 1 << 11 << "F#Maj7"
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
    MainForm form = loadedForm();
    setMinor(form, minor);
    setSevenths(form, true);
    if (major7) {
        selectSeventh(form, SeventhOption::Maj7);
    }
    form.Root_Click(static_cast<Root>(root));
    chooseFromKey(form, static_cast<std::int16_t>(from));
    chooseToKey(form, static_cast<std::int16_t>(to));
    QCOMPARE(qs(form.controls.Label5), name);
    QCOMPARE(qs(form.controls.Label6), spaced(notes));
}

// Every chord-changing handler empties the panel and its rebuild fills it again.
void TransposeTest::chordChangesRenewThePanel() {
    MainForm form = formWithRoot(Root::C);
    setSevenths(form, true);
    chooseFromKey(form, kC);
    chooseToKey(form, kD);
    QCOMPARE(qs(form.controls.Label5), "D7");

    setMinor(form, true);
    QCOMPARE(qs(form.controls.Label2), "Cm7");
    QCOMPARE(qs(form.controls.Label1), spaced("C Eb G Bb"));
    QCOMPARE(qs(form.controls.Label5), "Dm7");
    QCOMPARE(qs(form.controls.Label6), spaced("D F A C"));

    form.Root_Click(Root::G);
    QCOMPARE(qs(form.controls.Label2), "Gm7");
    QCOMPARE(qs(form.controls.Label5), "Am7");
    QCOMPARE(qs(form.controls.Label6), spaced("A C E G"));
    QCOMPARE(form.chord.RootIndex, 10);
}

void TransposeTest::seventhOnlyWhileEnabled() {
    MainForm form = formWithRoot(Root::C);
    setSevenths(form, true);
    selectSeventh(form, SeventhOption::Maj7);
    chooseFromKey(form, kC);
    chooseToKey(form, kD);
    setSevenths(form, false);
    QCOMPARE(qs(form.controls.Label5), "D");
    QCOMPARE(qs(form.controls.Label6), spaced("D F# A "));
}

void TransposeTest::oneKeyAloneChangesNothing() {
    MainForm form = loadedForm();
    chooseToKey(form, kD);
    QVERIFY(form.controls.Label5.empty() && form.controls.Label6.empty());
    form.Root_Click(Root::C);
    QVERIFY(form.controls.Label5.empty() && form.controls.Label6.empty());

    // Before any root is chosen the index is A's: C to D names B.
    MainForm fresh = loadedForm();
    chooseFromKey(fresh, kC);
    chooseToKey(fresh, kD);
    QCOMPARE(qs(fresh.controls.Label5), "B");
    QCOMPARE(qs(fresh.controls.Label6), spaced("B Eb F# "));
}

void TransposeTest::equalKeysChangeNothing() {
    MainForm form = loadedForm();
    chooseFromKey(form, kC);
    chooseToKey(form, kC);
    form.Root_Click(Root::C);
    QVERIFY(form.controls.Label5.empty() && form.controls.Label6.empty());

    chooseToKey(form, kD);
    QCOMPARE(qs(form.controls.Label5), "D");
    chooseToKey(form, kC);
    QCOMPARE(qs(form.controls.Label5), "D");
    QCOMPARE(qs(form.controls.Label6), spaced("D F# A "));
    QCOMPARE(form.chord.ShiftUp, 2);
}

void TransposeTest::listsFillOnceAndKeepTheirSelection() {
    KeyList list;
    QCOMPARE(list.count(), 0);
    list.select(kG);
    QVERIFY(!list.showsKey()); // nothing to pick from yet
    for (int drop = 0; drop < 3; ++drop) {
        list.dropDown();
        QCOMPARE(list.count(), 12);
        if (drop == 0) {
            list.select(kG);
        }
        QCOMPARE(qs(list.text()), "G");
    }
    QCOMPARE(qs(list.entry(kA)), "A");
    QCOMPARE(qs(list.entry(11)), "G#/Ab");
}

void TransposeTest::command1TogglesTheWidth() {
    MainForm form = loadedForm();
    QCOMPARE(qs(form.controls.panel.command1Caption()), "&Enable Transpose >>");
    QCOMPARE(form.controls.panel.width(), kStartupWidth);
    form.Command1_Click();
    QCOMPARE(qs(form.controls.panel.command1Caption()), "&Hide Transpose <<");
    QCOMPARE(form.controls.panel.width(), (WindowWidth{12500, true}));
    form.Command1_Click();
    QCOMPARE(qs(form.controls.panel.command1Caption()), "&Enable Transpose >>");
    QCOMPARE(form.controls.panel.width(), (WindowWidth{7530, false}));
    form.Command1_Click();
    QCOMPARE(form.controls.panel.width(), kWidenedWidth);
}

// A state outside the tables makes the naming end quietly: the panel keeps what it had
// and the handler still puts the root index back.
void TransposeTest::namingErrorsEndQuietly_data() {
    QTest::addColumn<int>("rootIndex");
    QTest::addColumn<int>("thirdInterval");
    QTest::addColumn<int>("to");
    QTest::newRow("root just past its table") << 45 << 4 << 8;
    QTest::newRow("far past every table") << 80 << 4 << 6;
    QTest::newRow("third overflows 16 bits") << 0 << 32767 << 4;
}

void TransposeTest::namingErrorsEndQuietly() {
    QFETCH(int, rootIndex);
    QFETCH(int, thirdInterval);
    QFETCH(int, to);
    MainForm form = formWithRoot(Root::C);
    setSevenths(form, true);
    chooseFromKey(form, kC);
    chooseToKey(form, kD);
    QCOMPARE(qs(form.controls.Label5), "D7");

    form.chord.RootIndex = static_cast<std::int16_t>(rootIndex);
    form.chord.ThirdInterval = static_cast<std::int16_t>(thirdInterval);
    chooseToKey(form, static_cast<std::int16_t>(to));
    QCOMPARE(qs(form.controls.Label5), "D7");
    QCOMPARE(qs(form.controls.Label6), spaced("D F# A C"));
    QCOMPARE(form.chord.RootIndex, rootIndex);
}

void TransposeTest::tablesHaveTheirBounds() {
    QCOMPARE(kTransposedRootTable.size(), 48);
    QCOMPARE(qs(kTransposedRootTable.at(11)), "Ab");
    QCOMPARE(qs(kTransposedRootTable.at(47)), "Ab");
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, kTransposedRootTable.at(48));
    QCOMPARE(kTransposedNoteTable.size(), 97);
    QCOMPARE(qs(kTransposedNoteTable.at(11)), "G#");
    QCOMPARE(qs(kTransposedNoteTable.at(96)), "A");
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, kTransposedNoteTable.at(97));

    // The highest index the panel can reach still names a chord.
    std::string notes, name;
    BuildTransposedChord({85, 4, false, true, SeventhOption::Maj7}, {notes, name});
    QVERIFY(name.empty()); // 85 is past the root table
    BuildTransposedChord({22, 4, false, true, SeventhOption::Maj7}, {notes, name});
    QCOMPARE(qs(name), "GMaj7");
    QCOMPARE(qs(notes), spaced("G B D F#"));
}

QTEST_APPLESS_MAIN(TransposeTest)
#include "tst_transpose.moc"
