#include "sound/PulseOutput.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sys/eventfd.h>
#include <utility>

namespace tonalith::sound {

namespace {

constexpr int kChannels = 2;
constexpr std::size_t kFrameBytes = kChannels * sizeof(float);
constexpr int kMicrosecondsPerSecond = 1'000'000;

constexpr int framesOf(int milliseconds) {
    constexpr int kMillisecondsPerSecond = 1000;
    return milliseconds * PulseOutput::kSampleRate / kMillisecondsPerSecond;
}

// How far ahead the stream is kept: a render thread held up for less than this never lets
// the server run dry. It costs no delay, since a new performance rewrites it.
constexpr int kBufferFrames = framesOf(200);
// The server asks for more whenever this much has played, and keeps no more than this much
// in the sound card's own buffer, so that what it has not yet read is heard this soon.
// PipeWire runs its whole graph in cycles of the largest power of two that fits in it: at
// 10 ms that was 256 frames (5.3 ms), too short a cycle for a busy machine to keep, and
// held chords fell silent for a cycle now and then. 512 frames give it 10.7 ms cycles.
constexpr int kRequestFrames = 512;
// A rewrite starts this far after the read position the server reported, adjusted for the
// time since: the new frames must arrive before the server reads there. On a busy machine
// our thread and the server's each wait for a core now and then; with 2 ms, one rewrite in
// about six came late there and cut into its own fade with a click.
constexpr int kRewriteGuardFrames = framesOf(10);
// A key played live starts sooner. Its strike masks a rewrite that comes a little late, and
// a key must sound as it goes down, or the player hears the delay.
constexpr int kKeyRewriteGuardFrames = framesOf(3);
// What a rewrite renders at once; the server asks for the rest of the buffer right after.
// Until that rest is written, this is all the stream holds ahead, so it must outlast a render
// thread held up in between: on a busy machine one render in a few hundred took 50 ms in a
// sanitized build, and with 20 ms here the server ran dry mid-chord. Rendering 100 ms takes
// about a millisecond.
constexpr int kRewriteFrames = framesOf(100);
// The cut-off sound fades out over this long rather than stopping dead.
constexpr int kFadeFrames = framesOf(10);
constexpr int kKeptFrames = 2 * kBufferFrames; // written frames kept for fading
constexpr int kChunkFrames = 4096;

std::uint32_t bytesOf(int frames) {
    return static_cast<std::uint32_t>(static_cast<std::size_t>(frames) * kFrameBytes);
}

// The old sound's share of the mix, `done` frames into the fade: a raised cosine, so that
// neither end of it bends sharply.
float fadeOutGain(int done) {
    const double angle = std::numbers::pi * (2 * done + 1) / (4 * kFadeFrames);
    return static_cast<float>(std::cos(angle) * std::cos(angle));
}

// What a volume control shows of the program and its stream: its name, the desktop entry
// it is known by, that entry's icon, and what it plays.
pa_proplist* describedAs(const char* mediaName) {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tonalith");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, TONALITH_APP_ID);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, TONALITH_APP_ID);
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    if (mediaName != nullptr) {
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, mediaName);
    }
    return properties;
}

} // namespace

PulseOutput::PulseOutput(AudioSource& source)
    : source_(source), written_(static_cast<std::size_t>(kKeptFrames) * kChannels) {}

std::unique_ptr<PulseOutput> PulseOutput::open(AudioSource& source, int wakeUp) {
    std::unique_ptr<PulseOutput> output(new PulseOutput(source));
    if (!output->connect()) {
        return nullptr;
    }
    output->watchWakeUp(wakeUp);
    return output;
}

void PulseOutput::watchWakeUp(int wakeUp) {
    if (wakeUp < 0) {
        return;
    }
    pa_threaded_mainloop_lock(loop_);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    wakeUp_ = api->io_new(api, wakeUp, PA_IO_EVENT_INPUT, &PulseOutput::onWokenUp, this);
    pa_threaded_mainloop_unlock(loop_);
}

// On the output's thread, the loop locked. A resting output is woken by its owner's
// rewrite, which plays what is waiting then.
void PulseOutput::onWokenUp(pa_mainloop_api* /*api*/, pa_io_event* /*event*/, int descriptor,
                            pa_io_event_flags_t /*flags*/, void* output) {
    eventfd_t count = 0;
    eventfd_read(descriptor, &count);
    auto* self = static_cast<PulseOutput*>(output);
    if (self->corked_ || pa_stream_get_state(self->stream_) != PA_STREAM_READY) {
        return;
    }
    self->rewriteGuardFrames_ = kKeyRewriteGuardFrames;
    self->askForReadPosition();
}

