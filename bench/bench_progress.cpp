// The Progress window painted for each choice of days, over an empty record and over one of
// years of daily practice: the record is read again and the window painted whole each time.
//
//   bench_progress REPEATS ANSWERS

#include "app/progress/ProgressWindow.h"
#include "app/windows/RecordKeeper.h"
#include "bench/Percentile.h"
#include "bench/SeededRecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>

using namespace tonalith;

namespace {

// Paired by position with progress::kAllStretches, so the order here must match the order there; a
// fifth stretch without a name would make at() throw.
constexpr std::array<const char*, 4> kStretchNames = {"last 7 days", "last 30 days", "last 90 days",
                                                      "all time"};

struct Run {
    int answers = 0; // in the record
    int repeats = 1; // of each choice of days
};

void measure(const std::filesystem::path& file, Run run) {
    const int answers = run.answers;
    const int repeats = run.repeats;
    RecordKeeper keeper(file);
    // Opened before the clock starts, so the first figure leaves out opening the record. The
    // keeper is declared before the window, and so outlives the window that uses its record.
    keeper.open();
    QElapsedTimer opening;
    opening.start();
    ProgressWindow window(keeper.record(), keeper.learner());
    window.show();
    // grab() renders the window within the call, so the paint is timed without running the event
    // loop.
    window.grab();
    std::printf("progress window opened and painted, %d answers: %.1f ms\n", answers,
                static_cast<double>(opening.nsecsElapsed()) / 1e6);
    for (std::size_t i = 0; i < progress::kAllStretches.size(); ++i) {
        std::vector<double> times;
        for (int n = 0; n < repeats; ++n) {
            QElapsedTimer timer;
            timer.start();
            window.chooseStretch(progress::kAllStretches.at(i));
            window.grab();
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        // The figures are the median and, at 1.0, the slowest repeat. main keeps repeats at one or
        // more, so times is not empty.
        std::printf("progress painted, %d answers, %s: %.1f ms, %.1f ms\n", answers,
                    kStretchNames.at(i), bench::percentile(times, 0.5),
                    bench::percentile(times, 1.0));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Line buffering lets each measure appear as it finishes, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Text that is not a number reads as 0 and becomes 1.
    const int answers = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1'000'000;
    const QTemporaryDir folder;
    const std::filesystem::path empty = folder.filePath("empty.sqlite").toStdString();
    // Nothing is seeded at this path; the 0 only labels the printed lines.
    measure(empty, {0, repeats});
    const std::filesystem::path full = folder.filePath("seeded.sqlite").toStdString();
    bench::SeededPractice practice;
    practice.answers = answers;
    bench::seedRecord(full, practice);
    measure(full, {answers, repeats});
    return EXIT_SUCCESS;
}
