// Our audio output against a private PulseAudio server (tests/with_pulse.sh), its null sink
// recorded: a tone cut off by a rewrite fades out in about 10 ms, with no click and no gap,
// and whatever follows it starts there; a resting output asks for nothing and wakes at a
// rewrite; with no server there is no output. The same runs against PipeWire's pulse server.

#include "sound/PulseOutput.h"
#include "tests/sound/PitchCheck.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <pulse/simple.h>
#include <thread>
#include <vector>

using tonalith::sound::AudioSource;
using tonalith::sound::PulseOutput;
using tonalith::test::longestDropout;
using tonalith::test::StereoSound;

namespace {

constexpr int kRate = PulseOutput::kSampleRate;
constexpr float kAmplitude = 0.3F;

// A sine tone that a rewrite replaces with another (or with silence at 0 Hz), the new one
// starting at phase zero.
class Tones final : public AudioSource {
  public:
    Tones(double first, double then) : frequency_(first), then_(then) {}

    void renderNext(int frames, float* left, float* right) override {
        for (int i = 0; i < frames; ++i) {
            const double phase =
                2.0 * std::numbers::pi * frequency_ * static_cast<double>(frame_++) / kRate;
            left[i] = right[i] = static_cast<float>(kAmplitude * std::sin(phase));
        }
    }
    bool startOver() override {
        frequency_ = then_;
        frame_ = 0;
        return true;
    }
    // Frames rendered since the last start: read on another thread.
    [[nodiscard]] long rendered() const { return frame_; }

  private:
    double frequency_;
    double then_;
    std::atomic<long> frame_ = 0;
};

// Records the null sink's monitor until stopped.
class MonitorRecorder {
  public:
    MonitorRecorder() {
        const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = kRate, .channels = 2};
        // Handed on every 10 ms: by default the server holds two seconds back.
        constexpr std::uint32_t kFragmentBytes = kRate / 100 * sizeof(float) * 2;
        const pa_buffer_attr buffer{.maxlength = UINT32_MAX,
                                    .tlength = UINT32_MAX,
                                    .prebuf = UINT32_MAX,
                                    .minreq = UINT32_MAX,
                                    .fragsize = kFragmentBytes};
        stream_ = pa_simple_new(nullptr, "tst_pulseoutput", PA_STREAM_RECORD, "null.monitor",
                                "recording", &format, nullptr, &buffer, nullptr);
        if (stream_ != nullptr) {
            reader_ = std::thread([this] { read(); });
        }
    }
    ~MonitorRecorder() { stop(); }
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;
    MonitorRecorder(MonitorRecorder&&) = delete;
    MonitorRecorder& operator=(MonitorRecorder&&) = delete;

