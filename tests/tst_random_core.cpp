// Random event sequences on the core: after every event the window's promises still hold,
// in the fixed spelling and in that of music theory.
// Replayable from the printed seed (see RandomRun.h).

#include "notation/Captions.h"
#include "tests/CoreSupport.h"
#include "tests/RandomRun.h"

#include <QTest>
#include <functional>

using namespace tonalith;
using namespace tonalith::test;

namespace {

// One name for each semitone, counted up from A at index 0, so adding an interval in semitones to
// a root's index gives the index of the other tone.
const QStringList kNames = {"A", "Bb", "B", "C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#"};
// Differs from kNames in the last entry alone: a transposed chord's root at index 11 reads Ab,
// while a third, fifth or seventh on the same index still reads G#.
const QStringList kTransposedRoots = {"A",  "Bb", "B", "C",  "C#", "D",
                                      "Eb", "E",  "F", "F#", "G",  "Ab"};

// Wraps sums past the octave, so 13 gives Bb. The index must not be negative, since the remainder
// would be negative too; callers check the root's range or add 12 first.
QString name(int index) {
    return kNames[index % 12];
}

// One user action. Doing it a second time shows that a repeat changes nothing.
struct Event {
    // More than a label for the failure report: the test searches this text to learn whether a
    // chord has been built, so rewording an event can change what is checked.
    QString what;
    std::function<void(ChordExplorer&)> action;
    bool repeatable = true;
};

// Reads the explorer only to see which actions are possible now. The returned action captures its
// values by copy and takes its explorer as a parameter, so the same event can be applied to
// several explorers.
Event randomEvent(std::mt19937& random, const ChordExplorer& explorer) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const ChordDisplay& shown = explorer.display();
    // Draws again when the chosen control cannot be used. The root case is always possible and
    // takes 12 of the 21 numbers, so the loop soon ends.
    for (;;) {
        switch (pick(21)) {
        case 12: {
            // The opposite of the present state, so the first application is a real change; a
            // repeat sets the same value again and must alter nothing.
            const bool ticked = !explorer.chord().minor;
            return {ticked ? "tick Minor" : "untick Minor",
                    [ticked](ChordExplorer& e) { e.setMinor(ticked); }};
        }
        case 13: {
            const bool ticked = !explorer.chord().seventhsEnabled;
            return {ticked ? "tick Enable7" : "untick Enable7",
                    [ticked](ChordExplorer& e) { e.setSeventhsEnabled(ticked); }};
        }
        case 14:
        case 15: {
            if (!shown.seventhChoiceShown) {
                continue; // the user cannot click a hidden button
            }
            const bool major = random() % 2 == 1;
            const SeventhOption option =
                major ? SeventhOption::MajorSeventh : SeventhOption::MinorSeventh;
            return {major ? "Maj7" : "Seventh",
                    [option](ChordExplorer& e) { e.chooseSeventh(option); }};
        }
        case 16:
            return {"Combo1 drop down", [](ChordExplorer& e) { e.openKeyList(KeySide::From); }};
        case 17:
            return {"Combo2 drop down", [](ChordExplorer& e) { e.openKeyList(KeySide::To); }};
        case 18:
        case 19: {
            const KeySide side = pick(2) == 0 ? KeySide::From : KeySide::To;
            const KeyList& list = side == KeySide::From ? shown.fromKeys : shown.toKeys;
            if (list.count() == 0) {
                continue; // nothing to pick from yet
            }
            const int position = pick(12);
            return {QString("Combo%1 picks %2").arg(side == KeySide::From ? 1 : 2).arg(position),
                    [side, position](ChordExplorer& e) { e.pickKey(side, position); }};
        }
        case 20:
            // Not repeatable, because a second toggle undoes the first instead of confirming it.
            return {"Command1", [](ChordExplorer& e) { e.togglePanel(); }, false};
        default: {
            const int position = pick(12);
            return {"root " + name(position),
                    [position](ChordExplorer& e) { e.chooseRoot(keyAt(position)); }};
        }
        }
    }
}

