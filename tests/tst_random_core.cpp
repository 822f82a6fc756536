// Random event sequences on the core: after every event the window's promises still hold.
// Replayable from the printed seed (see RandomRun.h).

#include "FormDriver.h"
#include "RandomRun.h"

#include <QTest>
#include <functional>

using namespace tonalith;
using namespace tonalith::test;

namespace {

const QStringList kNames = {"A", "Bb", "B", "C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#"};
const QStringList kTransposedRoots = {"A",  "Bb", "B", "C",  "C#", "D",
                                      "Eb", "E",  "F", "F#", "G",  "Ab"};

QString name(int index) {
    return kNames[index % 12];
}

// One user action: set the control as the user would, then raise its handler. `handler`
// alone is what runs again to show that a second run changes nothing.
struct Event {
    QString what;
    std::function<void(MainForm&)> prepare;
    std::function<void(MainForm&)> handler;
    bool repeatable = true;
};

Event randomEvent(std::mt19937& random, const MainForm& form) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (;;) {
        switch (pick(21)) {
        case 12: {
            const bool ticked = !form.controls.Minor;
            return {ticked ? "tick Minor" : "untick Minor",
                    [ticked](MainForm& f) { f.controls.Minor = ticked; },
                    [](MainForm& f) { f.Minor_Click(); }};
        }
        case 13: {
            const bool ticked = !form.controls.Enable7;
            return {ticked ? "tick Enable7" : "untick Enable7",
                    [ticked](MainForm& f) { f.controls.Enable7 = ticked; },
                    [](MainForm& f) { f.Enable7_Click(); }};
        }
        case 14:
        case 15: {
            if (!form.controls.Frame2Visible) {
                continue; // the user cannot click a hidden button
            }
            const bool major = random() % 2 == 1;
            const SeventhOption option = major ? SeventhOption::Maj7 : SeventhOption::Seventh;
            return {major ? "Maj7" : "Seventh",
                    [option](MainForm& f) { f.controls.sevenths = option; },
                    [major](MainForm& f) { major ? f.Maj7_Click() : f.Seventh_Click(); }};
        }
        case 16:
            return {"Combo1 drop down", [](MainForm&) {}, [](MainForm& f) { f.Combo1_DropDown(); }};
        case 17:
            return {"Combo2 drop down", [](MainForm&) {}, [](MainForm& f) { f.Combo2_DropDown(); }};
        case 18:
        case 19: {
            const bool first = pick(2) == 0;
            const KeyList& list = first ? form.controls.Combo1 : form.controls.Combo2;
            if (list.count() == 0) {
                continue; // nothing to pick from yet
            }
            const auto position = static_cast<std::int16_t>(pick(12));
            return {QString("Combo%1 picks %2").arg(first ? 1 : 2).arg(position),
                    [first, position](MainForm& f) {
                        (first ? f.controls.Combo1 : f.controls.Combo2).select(position);
                    },
                    [first](MainForm& f) { first ? f.Combo1_Click() : f.Combo2_Click(); }};
        }
        case 20:
            return {"Command1", [](MainForm&) {}, [](MainForm& f) { f.Command1_Click(); }, false};
        default: {
            const auto root = static_cast<Root>(pick(12));
            return {"root " + name(static_cast<int>(root)), [](MainForm&) {},
                    [root](MainForm& f) { f.Root_Click(root); }};
        }
        }
    }
}

QString suffixes(const MainForm& form) {
    const FormControls& c = form.controls;
    return QString(c.Minor ? "m" : "") +
           (c.Enable7 ? (c.sevenths == SeventhOption::Seventh ? "7" : "Maj7") : "");
}

