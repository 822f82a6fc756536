// The sound's cost: from a root click's event to the first sound recorded from the audio
// server, with the output already open and with it closed; memory once the piano has
// loaded; and the CPU the program uses once the sound has stopped. Run with PULSE_SERVER
// set to a server whose null sink is recorded by `parec` (bench/sound.sh sets that up).
// Prints one line per measure.

#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "bench/Percentile.h"
#include "bench/Recorder.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using tonalith::bench::Clock;
using tonalith::bench::percentile;
using tonalith::bench::Recorder;

using namespace std::chrono_literals;

void waitFor(Clock::duration span) {
    const Clock::time_point until = Clock::now() + span;
    while (Clock::now() < until) {
        QTest::qWait(10);
    }
}

// Milliseconds from the click's event to the first sound, the click given while what
// sounded before has been silenced for `quiet`.
double clickToSound(Recorder& recorder, tonalith::MainWindow& window, QPushButton* root,
                    Clock::duration quiet) {
    window.player()->play({}); // silence, as a stop
    waitFor(quiet);
    const float floor = std::max(1e-4F, 10.0F * recorder.loudestOfLast(50ms));
    const Clock::time_point clicked = Clock::now();
    QTest::mouseClick(root, Qt::LeftButton);
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(5);
        if (const auto heard = recorder.firstSoundAfter(clicked, floor)) {
            return std::chrono::duration<double, std::milli>(*heard - clicked).count();
        }
    }
    return 1e9;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

double cpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 50;
    const int coldClicks = argc > 2 ? std::atoi(argv[2]) : 5;
    std::optional<Recorder> recorder(std::in_place);
    tonalith::MainWindow window;
    QSignalSpy loaded(window.player(), &tonalith::ChordPlayer::loadFinished);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !loaded.wait(10000)) {
        std::fputs("the piano did not load\n", stderr);
        return 1;
    }
    if (!window.player()->problem().isEmpty()) {
        std::fprintf(stderr, "no sound: %s\n", qPrintable(window.player()->problem()));
        return 1;
    }
    std::printf("resident memory with the piano loaded: %.1f MB\n", residentMegabytes());

    const QList<QPushButton*> roots =
        window.findChild<QWidget*>("Frame1")->findChildren<QPushButton*>();
    // The first sound after a recorder attaches reaches it a third of a second late.
    clickToSound(*recorder, window, roots.at(0), 400ms);
    std::vector<double> open;
    open.reserve(static_cast<std::size_t>(clicks));
    for (int i = 0; i < clicks; ++i) {
        open.push_back(clickToSound(*recorder, window, roots.at(i % roots.size()), 400ms));
    }
    std::vector<double> closed;
    closed.reserve(static_cast<std::size_t>(coldClicks));
    for (int i = 0; i < coldClicks; ++i) { // the output closes after a few seconds of silence
        closed.push_back(clickToSound(*recorder, window, roots.at(i % roots.size()), 5s));
    }
    std::printf(
        "click to sound, output open: %.1f ms median, %.1f ms 95th percentile, %zu clicks\n",
        percentile(open, 0.5), percentile(open, 0.95), open.size());
    std::printf("click to sound, output closed: %.1f ms median, %.1f ms worst, %zu clicks\n",
                percentile(closed, 0.5), percentile(closed, 1.0), closed.size());

    recorder.reset(); // its reading is no part of the program
    window.player()->play({});
    waitFor(5s); // the output closes
    const double before = cpuSeconds();
    std::this_thread::sleep_for(5s); // the window has nothing to do: its loop would sleep too
    std::printf("CPU once the sound has stopped: %.2f %% of a core\n",
                (cpuSeconds() - before) / 5.0 * 100.0);
    return 0;
}
