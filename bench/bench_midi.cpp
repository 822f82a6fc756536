// From a key event arriving at the program's MIDI port to the main window painted: chords
// played into the port by a keyboard of the benchmark's own, through the JACK server the
// caller started (bench/midi.sh), each timed from the arrival of the key that completes it
// to the end of the paint that shows it. Offscreen; prints one line.

#include "app/midi/MidiKeyboard.h"
#include "app/windows/MainWindow.h"
#include "bench/Percentile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <RtMidi.h>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using tonalith::bench::percentile;

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Notes whether a widget of the window painted since it was last asked.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* window) : window_(window) {}
    bool painted = false;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_) {
            painted = true;
        }
        return false;
    }

  private:
    QWidget* window_;
};

void send(RtMidiOut& out, const std::vector<int>& keys, unsigned char velocity) {
    for (int key : keys) {
        std::vector<unsigned char> message{0x90, static_cast<unsigned char>(key), velocity};
        out.sendMessage(&message);
    }
}

// Chords that each change what the window shows: kinds, roots and basses in turn.
const std::vector<std::vector<int>> kChords = {
    {60, 64, 67}, {57, 60, 66}, {58, 62, 65, 68}, {52, 55, 60}, {62, 65, 69, 72}, {55, 59, 62, 66},
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TONALITH_MIDI_API", "jack");
    qputenv("TONALITH_SOUNDFONT", "/nonexistent/piano.sf2"); // the learner's instrument sounds
    QApplication app(argc, argv);
    const int chords = argc > 1 ? std::max(2, atoi(argv[1])) : 300;

    tonalith::MainWindow window;
    PaintWatch watch(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) ||
        !QTest::qWaitFor([&] { return window.midiKeyboard()->loaded(); })) {
        return 1;
    }
    const std::string client = "bench-keys-" + std::to_string(QCoreApplication::applicationPid());
    RtMidiOut out(RtMidi::UNIX_JACK, client);
    out.openVirtualPort("keys");
    window.midiKeyboard()->listenTo(QString::fromStdString(client + ":keys"));
    if (window.midiKeyboard()->source().isEmpty()) {
        std::fprintf(stderr, "bench_midi: no JACK server to play through\n");
        return 1;
    }

    std::int64_t arrived = 0;
    int lastKey = -1;
    QObject::connect(window.midiKeyboard(), &tonalith::MidiKeyboard::keyPressed, &window,
                     [&](int key, qint64 at) {
                         if (key == lastKey) {
                             arrived = at;
                             watch.painted = false; // a part of the chord may have shown
                         }
                     });
    app.installEventFilter(&watch);
    std::vector<double> milliseconds;
    for (int i = -1; i < chords; ++i) { // the first chord also waits for the connection
        const std::vector<int>& keys = kChords.at(static_cast<std::size_t>(i + 1) % kChords.size());
        lastKey = keys.back();
        arrived = 0;
        QElapsedTimer patience;
        patience.start();
        qint64 sent = -1;
        while (arrived == 0 || !watch.painted) {
            if (arrived == 0 && (sent < 0 || patience.elapsed() - sent > 500)) {
                send(out, keys, 90); // again if the connection had not yet taken effect
                sent = patience.elapsed();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (patience.elapsed() > 10000) {
                std::fprintf(stderr, "bench_midi: a chord was not shown\n");
                return 1;
            }
        }
        if (i >= 0) {
            milliseconds.push_back(static_cast<double>(nowNanoseconds() - arrived) / 1e6);
        }
        send(out, keys, 0);
        QTest::qWait(20);
    }
    app.removeEventFilter(&watch);
    std::this_thread::sleep_for(50ms); // RtMidi's JACK output must not go with notes under way
    out.closePort();
    std::this_thread::sleep_for(20ms);
    std::printf("midi: key event at the port to window painted (median, 95th percentile): "
                "%.2f ms, %.2f ms\n",
                percentile(milliseconds, 0.5), percentile(milliseconds, 0.95));
    return 0;
}