bool PulseOutput::connect() {
    return connectContext() && connectStream();
}

bool PulseOutput::connectContext() {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr) {
        return false;
    }
    pa_proplist* properties = describedAs(nullptr);
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Tonalith", properties);
    pa_proplist_free(properties);
    if (context_ == nullptr) {
        return false;
    }
    pa_context_set_state_callback(context_, &PulseOutput::onContextState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        return false;
    }
    pa_threaded_mainloop_lock(loop_);
    waitUntil([this] {
        const pa_context_state_t state = pa_context_get_state(context_);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    });
    const bool ready = pa_context_get_state(context_) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(loop_);
    return ready;
}

bool PulseOutput::connectStream() {
    const pa_sample_spec format{
        .format = PA_SAMPLE_FLOAT32NE, .rate = kSampleRate, .channels = kChannels};
    const pa_buffer_attr buffer{.maxlength = UINT32_MAX,
                                .tlength = bytesOf(kBufferFrames),
                                .prebuf = UINT32_MAX,
                                .minreq = bytesOf(kRequestFrames),
                                .fragsize = UINT32_MAX};
    pa_threaded_mainloop_lock(loop_);
    pa_proplist* properties = describedAs("Chord");
    stream_ = pa_stream_new_with_proplist(context_, "Chord", &format, nullptr, properties);
    pa_proplist_free(properties);
    bool ready = stream_ != nullptr;
    if (ready) {
        pa_stream_set_state_callback(stream_, &PulseOutput::onStreamState, this);
        pa_stream_set_write_callback(stream_, &PulseOutput::onWritable, this);
        // Early requests keep the sound card's part of the buffer at one request, and so the
        // read position close to what is heard.
        ready = pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_EARLY_REQUESTS,
                                           nullptr, nullptr) == 0;
    }
    if (ready) {
        waitUntil([this] {
            const pa_stream_state_t state = pa_stream_get_state(stream_);
            return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
        });
        ready = pa_stream_get_state(stream_) == PA_STREAM_READY;
    }
    pa_threaded_mainloop_unlock(loop_);
    return ready;
}

// With the loop locked: the state callbacks wake it.
void PulseOutput::waitUntil(const std::function<bool()>& done) {
    while (!done()) {
        pa_threaded_mainloop_wait(loop_);
    }
}

PulseOutput::~PulseOutput() {
    if (loop_ == nullptr) {
        return;
    }
    pa_threaded_mainloop_lock(loop_);
    if (wakeUp_ != nullptr) {
        pa_threaded_mainloop_get_api(loop_)->io_free(wakeUp_);
    }
    if (stream_ != nullptr) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseOutput::onContextState(pa_context* context, void* output) {
    auto* self = static_cast<PulseOutput*>(output);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        self->failed_ = true;
    }
    pa_threaded_mainloop_signal(self->loop_, 0);
}

void PulseOutput::onStreamState(pa_stream* stream, void* output) {
    auto* self = static_cast<PulseOutput*>(output);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (!PA_STREAM_IS_GOOD(state)) {
        self->failed_ = true;
    }
    if (state == PA_STREAM_READY && std::exchange(self->rewriteWhenReady_, false)) {
        self->askForReadPosition();
    }
    pa_threaded_mainloop_signal(self->loop_, 0);
}

void PulseOutput::onWritable(pa_stream* /*stream*/, std::size_t bytes, void* output) {
    static_cast<PulseOutput*>(output)->writeAhead(bytes);
}

void PulseOutput::writeAhead(std::size_t bytes) {
    auto frames = static_cast<int>(bytes / kFrameBytes);
    while (frames > 0) {
        const int chunk = std::min(frames, kChunkFrames);
        renderNext(chunk);
        keep({.first = writtenEnd_, .frames = chunk}, false);
        pa_stream_write(stream_, interleaved_.data(), bytesOf(chunk), nullptr, 0, PA_SEEK_RELATIVE);
        writtenEnd_ += chunk;
        frames -= chunk;
    }
}

