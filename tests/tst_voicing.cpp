// What each chord sounds as: the voicing of every chord and transposed chord, checked
// against the captions the window shows for it.

#include "notation/Voicing.h"
#include "tests/CoreSupport.h"

#include <QTest>

using namespace tonalith;
using namespace tonalith::test;

namespace {

// The MIDI note of each root button's root, from A to G#/Ab.
constexpr int kRootNotes[12] = {69, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};

const char* const kKindNames[] = {"major", "minor", "7th", "m7th", "Maj7", "mMaj7"};

// The names the window gives these pitches, from C up; a flat is the window's own spelling.
const QStringList kNames = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};

QStringList namesOf(const ChordPitches& pitches) {
    QStringList names;
    for (int i = 0; i < pitches.count; ++i) {
        names << kNames.at(pitches.notes.at(i) % 12);
    }
    return names;
}

QStringList captionNotes(const std::string& caption) {
    return qs(caption).split(' ', Qt::SkipEmptyParts);
}

} // namespace

class VoicingTest : public QObject {
    Q_OBJECT

  private slots:
    void nothingSoundsBeforeARoot();
    void everyChord_data();
    void everyChord();
    void everyTransposition();
};

void VoicingTest::nothingSoundsBeforeARoot() {
    ChordExplorer explorer;
    explorer.setMinor(true);
    explorer.setSeventhsEnabled(true);
    QVERIFY(!explorer.chordPitches());
    QVERIFY(!explorer.transposedPitches());
}

void VoicingTest::everyChord_data() {
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("intervals");
    const QList<QList<int>> intervals = {{0, 4, 7},     {0, 3, 7},     {0, 4, 7, 10},
                                         {0, 3, 7, 10}, {0, 4, 7, 11}, {0, 3, 7, 11}};
    for (int root = 0; root < 12; ++root) {
        for (int kind = Major; kind <= MinorMajorSeventh; ++kind) {
            QTest::addRow("%s %s", qPrintable(qs(KeyList::entry(root))), kKindNames[kind])
                << root << kind << intervals[kind];
        }
    }
}

// Root position on the root button's own note, and the same notes the captions list.
void VoicingTest::everyChord() {
    QFETCH(int, root);
    QFETCH(int, kind);
    QFETCH(QList<int>, intervals);

    ChordExplorer explorer;
    buildChord(explorer, keyAt(root), kind);
    const std::optional<ChordPitches> pitches = explorer.chordPitches();
    QVERIFY(pitches);
    QCOMPARE(pitches->count, intervals.size());
    for (int i = 0; i < pitches->count; ++i) {
        QCOMPARE(pitches->notes.at(i), kRootNotes[root] + intervals[i]);
    }
    QCOMPARE(namesOf(*pitches), captionNotes(explorer.display().chordNotes));
}

// The panel's chord sounds as its captions say, its root again on its root button's note.
void VoicingTest::everyTransposition() {
    for (int root = 0; root < 12; ++root) {
        for (int kind = Major; kind <= MinorMajorSeventh; ++kind) {
            ChordExplorer explorer;
            buildChord(explorer, keyAt(root), kind);
            for (int from = 0; from < 12; ++from) {
                for (int to = 0; to < 12; ++to) {
                    chooseFromKey(explorer, from);
                    chooseToKey(explorer, to);
                    if (from == to) {
                        continue; // no move: the panel keeps naming the last one
                    }
                    const std::optional<ChordPitches> moved = explorer.transposedPitches();
                    QVERIFY(moved);
                    QCOMPARE(moved->notes.at(0), kRootNotes[(root + 12 + to - from) % 12]);
                    QCOMPARE(namesOf(*moved), captionNotes(explorer.display().transposedNotes)
                                                  .replaceInStrings("Ab", "G#"));
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(VoicingTest)
#include "tst_voicing.moc"
