// The practice window's cost: from the menu item to the window painted, the first time it
// opens in a run (it is made then), and from "Next" to the new question painted; or, given a
// number of answers, the window made, shown and painted with a practice record of that many
// answers seeded in the data folder, and an answer recorded into it as the window records
// each verdict, and Today's Review's first question. Offscreen; prints one line per measure.
//   bench_practice [QUESTIONS] [ANSWERS_SEEDED]

#include "app/controls/ChordWords.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PracticeWindow.h"
#include "app/windows/RecordKeeper.h"
#include "bench/Percentile.h"
#include "bench/SeededRecord.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using tonalith::bench::percentile;

tonalith::PracticeWindow* practiceWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* practice = qobject_cast<tonalith::PracticeWindow*>(window)) {
            return practice;
        }
    }
    return nullptr;
}

// Answers the question on screen with its root and kind: "Read and Name" plays nothing.
void answer(tonalith::PracticeWindow* window) {
    const tonalith::practice::Question asked = window->session().question();
    window->findChild<QPushButton*>(tonalith::rootButtonObjectName(asked.root))->click();
    window->findChild<QPushButton*>(tonalith::kindObjectName(asked.kind))->click();
}

double millisecondsOn(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// A sitting's answers, each recorded and committed as the window records a verdict.
// How many answers the record holds, and how many are recorded into it one by one.
struct Answers {
    int seeded = 0;
    int sitting = 0;
};

void timeAnswers(tonalith::record::Record& record, Answers answers) {
    using namespace tonalith::bench::seeded;
    Sittings sittings({record.learners().front().id, answers.sitting, 1}, localClock(), 20261220);
    std::vector<double> microseconds;
    QElapsedTimer clock;
    sittings.each([&](const tonalith::record::Answer& answer) {
        clock.start();
        record.recordAnswer(answer);
        microseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    });
    std::printf("answer recorded with %d answers (median, 95th percentile): %.0f us, %.0f us\n",
                answers.seeded, percentile(microseconds, 0.5), percentile(microseconds, 0.95));
}

// From "Today's Review" chosen to its first question painted: the chords due and the weak
// spots read from the record, the review planned and its first question asked.
bool timeTodaysReview(tonalith::PracticeWindow& window, int seeded) {
    auto* exercises = window.findChild<QComboBox*>("Exercise");
    const int review = exercises->findText(QStringLiteral("Today's Review"));
    if (review < 0) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    exercises->setCurrentIndex(review);
    emit exercises->activated(review);
    QCoreApplication::processEvents(); // runs the paint the question asked for
    std::printf("today's review's first question with %d answers painted: %.1f ms\n", seeded,
                millisecondsOn(clock));
    return true;
}

// The user's record, as the program finds it, seeded first with years of practice.
int openWithRecord(Answers answers) {
    const int seeded = answers.seeded;
    const auto file = tonalith::RecordKeeper::usersRecordFile();
    if (!file) {
        return 1;
    }
    // With none, the record is made as the window opens, as on a learner's first day.
    if (seeded > 0) {
        tonalith::bench::SeededPractice practice;
        practice.answers = seeded;
        tonalith::bench::seedRecord(*file, practice);
    }

    tonalith::ChordPlayer player;
    QElapsedTimer clock;
    clock.start();
    auto* keeper = new tonalith::RecordKeeper(file);
    tonalith::PracticeWindow window(
        &player, [] { return tonalith::NoteNaming::English; }, 20261220, nullptr, keeper);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QCoreApplication::processEvents(); // its first paint
    std::printf("practice window with %d answers opened and painted: %.1f ms\n", seeded,
                millisecondsOn(clock));
    if (keeper->record() == nullptr || !keeper->record()->isWritable() ||
        !timeTodaysReview(window, seeded)) {
        return 1;
    }
    timeAnswers(*keeper->record(), answers);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The record seeded stays out of the user's data folder, in one of this run's own.
    const QTemporaryDir data;
    const bool withRecord = argc > 2;
    if (withRecord) {
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    const int questions = argc > 1 ? std::max(2, atoi(argv[1])) : 200;
    if (withRecord) {
        return openWithRecord({std::max(0, atoi(argv[2])), questions});
    }

    tonalith::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    window.findChild<QAction*>("PracticeChords")->trigger();
    tonalith::PracticeWindow* practice = practiceWindow();
    if (practice == nullptr || !QTest::qWaitForWindowExposed(practice)) {
        return 1;
    }
    QCoreApplication::processEvents(); // its first paint
    std::printf("practice window opened and painted: %.1f ms\n", millisecondsOn(clock));

    auto* exercises = practice->findChild<QComboBox*>("Exercise");
    exercises->setCurrentIndex(1);
    emit exercises->activated(1);
    auto* next = practice->findChild<QPushButton*>("Next");
    std::vector<double> microseconds;
    for (int i = 0; i < questions; ++i) {
        answer(practice);
        QCoreApplication::processEvents();
        clock.start();
        next->click();
        QCoreApplication::processEvents(); // runs the paint the question asked for
        microseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    std::printf("next question painted (median, 95th percentile): %.0f us, %.0f us\n",
                percentile(microseconds, 0.5), percentile(microseconds, 0.95));
    return 0;
}
