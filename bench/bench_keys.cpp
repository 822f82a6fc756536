// Keys played on a keyboard with no speaker, heard through the program's piano with "Sound
// the Keys I Play" on: from a key's event at the program's MIDI port to its first sound
// recorded from the audio server's null sink, as the click-to-sound figure is timed; then 64
// keys held by the pedal and a storm of 2,000 key events, each recorded and searched for
// dropouts. Run under a JACK server and with PULSE_SERVER set to a server whose null sink
// is recorded (bench/keys.sh sets both up). Prints one line per measure.

#include "app/midi/MidiKeyboard.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "bench/Percentile.h"
#include "bench/Recorder.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <RtMidi.h>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using tonalith::bench::Clock;
using tonalith::bench::percentile;
using tonalith::bench::Recorder;
using tonalith::bench::Recording;

using namespace std::chrono_literals;

constexpr unsigned char kNoteOn = 0x90;
constexpr unsigned char kControlChange = 0xB0;
constexpr unsigned char kSustain = 64;
constexpr int kDropoutFrames = 96; // 2 ms of digital silence
constexpr float kLoud = 1e-3F;

void waitFor(Clock::duration span) {
    const Clock::time_point until = Clock::now() + span;
    while (Clock::now() < until) {
        QTest::qWait(5);
    }
}

class Keyboard {
  public:
    explicit Keyboard(const std::string& client) : out_(RtMidi::UNIX_JACK, client) {
        out_.openVirtualPort("keys");
    }
    ~Keyboard() {
        std::this_thread::sleep_for(50ms); // RtMidi's JACK output must not go with notes on
        out_.closePort();
        std::this_thread::sleep_for(20ms);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    Keyboard(Keyboard&&) = delete;
    Keyboard& operator=(Keyboard&&) = delete;

    void key(int key, int velocity) { send(kNoteOn, key, velocity); }
    void pedal(bool down) { send(kControlChange, kSustain, down ? 127 : 0); }

  private:
    void send(unsigned char status, int first, int second) {
        std::vector<unsigned char> message{status, static_cast<unsigned char>(first),
                                           static_cast<unsigned char>(second)};
        out_.sendMessage(&message);
    }
    RtMidiOut out_;
};

// Runs of digital silence between loud frames, in what was recorded from `from` on.
int dropoutsSince(const Recording& recording, Clock::time_point from) {
    int dropouts = 0;
    std::size_t silent = 0;
    bool loudBefore = false;
    for (std::size_t i = recording.firstFrameAfter(from); i < recording.frames.size(); ++i) {
        const float level = recording.level(i);
        if (level == 0.0F) {
            ++silent;
            continue;
        }
        if (silent >= kDropoutFrames && loudBefore && level > kLoud) {
            ++dropouts;
        }
        silent = 0;
        loudBefore = level > kLoud;
    }
    return dropouts;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TONALITH_MIDI_API", "jack");
    QApplication app(argc, argv);
    const int keys = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;
    const int stormEvents = argc > 2 ? std::atoi(argv[2]) : 2000;

    std::optional<Recorder> recorder(std::in_place);
    tonalith::MainWindow window;
    QSignalSpy loaded(window.player(), &tonalith::ChordPlayer::loadFinished);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !loaded.wait(10000) ||
        !QTest::qWaitFor([&] { return window.midiKeyboard()->loaded(); })) {
        std::fputs("bench_keys: the piano or the MIDI port did not load\n", stderr);
        return 1;
    }
    if (!window.player()->problem().isEmpty()) {
        std::fprintf(stderr, "bench_keys: no sound: %s\n", qPrintable(window.player()->problem()));
        return 1;
    }
    window.findChild<QAction*>(QStringLiteral("SoundKeysPlayed"))->setChecked(true);
    const std::string client = "bench-keys-" + std::to_string(QCoreApplication::applicationPid());
    Keyboard keyboard(client);
    window.midiKeyboard()->listenTo(QString::fromStdString(client + ":keys"));
    if (window.midiKeyboard()->source().isEmpty()) {
        std::fputs("bench_keys: no JACK server to play through\n", stderr);
        return 1;
    }

    std::optional<Clock::time_point> arrived;
    QObject::connect(
        window.midiKeyboard(), &tonalith::MidiKeyboard::keyPressed, &window,
        [&](int /*key*/, qint64 at) { arrived = Clock::time_point(std::chrono::nanoseconds(at)); });
    std::vector<double> milliseconds;
    for (int i = -1; i < keys; ++i) { // the first key also waits for the connection
        const int key = 48 + (i + 1) * 5 % 36;
        const float floor = std::max(1e-4F, 10.0F * recorder->loudestOfLast(50ms));
        arrived.reset();
        keyboard.key(key, 100);
        if (!QTest::qWaitFor([&] { return arrived.has_value(); }, 2000)) {
            --i; // the connection had not yet taken effect
            continue;
        }
        std::optional<Clock::time_point> heard;
        const auto soundArrived = [&] {
            heard = recorder->firstSoundAfter(*arrived, floor);
            return heard.has_value();
        };
        if (!QTest::qWaitFor(soundArrived, 2000)) {
            heard.reset();
        }
        if (i >= 0) {
            milliseconds.push_back(
                heard ? std::chrono::duration<double, std::milli>(*heard - *arrived).count() : 1e9);
        }
        waitFor(100ms);
        keyboard.key(key, 0);
        waitFor(1s); // its sound falls away, the output still open
    }
    std::printf("key to sound, output open: %.1f ms median, %.1f ms 95th percentile, %zu keys\n",
                percentile(milliseconds, 0.5), percentile(milliseconds, 0.95), milliseconds.size());

    // 64 keys struck one after another and let go under the pedal, held two seconds.
    const Clock::time_point pedalled = Clock::now();
    keyboard.pedal(true);
    for (int key = 36; key < 100; ++key) {
        keyboard.key(key, 80);
        waitFor(5ms);
        keyboard.key(key, 0);
    }
    waitFor(2s);
    keyboard.pedal(false);
    waitFor(500ms);
    std::printf("64 keys held by the pedal: %d dropouts\n",
                dropoutsSince(recorder->recording(), pedalled));

    // A storm: keys struck and let go at random, an event every millisecond or so.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> keyOf(36, 96);
    std::vector<int> down;
    const Clock::time_point stormed = Clock::now();
    for (int event = 0; event < stormEvents; ++event) {
        if (!down.empty() && (down.size() > 10 || random() % 2 == 0)) {
            keyboard.key(down.front(), 0);
            down.erase(down.begin());
        } else {
            down.push_back(keyOf(random));
            keyboard.key(down.back(), 40 + static_cast<int>(random() % 80));
        }
        if (event % 4 == 0) {
            waitFor(4ms);
        }
    }
    for (int key : down) {
        keyboard.key(key, 0);
    }
    waitFor(1s);
    std::printf("storm of %d key events: %d dropouts\n", stormEvents,
                dropoutsSince(recorder->recording(), stormed));
    recorder.reset();
    return 0;
}