// The part of a chord's name after its root: minor with a minor seventh gives "m7", major without
// sevenths gives nothing.
QString suffixes(const ChordExplorer& explorer) {
    const ChordChoice& s = explorer.chord();
    return QString(s.minor ? "m" : "") +
           (s.seventhsEnabled
                ? (explorer.display().seventh == SeventhOption::MinorSeventh ? "7" : "Maj7")
                : "");
}

// Returns what is wrong with the explorer, or nothing.
QString brokenPromise(const ChordExplorer& explorer, bool built) {
    const ChordChoice& s = explorer.chord();
    const ChordDisplay& c = explorer.display();
    const int rootIndex = positionOf(chordOf(s).root);
    const int thirdInterval = rowOf(kindOf(s)).tones.at(1).semitones;
    const std::string_view rootName =
        toneNames(spelledTonesOf(s, Spelling::FixedCycle), NoteNaming::English).front();
    // Must come before the first use of name() below, which relies on an index that is not
    // negative.
    if (rootIndex < 0 || rootIndex > 11) {
        return "root index out of 0..11";
    }
    if (thirdInterval != (s.minor ? 3 : 4)) {
        return "third does not follow Minor";
    }
    if (c.seventhChoiceShown != s.seventhsEnabled) {
        return "seventh choice shown while sevenths are off, or hidden while they are on";
    }
    // Until a chord is built, blank captions and no marks are the whole requirement, so the
    // comparisons below are skipped.
    if (!built) {
        return c.chordNotes.empty() && c.chordName.empty() && c.marks.bits() == 0
                   ? QString()
                   : "something shown before any chord was built";
    }
    const QString seventh =
        s.seventhsEnabled ? name(rootIndex + (c.seventh == SeventhOption::MinorSeventh ? 10 : 11))
                          : "";
    // For C minor with a minor seventh the root index is 3, and the indices 3, 6, 10 and 13 give
    // C, Eb, G, Bb. Without sevenths the last entry is empty but still joined, so the expected
    // text ends in three spaces.
    const QStringList notes = {qs(rootName), name(rootIndex + thirdInterval), name(rootIndex + 7),
                               seventh};
    // An empty root name passes here, but the notes and the chord name must then lack the root as
    // well.
    if (!rootName.empty() && qs(rootName) != name(rootIndex)) {
        return "root name is not the name of its index";
    }
    if (qs(c.chordNotes) != notes.join("   ")) {
        return "notes are " + qs(c.chordNotes) + ", not the chord's notes " + notes.join(' ');
    }
    if (qs(c.chordName) != qs(rootName) + suffixes(explorer)) {
        return "name is " + qs(c.chordName) + ", not the chord's name";
    }
    if (visibleMarks(explorer) != drawn(notes)) {
        return "marks " + visibleMarks(explorer).join(',') + " instead of " +
               drawn(notes).join(',');
    }
    return {};
}

QString brokenPanel(const ChordExplorer& explorer) {
    const ChordChoice& s = explorer.chord();
    const ChordDisplay& c = explorer.display();
    // Transposing needs a key in both lists; while either is missing, both transposed captions
    // must be empty.
    if (!c.fromKeys.showsKey() || !c.toKeys.showsKey()) {
        return c.transposedName.empty() && c.transposedNotes.empty() ? QString()
                                                                     : "panel filled with one key";
    }
    if (c.fromKeys.selected() == c.toKeys.selected() || c.chordNotes.empty()) {
        return {};
    }
    // The root moved by the distance between the two keys. The 12 keeps it positive: root 3, from
    // 10 to 1, gives 3 + 1 - 10 + 12 = 6, which is Eb. The smallest possible value is 0 + 0 - 11 +
    // 12 = 1.
    const int t = positionOf(chordOf(s).root) + c.toKeys.selected() - c.fromKeys.selected() + 12;
    const int seventh = s.seventhsEnabled ? (c.seventh == SeventhOption::MinorSeventh   ? 10
                                             : c.seventh == SeventhOption::MajorSeventh ? 11
                                                                                        : -1)
                                          : -1;
    const QStringList notes = {kTransposedRoots[t % 12], name(t + (s.minor ? 3 : 4)), name(t + 7),
                               seventh < 0 ? QString() : name(t + seventh)};
    if (qs(c.transposedNotes) != notes.join("   ")) {
        return "transposed notes are " + qs(c.transposedNotes) + ", not " + notes.join(' ');
    }
    if (qs(c.transposedName) != kTransposedRoots[t % 12] + suffixes(explorer)) {
        return "transposed name is " + qs(c.transposedName);
    }
    return {};
}