// Returns what is wrong with the form, or nothing.
QString brokenPromise(const MainForm& form, bool built) {
    const ChordState& s = form.chord;
    const FormControls& c = form.controls;
    if (s.RootIndex < 0 || s.RootIndex > 11) {
        return "RootIndex out of 0..11";
    }
    if (s.ThirdInterval != (c.Minor ? 3 : 4)) {
        return "ThirdInterval does not follow Minor";
    }
    if (c.Frame2Visible != c.Enable7) {
        return "Frame2 visible while Enable7 is not ticked, or hidden while it is";
    }
    if (!built) {
        return c.Label1.empty() && c.Label2.empty() && c.marks.bits() == 0
                   ? QString()
                   : "something shown before any chord was built";
    }
    const QString seventh =
        c.Enable7 ? name(s.RootIndex + (c.sevenths == SeventhOption::Seventh ? 10 : 11)) : "";
    const QStringList notes = {qs(s.RootName), name(s.RootIndex + s.ThirdInterval),
                               name(s.RootIndex + 7), seventh};
    if (!s.RootName.empty() && qs(s.RootName) != name(s.RootIndex)) {
        return "RootName is not the name of RootIndex";
    }
    if (qs(c.Label1) != notes.join("   ")) {
        return "Label1 is " + qs(c.Label1) + ", not the chord's notes " + notes.join(' ');
    }
    if (qs(c.Label2) != qs(s.RootName) + suffixes(form)) {
        return "Label2 is " + qs(c.Label2) + ", not the chord's name";
    }
    if (visibleMarks(form) != drawn(notes)) {
        return "marks " + visibleMarks(form).join(',') + " instead of " + drawn(notes).join(',');
    }
    return {};
}

QString brokenPanel(const MainForm& form) {
    const FormControls& c = form.controls;
    if (!c.Combo1.showsKey() || !c.Combo2.showsKey()) {
        return c.Label5.empty() && c.Label6.empty() ? QString() : "panel filled with one key";
    }
    if (c.Combo1.selected() == c.Combo2.selected() || c.Label1.empty()) {
        return {};
    }
    const int t = form.chord.RootIndex + c.Combo2.selected() - c.Combo1.selected() + 12;
    const int seventh = c.Enable7 ? (c.sevenths == SeventhOption::Seventh ? 10
                                     : c.sevenths == SeventhOption::Maj7  ? 11
                                                                          : -1)
                                  : -1;
    const QStringList notes = {kTransposedRoots[t % 12], name(t + form.chord.ThirdInterval),
                               name(t + 7), seventh < 0 ? QString() : name(t + seventh)};
    if (qs(c.Label6) != notes.join("   ")) {
        return "Label6 is " + qs(c.Label6) + ", not " + notes.join(' ');
    }
    if (qs(c.Label5) != kTransposedRoots[t % 12] + suffixes(form)) {
        return "Label5 is " + qs(c.Label5);
    }
    return {};
}

bool sameDisplay(const MainForm& a, const MainForm& b) {
    const FormControls& x = a.controls;
    const FormControls& y = b.controls;
    return x.Label1 == y.Label1 && x.Label2 == y.Label2 && x.Label5 == y.Label5 &&
           x.Label6 == y.Label6 && x.marks.bits() == y.marks.bits() &&
           x.Frame2Visible == y.Frame2Visible && x.sevenths == y.sevenths &&
           a.chord.RootIndex == b.chord.RootIndex && a.chord.SeventhText == b.chord.SeventhText;
}

} // namespace

class RandomCoreTest : public QObject {
    Q_OBJECT

  private slots:
    void everyEventKeepsThePromises();
};

void RandomCoreTest::everyEventKeepsThePromises() {
    RandomRun run(20000);
    MainForm form = loadedForm();
    bool built = false;
    for (unsigned long n = 0; n < run.events; ++n) {
        const Event event = randomEvent(run.random, form);
        run.happened(event.what);
        event.prepare(form);
        event.handler(form);
        built = built || event.what.startsWith("root") || event.what.contains("Minor") ||
                event.what.contains("Enable7") || event.what.contains("Seventh") ||
                event.what.contains("Maj7");

        QString problem = brokenPromise(form, built);
        if (problem.isEmpty()) {
            problem = brokenPanel(form);
        }
        if (problem.isEmpty() && event.repeatable) {
            MainForm again = form;
            event.handler(again);
            if (!sameDisplay(form, again)) {
                problem = "running the handler again changed the display";
            }
        }
        if (!problem.isEmpty()) {
            QFAIL(qPrintable(run.failure(n, problem)));
        }
    }
}

QTEST_APPLESS_MAIN(RandomCoreTest)
#include "tst_random_core.moc"