// A stream still connecting rewrites as soon as it is ready, so that nothing asked for
// during a slow start is lost.
void PulseOutput::rewrite(Haste haste) {
    pa_threaded_mainloop_lock(loop_);
    rewriteGuardFrames_ = haste == Haste::Key ? kKeyRewriteGuardFrames : kRewriteGuardFrames;
    setCorked(false);
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) {
        askForReadPosition();
    } else {
        rewriteWhenReady_ = true;
    }
    pa_threaded_mainloop_unlock(loop_);
}

void PulseOutput::rest() {
    pa_threaded_mainloop_lock(loop_);
    setCorked(true);
    pa_threaded_mainloop_unlock(loop_);
}

// With the loop locked. The server takes its requests in order: a read position asked for
// after waking comes from the stream playing again.
void PulseOutput::setCorked(bool corked) {
    if (corked_ == corked || pa_stream_get_state(stream_) != PA_STREAM_READY) {
        return;
    }
    if (pa_operation* asked = pa_stream_cork(stream_, corked ? 1 : 0, nullptr, nullptr)) {
        pa_operation_unref(asked);
        corked_ = corked;
    }
}

// With the loop locked. The read position is asked for afresh: the one kept by the library
// may be a tenth of a second old. Should the question not go out, the rewrite starts from
// the position known. While one is on its way, its answer rewrites for whatever has been asked
// since: a storm of keys, each handed on as it comes, rewrites as often as the server answers,
// not once a key.
void PulseOutput::askForReadPosition() {
    if (asking_) {
        return;
    }
    if (pa_operation* asked =
            pa_stream_update_timing_info(stream_, &PulseOutput::onTimingKnown, this)) {
        pa_operation_unref(asked);
        asking_ = true;
    } else {
        rewriteFromReadPosition();
    }
}

void PulseOutput::onTimingKnown(pa_stream* /*stream*/, int /*success*/, void* output) {
    auto* self = static_cast<PulseOutput*>(output);
    self->asking_ = false;
    self->rewriteFromReadPosition();
}

void PulseOutput::rewriteFromReadPosition() {
    if (!source_.startOver()) {
        return;
    }
    // Rendered before the place is fixed, so that the time it takes does not eat into the guard.
    renderNext(kRewriteFrames);
    const std::int64_t from = firstUnreadFrame() + rewriteGuardFrames_;
    keep({.first = from, .frames = kRewriteFrames}, true);
    pa_stream_write(stream_, interleaved_.data(), bytesOf(kRewriteFrames), nullptr,
                    from * static_cast<std::int64_t>(kFrameBytes), PA_SEEK_ABSOLUTE);
    writtenEnd_ = from + kRewriteFrames;
}

// The server's read position when it answered, moved on by the time since if it is
// playing. Without one, the end of what was written, which is late but never cut short.
std::int64_t PulseOutput::firstUnreadFrame() const {
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    if (timing == nullptr || timing->read_index_corrupt != 0) {
        return writtenEnd_;
    }
    std::int64_t frame = timing->read_index / static_cast<std::int64_t>(kFrameBytes);
    if (timing->playing != 0) {
        const auto since = static_cast<std::int64_t>(pa_timeval_age(&timing->timestamp));
        frame += since * kSampleRate / kMicrosecondsPerSecond;
    }
    return frame;
}

void PulseOutput::renderNext(int frames) {
    left_.assign(static_cast<std::size_t>(frames), 0.0F);
    right_.assign(static_cast<std::size_t>(frames), 0.0F);
    source_.renderNext(frames, left_.data(), right_.data());
}

// Places the frames just rendered at a stretch of the stream: interleaved into interleaved_
// and kept. When fading, the frames written there before fade out under the new ones.
void PulseOutput::keep(Stretch stretch, bool fadeWhatWasThere) {
    const auto count = static_cast<std::size_t>(stretch.frames);
    interleaved_.resize(count * kChannels);
    const std::int64_t keptFrom = std::max<std::int64_t>(0, writtenEnd_ - kKeptFrames);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t frame = stretch.first + static_cast<std::int64_t>(i);
        const auto slot = static_cast<std::size_t>(frame % kKeptFrames) * kChannels;
        float left = left_[i];
        float right = right_[i];
        if (fadeWhatWasThere && i < static_cast<std::size_t>(kFadeFrames) && frame >= keptFrom &&
            frame < writtenEnd_) {
            const float gain = fadeOutGain(static_cast<int>(i));
            left += gain * written_[slot];
            right += gain * written_[slot + 1];
        }
        interleaved_[2 * i] = written_[slot] = left;
        interleaved_[2 * i + 1] = written_[slot + 1] = right;
    }
}

} // namespace tonalith::sound
