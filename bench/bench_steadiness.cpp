// How steadily the piano sounds on a busy machine: chord changes one every 150 to 400 ms
// at random, each a root clicked in the window, while the whole window also redraws every
// 40 ms and another process keeps a core busy (bench/steadiness.sh sets that up and runs
// this once for each output). Recorded from the audio server's null sink, it counts
// dropouts: runs of digital silence inside the sounding chords, and gaps in the recorded
// stream itself. It times each chord from the click's release to its attack.
// Usage: bench_steadiness [CHORD_CHANGES]

#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "bench/Percentile.h"
#include "bench/Recorder.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

namespace {

using tonalith::bench::Clock;
using tonalith::bench::percentile;
using tonalith::bench::Recorder;
using tonalith::bench::Recording;

using namespace std::chrono_literals;

constexpr std::size_t kBlockFrames = 48;   // 1 ms: the resolution of an attack
constexpr std::size_t kDropoutFrames = 96; // 2 ms of digital silence
constexpr double kMillisecondsPerFrame = 1000.0 / Recording::kRate;

void waitFor(Clock::duration span) {
    const Clock::time_point until = Clock::now() + span;
    while (Clock::now() < until) {
        QTest::qWait(1);
    }
}

// The energy of the changes from frame to frame in a block: a hammer's attack is rich in
// high partials, a chord that has sounded for a tenth of a second has lost most of them.
double brightness(const Recording& recording, std::size_t block) {
    double energy = 0.0;
    const std::size_t end = std::min((block + 1) * kBlockFrames, recording.frames.size());
    for (std::size_t i = std::max<std::size_t>(block * kBlockFrames, 1); i < end; ++i) {
        for (int side = 0; side < 2; ++side) {
            const double step = recording.frames[i][side] - recording.frames[i - 1][side];
            energy += step * step;
        }
    }
    return energy;
}

// Milliseconds from a release to the attack after it: the first three blocks in a row that
// are on average three times as bright as the 30 ms before the release were; nothing if
// none come within 150 ms.
std::optional<double> releaseToAttack(const Recording& recording, Clock::time_point release) {
    constexpr double kRise = 3.0;
    constexpr double kAudible = 1e-6;
    constexpr std::size_t kBefore = 30;
    constexpr std::size_t kWithin = 150;
    constexpr std::size_t kRun = 3;
    const std::size_t first = recording.firstFrameAfter(release) / kBlockFrames;
    if (first < kBefore || (first + kWithin + kRun) * kBlockFrames > recording.frames.size()) {
        return std::nullopt;
    }
    double before = 0.0;
    for (std::size_t block = first - kBefore; block < first; ++block) {
        before += brightness(recording, block) / kBefore;
    }
    for (std::size_t block = first; block < first + kWithin; ++block) {
        double run = 0.0;
        for (std::size_t next = block; next < block + kRun; ++next) {
            run += brightness(recording, next) / kRun;
        }
        if (run > kRise * before && run > kAudible) {
            const Clock::time_point heard = recording.arrivalOf(block * kBlockFrames);
            return std::chrono::duration<double, std::milli>(heard - release).count();
        }
    }
    return std::nullopt;
}

// Runs of at least 2 ms of exact silence from the first sound on: the chords hold for
// seconds and follow one another sooner, so the whole stretch should sound.
int silentRuns(const Recording& recording, std::size_t from) {
    int runs = 0;
    std::size_t run = 0;
    for (std::size_t i = from; i < recording.frames.size(); ++i) {
        const bool silent = recording.frames[i][0] == 0.0F && recording.frames[i][1] == 0.0F;
        run = silent ? run + 1 : 0;
        runs += run == kDropoutFrames ? 1 : 0;
    }
    return runs;
}

// The recorder's lag behind the clock, chunk by chunk, settles to a floor that frames lost
// on the way would raise for good: every rise of the floor from one half second to the next
// by 2 ms or more is a gap.
int streamGaps(const Recording& recording) {
    constexpr auto kWindow = 500ms;
    constexpr double kGapMs = 2.0;
    if (recording.chunks.empty()) {
        return 0;
    }
    const auto [firstFrame, firstArrival] = recording.chunks.front();
    int gaps = 0;
    std::optional<double> lastFloor;
    double floor = 1e9;
    Clock::time_point windowStart = firstArrival;
    for (const auto& [frame, arrival] : recording.chunks) {
        if (arrival - windowStart >= kWindow) {
            gaps += lastFloor && floor - *lastFloor >= kGapMs ? 1 : 0;
            lastFloor = floor;
            floor = 1e9;
            windowStart = arrival;
        }
        const double elapsed =
            std::chrono::duration<double, std::milli>(arrival - firstArrival).count();
        floor = std::min(floor,
                         elapsed - static_cast<double>(frame - firstFrame) * kMillisecondsPerFrame);
    }
    return gaps;
}

// Clicks a root other than the last, `changes` times, a random 150 to 400 ms apart, and
// returns when each click's release began.
std::vector<Clock::time_point> changeChords(tonalith::MainWindow& window, int changes) {
    const unsigned seed = std::random_device{}();
    std::printf("seed: %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause(150, 400);
    const QList<QPushButton*> roots =
        window.findChild<QWidget*>("Frame1")->findChildren<QPushButton*>();
    std::uniform_int_distribution<qsizetype> anotherRoot(1, roots.size() - 1);
    std::vector<Clock::time_point> releases;
    qsizetype root = 0;
    for (int i = 0; i < changes; ++i) {
        root = (root + anotherRoot(random)) % roots.size();
        QTest::mousePress(roots.at(root), Qt::LeftButton);
        releases.push_back(Clock::now());
        QTest::mouseRelease(roots.at(root), Qt::LeftButton);
        waitFor(std::chrono::milliseconds(pause(random)));
    }
    return releases;
}

// Prints the dropouts, and the release-to-sound times; false if no attack was heard.
bool report(const Recording& recording, const std::vector<Clock::time_point>& releases) {
    std::size_t firstSound = recording.firstFrameAfter(releases.front());
    while (firstSound < recording.frames.size() && recording.level(firstSound) < 1e-3F) {
        ++firstSound;
    }
    const int silences = silentRuns(recording, firstSound);
    const int gaps = streamGaps(recording);
    std::printf("dropouts: %d in %zu chord changes (%d silent runs, %d gaps in the stream)\n",
                silences + gaps, releases.size(), silences, gaps);
    std::vector<double> latencies;
    for (const Clock::time_point release : releases) {
        if (const auto latency = releaseToAttack(recording, release)) {
            latencies.push_back(*latency);
        }
    }
    if (latencies.empty()) {
        std::fputs("no attack was heard\n", stderr);
        return false;
    }
    std::printf("release to sound: %.1f ms median, %.1f ms 95th percentile, %zu of %zu attacks "
                "heard\n",
                percentile(latencies, 0.5), percentile(latencies, 0.95), latencies.size(),
                releases.size());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int changes = argc > 1 ? std::atoi(argv[1]) : 200;
    Recorder recorder;
    tonalith::MainWindow window;
    QSignalSpy loaded(window.player(), &tonalith::ChordPlayer::loadFinished);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !loaded.wait(10000) ||
        !window.player()->problem().isEmpty()) {
        std::fprintf(stderr, "no sound: %s\n", qPrintable(window.player()->problem()));
        return 1;
    }
    QTimer redraw;
    QObject::connect(&redraw, &QTimer::timeout, &window, [&window] { window.repaint(); });
    redraw.start(40);
    // The recorder takes a moment to attach, and the first sound after it has reaches it late.
    while (!recorder.started()) {
        waitFor(10ms);
    }
    waitFor(500ms);
    const std::vector<Clock::time_point> releases = changeChords(window, changes);
    const Recording recording = recorder.recording();
    window.player()->play({});
    return report(recording, releases) ? 0 : 1;
}