// Compares the chord, its captions, marks and spelling. The key lists, the chosen root and the
// panel's width are left out, so a difference in those alone goes unnoticed here.
bool sameDisplay(const ChordExplorer& a, const ChordExplorer& b) {
    const ChordDisplay& x = a.display();
    const ChordDisplay& y = b.display();
    return x.chordNotes == y.chordNotes && x.chordName == y.chordName &&
           x.transposedName == y.transposedName && x.transposedNotes == y.transposedNotes &&
           x.marks.bits() == y.marks.bits() && x.seventhChoiceShown == y.seventhChoiceShown &&
           x.seventh == y.seventh && chordOf(a.chord()) == chordOf(b.chord()) &&
           x.spelledChord == y.spelledChord && x.theorySpelling == y.theorySpelling;
}

// Switching the spelling of music theory on shows what having it on all along shows, and
// switching it off again shows the fixed view as it was.
QString brokenSwitch(const ChordExplorer& explorer, const ChordExplorer& spelledThroughout) {
    // Works on a copy, so the explorer of the run stays in the fixed spelling for the next event.
    ChordExplorer switched = explorer;
    switched.setTheorySpelling(true);
    if (!sameDisplay(switched, spelledThroughout)) {
        return "switched on, it shows " + qs(switched.display().chordNotes) + " | " +
               qs(switched.display().transposedNotes) + ", not " +
               qs(spelledThroughout.display().chordNotes) + " | " +
               qs(spelledThroughout.display().transposedNotes);
    }
    switched.setTheorySpelling(false);
    return sameDisplay(switched, explorer) ? QString() : "switching back changed the display";
}

} // namespace

class RandomCoreTest : public QObject {
    Q_OBJECT

  private slots:
    void everyEventKeepsThePromises();
};

// Each event goes to two explorers that differ only in spelling. The checks then run from the
// plain display to the panel, the switch and the repeat, and the first problem found ends the run.
void RandomCoreTest::everyEventKeepsThePromises() {
    RandomRun run(20000);
    ChordExplorer explorer;
    ChordExplorer spelledThroughout;
    spelledThroughout.setTheorySpelling(true);
    bool built = false;
    for (unsigned long n = 0; n < run.events; ++n) {
        // Chosen from the state of the fixed-spelling explorer alone, then applied to both.
        const Event event = randomEvent(run.random, explorer);
        run.happened(event.what);
        event.action(explorer);
        event.action(spelledThroughout);
        // Stays true once set. Opening or picking from a key list and toggling the panel do not
        // count as building a chord.
        built = built || event.what.startsWith("root") || event.what.contains("Minor") ||
                event.what.contains("Enable7") || event.what.contains("Seventh") ||
                event.what.contains("Maj7");

        QString problem = brokenPromise(explorer, built);
        if (problem.isEmpty()) {
            problem = brokenPanel(explorer);
        }
        if (problem.isEmpty()) {
            problem = brokenSwitch(explorer, spelledThroughout);
        }
        if (problem.isEmpty() && event.repeatable) {
            // The explorer has already had the event once, so the copy has it twice; the two
            // displays must be equal.
            ChordExplorer again = explorer;
            event.action(again);
            if (!sameDisplay(explorer, again)) {
                problem = "doing it again changed the display";
            }
        }
        if (!problem.isEmpty()) {
            QFAIL(qPrintable(run.failure(n, problem)));
        }
    }
}

QTEST_APPLESS_MAIN(RandomCoreTest)
#include "tst_random_core.moc"
