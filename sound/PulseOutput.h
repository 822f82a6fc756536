#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <pulse/pulseaudio.h>
#include <vector>

namespace tonalith::sound {

// What an output plays. It is asked on the output's own thread, one call at a time.
class AudioSource {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    AudioSource(AudioSource&&) = delete;
    AudioSource& operator=(AudioSource&&) = delete;
    virtual ~AudioSource() = default;

    // The next frames of the two channels, following on from the last; the channels come
    // zeroed.
    virtual void renderNext(int frames, float* left, float* right) = 0;
    // What was rendered ahead and not yet heard is about to be dropped: true when the
    // source has something new to play from there, false to keep what was written.
    virtual bool startOver() = 0;
};

// Our own PulseAudio playback stream (PipeWire's pulse server serves it too), kept a deep
// buffer ahead so that a busy machine never lets it run dry. A new performance does not
// queue behind that buffer: rewrite() replaces it from 10 ms after the server's read
// position, so it is heard about as soon as a fresh stream would be. What sounded before fades
// out there from the copy of what was written, so the cut makes no click.
class PulseOutput {
  public:
    static constexpr int kSampleRate = 48000;

    // Connects and starts the stream; nothing when there is no server to play on. Whenever
    // `wakeUp` (an eventfd, or -1 for none) is written to, the output rewrites as for a key,
    // on its own thread, unless it rests: other threads can have a key heard without
    // waiting for the one that owns the output.
    static std::unique_ptr<PulseOutput> open(AudioSource& source, int wakeUp = -1);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;
    PulseOutput(PulseOutput&&) = delete;
    PulseOutput& operator=(PulseOutput&&) = delete;

    // How soon after the server's read position a rewrite starts: a chord leaves room for a
    // busy machine; a key played live, whose strike masks a late start, is heard sooner.
    enum class Haste : std::uint8_t { Chord, Key };
    // Asks the source to start over at the earliest frame the server has not yet read, and
    // wakes a resting stream.
    void rewrite(Haste haste = Haste::Chord);
    // Pauses the stream, connected, until the next rewrite: a paused stream asks for nothing,
    // so it costs neither process a thing, and waking it is far quicker than connecting
    // anew (on PipeWire, the new stream's links take tens of milliseconds). What it holds
    // is kept, so call it once the sound has died away.
    void rest();
    // The server went away, or dropped the stream.
    [[nodiscard]] bool failed() const { return failed_; }

  private:
    explicit PulseOutput(AudioSource& source);
    bool connect();
    bool connectContext();
    bool connectStream();
    void watchWakeUp(int wakeUp);
    static void onWokenUp(pa_mainloop_api* api, pa_io_event* event, int descriptor,
                          pa_io_event_flags_t flags, void* output);
    void waitUntil(const std::function<bool()>& done);
    static void onContextState(pa_context* context, void* output);
    static void onStreamState(pa_stream* stream, void* output);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* output);
    static void onTimingKnown(pa_stream* stream, int success, void* output);
    void writeAhead(std::size_t bytes);
    void askForReadPosition();
    void rewriteFromReadPosition();
    void setCorked(bool corked);
    [[nodiscard]] std::int64_t firstUnreadFrame() const;
    // Frames of the stream: the first one's place, and how many.
    struct Stretch {
        std::int64_t first = 0;
        int frames = 0;
    };
    void renderNext(int frames);
    void keep(Stretch stretch, bool fadeWhatWasThere);

    AudioSource& source_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_io_event* wakeUp_ = nullptr;
    std::atomic<bool> failed_ = false;
    bool rewriteWhenReady_ = false; // guarded by the loop's lock
    int rewriteGuardFrames_ = 0;    // likewise: the guard of the rewrite asked for last
    bool corked_ = false;           // likewise
    bool asking_ = false;           // likewise: a read position asked for is on its way

    // Touched only with the loop locked, as the output thread's callbacks are: interleaved
    // frames as written, kept for fading out a cut.
    std::vector<float> written_;
    std::int64_t writtenEnd_ = 0; // the stream's frame after the last one written
    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> interleaved_;
};

} // namespace tonalith::sound
