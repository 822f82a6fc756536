// Pictures of the practice window in each exercise, a verdict right and wrong, a test under
// way and its summary, and the statistics, a degree of a key read and answered and a test in
// the key with its misses, Today's Review of a learner who practised three days ago, and of
// the "Chords in a Key" window, for looking at and for the README.
//
//   practice_shots DIR [LANGUAGE]
//
// The scale is QT_SCALE_FACTOR's. The window plays through a player that is never loaded:
// nothing is heard.

#include "app/controls/CalendarDays.h"
#include "app/controls/ChordWords.h"
#include "app/controls/Translation.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/AnswerRecorder.h"
#include "app/windows/KeyWindow.h"
#include "app/windows/PracticeWindow.h"
#include "app/windows/RecordKeeper.h"
#include "learning/PracticeLog.h"
#include "practice/KeyQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <cstdlib>

using namespace tonalith;
using namespace tonalith::practice;

namespace {

template <typename T = QWidget> T* control(const QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// Sets the index and then emits activated(), which Qt does not send for a change made by code.
void choose(const QWidget& window, const char* name, int index) {
    auto* combo = control<QComboBox>(window, QString::fromLatin1(name));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void clickKind(const PracticeWindow& window, ChordKind kind) {
    control<QAbstractButton>(window, kindObjectName(kind))->click();
}

void clickRoot(const PracticeWindow& window, PitchClass root) {
    control<QAbstractButton>(window, rootButtonObjectName(root))->click();
}

// Always differs from the kind given: Major becomes Minor, and everything else, a seventh chord
// included, becomes Major.
ChordKind otherKind(ChordKind kind) {
    return kind == ChordKind::Major ? ChordKind::Minor : ChordKind::Major;
}

class Shots {
  public:
    explicit Shots(QString folder) : folder_(std::move(folder)) {}
    // Pending events are handled first, so that the picture shows the effects of the clicks and
    // choices made just before.
    void take(QWidget& widget, const QString& name) const {
        QApplication::processEvents();
        widget.grab().save(folder_ + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

  private:
    QString folder_;
};

// The question is copied before the first click, so both clicks answer the same question even if
// the session moves on. The root is always right; only the kind is made wrong.
void answerReadAndName(PracticeWindow& window, bool right) {
    const Question asked = window.session().question();
    clickRoot(window, asked.root);
    clickKind(window, right ? asked.kind : otherKind(asked.kind));
}

constexpr auto kPracticePage = "PracticePage";
constexpr auto kStatisticsPage = "StatisticsPage";

void showPage(PracticeWindow& window, const char* page) {
    control<QAbstractButton>(window, QString::fromLatin1(page))->click();
    // A page shown for the first time takes its width, and its tables their height after.
    QApplication::processEvents();
    QApplication::processEvents();
}

// One window goes through all these steps, and each starts from the exercise, level and page that
// the last one left, so moving a step changes the later pictures. The player is declared before
// the window and so outlives it, here and in the functions below.
void takeAll(const Shots& shots) {
    ChordPlayer player;
    PracticeWindow window(
        &player, [] { return NoteNaming::English; }, 20261214);
    window.show();
    choose(window, "Level", 2);
    shots.take(window, QStringLiteral("1-hear-asking"));
    clickKind(window, otherKind(window.session().question().kind));
    shots.take(window, QStringLiteral("2-hear-wrong"));
    choose(window, "Exercise", 1);
    choose(window, "Roots", 1);
    shots.take(window, QStringLiteral("3-read-asking"));
    answerReadAndName(window, true);
    shots.take(window, QStringLiteral("4-read-right"));
    // Outside a test, Next is clicked between one answer and the following one; the test loop
    // below answers without it.
    control<QAbstractButton>(window, QStringLiteral("Next"))->click();
    answerReadAndName(window, false);
    shots.take(window, QStringLiteral("5-read-wrong"));
    control<QAbstractButton>(window, QStringLiteral("Next"))->click();
    control<QAbstractButton>(window, QStringLiteral("StartTest"))->click();
    for (int number = 1; number <= kTestLength; ++number) {
        // Taken before question 4 is answered, with three answers given: two right and the third
        // wrong.
        if (number == 4) {
            shots.take(window, QStringLiteral("6-test-under-way"));
        }
        // Every third answer is wrong (3, 6 and so on), so the summary and the statistics have
        // both hits and misses to show.
        answerReadAndName(window, number % 3 != 0);
    }
    shots.take(window, QStringLiteral("7-test-summary"));
    showPage(window, kStatisticsPage);
    shots.take(window, QStringLiteral("8-statistics"));
    showPage(window, kPracticePage);
    control<QAbstractButton>(window, QStringLiteral("Next"))->click();
    choose(window, "Exercise", 2);
    shots.take(window, QStringLiteral("9-build-asking"));
    choose(window, "Level", 8);
    choose(window, "Exercise", 3);
    shots.take(window, QStringLiteral("10-inversion-asking"));
    // Clicked whatever chord is asked, so the question drawn decides whether the picture shows a
    // right or a wrong answer.
    control<QAbstractButton>(window, QStringLiteral("SecondInversion"))->click();
    shots.take(window, QStringLiteral("11-inversion-answered"));
    control<QAbstractButton>(window, QStringLiteral("Next"))->click();
    choose(window, "Exercise", 1);
    choose(window, "Positions", 1);
    answerReadAndName(window, true);
    shots.take(window, QStringLiteral("12-every-kind-inverted"));
    showPage(window, kStatisticsPage);
    shots.take(window, QStringLiteral("12-every-kind-statistics"));
    showPage(window, kPracticePage);
    control<QAbstractButton>(window, QStringLiteral("Next"))->click();
    // Multiplies before dividing: 800 by 600 becomes 1200 by 900, whereas (3 / 2) in integers
    // would leave the size as it is. It comes last because the window keeps the new size.
    window.resize(window.size() * 3 / 2);
    shots.take(window, QStringLiteral("13-read-enlarged"));
}

// The chords of E flat major and I–vi–IV–V in four parts, its first chord sounding.
void takeChordsInKey(const Shots& shots) {
    ChordPlayer player;
    KeyWindow window(&player, [] { return NoteNaming::English; });
    window.show();
    const auto keys = allKeys();
    const auto eFlat = std::ranges::find(keys, *Key::of(flat(Letter::E), Mode::Major));
    // The position in allKeys() serves as the index in the box, so the box must list the keys in
    // that same order.
    choose(window, "Key", static_cast<int>(eFlat - keys.begin()));
    // The enumerator's value is used as the index, so the entries must follow the order of the
    // enumeration.
    choose(window, "Progression", static_cast<int>(ProgressionKind::OneSixFourFive));
    control<QAbstractButton>(window, QStringLiteral("PlayProgression"))->click();
    QApplication::processEvents();
    shots.take(window, QStringLiteral("14-chords-in-key"));
}

// A degree of E flat major read on the grand staff, with sevenths, answered wrongly, then a
// test answered with the first numeral throughout.
void takeDegree(const Shots& shots) {
    ChordPlayer player;
    PracticeWindow window(
        &player, [] { return NoteNaming::English; }, 1);
    window.show();
    // One past the last index of kAllExercises, so the entry that follows those exercises.
    // takeReview() uses the same index, but its window is given a RecordKeeper and there the entry
    // is Today's Review.
    choose(window, "Exercise", static_cast<int>(kAllExercises.size()));
    const auto keys = allKeys();
    const auto eFlat = std::ranges::find(keys, *Key::of(flat(Letter::E), Mode::Major));
    choose(window, "PracticeKey", static_cast<int>(eFlat - keys.begin()));
    // The box counts from PrimaryTriads as 0, so that enumerator's value is subtracted.
    choose(window, "KeyLevel",
           static_cast<int>(KeyLevel::WithSevenths) - static_cast<int>(KeyLevel::PrimaryTriads));
    control<QAbstractButton>(window, QStringLiteral("Reading"))->click();
    shots.take(window, QStringLiteral("15-degree-reading"));
    // The first numeral is clicked without looking at the question, so this picture shows a miss
    // only as long as the question asked has another answer.
    control<QAbstractButton>(window, QStringLiteral("Numeral0"))->click();
    shots.take(window, QStringLiteral("16-degree-answered"));
    control<QAbstractButton>(window, QStringLiteral("KeyStartTest"))->click();
    // No Next is needed between the answers of a test. Only questions whose answer is the first
    // numeral come out right; the others are the misses in the summary.
    for (int question = 0; question < kTestLength; ++question) {
        control<QAbstractButton>(window, QStringLiteral("Numeral0"))->click();
    }
    shots.take(window, QStringLiteral("17-degree-test-over"));
}

// Three days ago, in a record of its own: eight chords read on the staff, C minor taken
// twice for C major, at a steady pace.
void practiseThreeDaysAgo(const std::filesystem::path& file) {
    record::Record kept(file);
    // Takes the first learner of a newly made record, so the record must hold one from the start;
    // front() of an empty list would be undefined.
    learning::PracticeLog log(kept, kept.learners().front().id);
    const review::Day then = todayHere() - std::chrono::days{3};
    // The same circumstances go with each answer. The time is set back by three days just as the
    // day is, so that the two agree.
    const learning::AnswerCircumstances steadily{.input = record::Input::Mouse,
                                                 .taken = std::chrono::seconds{3},
                                                 .time = QDateTime::currentMSecsSinceEpoch() -
                                                         3 * learning::kMillisADay};
    // The asked root is passed as the answered one, so only the kind can be judged wrong.
    const auto read = [&](const Chord& asked, ChordKind answered) {
        const JudgedAnswer answer{.exercise = Exercise::ReadAndName,
                                  .level = Level::MajorAndMinor,
                                  .question = asked,
                                  .judgement = judgeRootAndKind(asked, asked.root, answered),
                                  .inTest = false};
        log.record(answer, steadily, then);
    };
    for (const PitchClass root : rootsOf(RootRange::Natural)) {
        read({root, ChordKind::Major, Inversion::Root}, ChordKind::Major);
    }
    // These two misses come after the right answer for C major.
    for (int time = 0; time < 2; ++time) {
        read({PitchClass(0), ChordKind::Minor, Inversion::Root}, ChordKind::Major);
    }
}

void takeReview(const Shots& shots) {
    // Declared first and so destroyed last: the folder and the record in it are removed only after
    // the window is gone.
    const QTemporaryDir folder;
    const std::filesystem::path file =
        std::filesystem::path(folder.filePath(QStringLiteral("record.sqlite")).toStdString());
    // Its Record is closed when the function returns, before the RecordKeeper below is given the
    // same file.
    practiseThreeDaysAgo(file);
    ChordPlayer player;
    PracticeWindow window(
        &player, [] { return NoteNaming::English; }, 1, nullptr, new RecordKeeper(file));
    window.show();
    choose(window, "Exercise", static_cast<int>(kAllExercises.size()));
    shots.take(window, QStringLiteral("18-todays-review"));
}

} // namespace

int main(int argc, char** argv) {
    const QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: practice_shots DIR [LANGUAGE]\n";
        return EXIT_FAILURE;
    }
    QDir().mkpath(args.at(1));
    // The translation must be in place before the first window is built, and it stays installed
    // for all the pictures. Without a language the texts stay as they are in the source.
    if (args.size() > 2) {
        installTranslation(QLocale(args.at(2)));
    }
    // Each function builds its own player and window, so none depends on the state another leaves
    // behind.
    takeAll(Shots(args.at(1)));
    takeChordsInKey(Shots(args.at(1)));
    takeDegree(Shots(args.at(1)));
    takeReview(Shots(args.at(1)));
    return EXIT_SUCCESS;
}