    // A null sink that nothing played on renders seconds ahead at a time: what plays
    // before that stretch has passed is heard only after it. The recording flows on from there.
    [[nodiscard]] bool flowing() {
        constexpr std::size_t kSteady = 4096;
        for (int waited = 0; waited < 5000; waited += 10) {
            if (recorded_ >= kSteady) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    StereoSound stop() {
        stop_ = true;
        if (reader_.joinable()) {
            reader_.join();
        }
        if (stream_ != nullptr) {
            pa_simple_free(stream_);
            stream_ = nullptr;
        }
        return sound_;
    }

  private:
    void read() {
        std::array<std::array<float, 2>, 256> chunk{};
        while (!stop_) {
            if (pa_simple_read(stream_, chunk.data(), sizeof chunk, nullptr) < 0) {
                return;
            }
            for (const auto& frame : chunk) {
                sound_.left.push_back(frame[0]);
                sound_.right.push_back(frame[1]);
            }
            recorded_ = sound_.left.size();
        }
    }

    pa_simple* stream_ = nullptr;
    std::atomic<bool> stop_ = false;
    std::atomic<std::size_t> recorded_ = 0;
    StereoSound sound_;
    std::thread reader_;
};

void waitFor(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The largest change from one frame to the next that a tone of `frequency` can make.
float steepestStep(double frequency) {
    return static_cast<float>(2.0 * std::numbers::pi * frequency * kAmplitude / kRate);
}

} // namespace

class PulseOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void cutOffFadesOutWithoutAClick_data();
    void cutOffFadesOutWithoutAClick();
    void restingAsksForNothingAndWakesAtARewrite();
    void noServerNoOutput();
};

void PulseOutputTest::cutOffFadesOutWithoutAClick_data() {
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("then");
    QTest::newRow("a tone, then silence") << 440.0 << 0.0;
    QTest::newRow("a tone, then another") << 440.0 << 660.0;
}

void PulseOutputTest::cutOffFadesOutWithoutAClick() {
    QFETCH(double, first);
    QFETCH(double, then);
    MonitorRecorder recorder;
    QVERIFY(recorder.flowing());
    Tones tones(first, then);
    std::unique_ptr<PulseOutput> output = PulseOutput::open(tones);
    QVERIFY(output);
    waitFor(500);
    output->rewrite();
    waitFor(400);
    const StereoSound recording = recorder.stop();
    QVERIFY(!output->failed());
    const std::vector<float>& sound = recording.left; // both channels carry the tone

    const auto start = std::ranges::find_if(sound, [](float x) { return x != 0.0F; });
    QVERIFY2(sound.end() - start > kRate / 2, "the tone was not recorded");
    // The steepest step anywhere, the last peak near the tone's full strength, and the
    // silence the recording ends in.
    std::size_t lastLoud = 0;
    float steepest = 0.0F;
    std::size_t silence = 0;
    for (auto i = static_cast<std::size_t>(start - sound.begin()) + 1; i < sound.size(); ++i) {
        steepest = std::max(steepest, std::abs(sound[i] - sound[i - 1]));
        silence = sound[i] == 0.0F ? silence + 1 : 0;
        if (std::abs(sound[i]) > 0.9F * kAmplitude && i < sound.size() - kRate / 4) {
            lastLoud = i;
        }
    }
    const float smooth = steepestStep(first) + steepestStep(then) + kAmplitude / 100;
    QVERIFY2(steepest <= smooth, qPrintable(QStringLiteral("a step of %1 where a smooth sound "
                                                           "makes at most %2")
                                                .arg(steepest)
                                                .arg(smooth)));
    if (then == 0.0) {
        // It ends in silence: from its last strong peak, the tone fades out in about 10 ms.
        const std::size_t fadedAt = sound.size() - silence;
        QVERIFY2(silence > kRate / 10, "the tone went on after the rewrite");
        const double fadeMs = 1000.0 * static_cast<double>(fadedAt - lastLoud) / kRate;
        QVERIFY2(fadeMs > 2.0 && fadeMs < 12.0, qPrintable(QString::number(fadeMs)));
    }
    constexpr std::size_t kDropoutFrames = kRate / 1000; // a millisecond and more
    const std::size_t dropout = longestDropout(recording).frames;
    QVERIFY2(dropout < kDropoutFrames, qPrintable(QString::number(dropout)));
}

// Silence, then a rest of half a second: nothing is asked for while the output rests, and
// the tone that the rewrite starts is heard whole, with no gap.
void PulseOutputTest::restingAsksForNothingAndWakesAtARewrite() {
    MonitorRecorder recorder;
    QVERIFY(recorder.flowing());
    Tones tones(0.0, 440.0);
    std::unique_ptr<PulseOutput> output = PulseOutput::open(tones);
    QVERIFY(output);
    waitFor(300);
    output->rest();
    waitFor(100); // a request already on its way may still come
    const long renderedBefore = tones.rendered();
    waitFor(500);
    QCOMPARE(tones.rendered(), renderedBefore);
    output->rewrite();
    waitFor(500);
    const StereoSound recording = recorder.stop();
    QVERIFY(!output->failed());
    const std::vector<float>& sound = recording.left;
    const auto start = std::ranges::find_if(sound, [](float x) { return x != 0.0F; });
    QVERIFY2(sound.end() - start > kRate / 4, "the tone was not heard after the rest");
    float steepest = 0.0F;
    for (auto i = static_cast<std::size_t>(start - sound.begin()) + 1; i < sound.size(); ++i) {
        steepest = std::max(steepest, std::abs(sound[i] - sound[i - 1]));
    }
    QVERIFY2(steepest <= steepestStep(440.0) + kAmplitude / 100,
             qPrintable(QString::number(steepest)));
    constexpr std::size_t kDropoutFrames = kRate / 1000;
    const std::size_t dropout = longestDropout(recording).frames;
    QVERIFY2(dropout < kDropoutFrames, qPrintable(QString::number(dropout)));
}

// Connecting to a server that is not there fails at once, rather than waiting for it.
void PulseOutputTest::noServerNoOutput() {
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse-socket");
    Tones tones(440.0, 0.0);
    const std::unique_ptr<PulseOutput> output = PulseOutput::open(tones);
    qputenv("PULSE_SERVER", server);
    QVERIFY(!output);
}

QTEST_APPLESS_MAIN(PulseOutputTest)

#include "tst_pulseoutput.moc"
