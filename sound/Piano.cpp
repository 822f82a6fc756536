#include "sound/Piano.h"

#include "notation/Texts.h"
#include "sound/ProcessWorkarounds.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fluidsynth.h>
#include <limits>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tonalith::sound {

namespace {

// FluidSynth reports through its log, which would otherwise go to the terminal: what it
// says is kept out of sight. Whether our own output still works is told by the output
// itself (see outputFailed), not by its messages, which come from every synthesizer in the
// process.
void dropMessage(int /*level*/, const char* /*message*/, void* /*data*/) {}

void keepLogQuiet() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, dropMessage, nullptr);
    }
}

// The General MIDI piano, in the channels' first bank.
constexpr int kPianoProgram = 0;

// With samples loaded as their presets are chosen, only the piano's are read. Letting
// FluidSynth give every channel its default program would also read the drum kit's, for
// the drum channel, and more than double the samples in memory.
bool loadPiano(fluid_synth_t* synth, const std::string& file, int channels) {
    bool loaded = false;
    withGlibMessagesDropped(
        [&] { loaded = fluid_synth_sfload(synth, file.c_str(), 0) != FLUID_FAILED; });
    if (!loaded) {
        return false;
    }
    for (int channel = 0; channel < channels; ++channel) {
        if (fluid_synth_program_change(synth, channel, kPianoProgram) != FLUID_OK) {
            return false;
        }
    }
    return true;
}

constexpr double kGain = 0.6;           // a chord peaks near -15 dBFS
constexpr int kVelocity = 90;           // mezzo forte
constexpr int kHoldMilliseconds = 3000; // after its last note starts, a chord is let go
// FluidSynth's driver, when it is chosen: at 48 kHz a period of 16 ms. A chord was heard 12
// to 29 ms after it was asked for while the output was open; with 11 ms periods the server
// ran dry more often on a busy machine, with 21 ms the delay passed 30 ms.
constexpr int kDriverPeriodFrames = 768;
// A chord cut off by the next fades out in about 10 ms rather than stopping dead.
constexpr int kQuickReleaseTimecents = -8000;
constexpr int kChannels = 2;
// Keys played live sound on a channel of their own, which no performance cuts off.
constexpr int kLiveChannel = kChannels;
constexpr int kSustainController = 64;
constexpr int kPedalDownValue = 127;

// A working output asks for frames every few milliseconds. One that has asked for none for
// this long while there is sound to play has stopped, though its server never said so. On
// a busy machine the first request after opening, and a request now and then, can come late
// by far more than a second, so this is seconds, not one check.
constexpr std::chrono::seconds kStallLimit{5};

static_assert(Piano::kSampleRate == PulseOutput::kSampleRate);

std::int64_t steadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t framesOf(int milliseconds) {
    constexpr int kMillisecondsPerSecond = 1000;
    return std::int64_t{milliseconds} * Piano::kSampleRate / kMillisecondsPerSecond;
}

} // namespace

Piano::Piano(const PianoOptions& options) : synthesizerDriver_(options.synthesizerDriver) {
    keepLogQuiet();
    settings_ = new_fluid_settings();
    fluid_settings_setstr(settings_, "audio.driver", "pulseaudio");
    fluid_settings_setint(settings_, "audio.period-size", kDriverPeriodFrames);
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_, "synth.reverb.active", options.roomSound ? 1 : 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    synth_ = new_fluid_synth(settings_);
    wakeUp_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (synth_ == nullptr) {
        problem_ = TONALITH_TEXT("Sound", "the synthesizer could not start");
    } else if (options.soundFont.empty()) {
        problem_ = TONALITH_TEXT("Sound", "no SoundFont was found");
    } else if (!loadPiano(synth_, options.soundFont, kLiveChannel + 1)) {
        problem_ = TONALITH_TEXT("Sound", "the SoundFont could not be read");
    } else {
        loaded_ = true;
    }
}

Piano::~Piano() {
    dropOutput();
    if (synth_ != nullptr) {
        delete_fluid_synth(synth_);
    }
    delete_fluid_settings(settings_);
    if (wakeUp_ >= 0) {
        close(wakeUp_);
    }
}

std::string Piano::problem() const {
    return problem_;
}

bool Piano::openOutput() {
    if (outputOpen()) {
        return true;
    }
    if (!loaded_) {
        return false;
    }
    lastRequest_ = 0; // the output is yet to ask: a slow start is no stall
    if (wakeOutput()) {
        return true;
    }
    if (synthesizerDriver_) {
        driver_ = new_fluid_audio_driver2(settings_, &Piano::renderForDriver, this);
    } else {
        output_ = PulseOutput::open(*this, wakeUp_);
    }
    raiseAudioClientThreads();
    problem_ = outputOpen() ? "" : TONALITH_TEXT("Sound", "no audio output was found");
    if (!outputOpen()) {
        forgetNotesHandedOn();
    }
    return outputOpen();
}

// A resting output whose server went away meanwhile is connected anew; the next perform()
// wakes one that still works.
bool Piano::wakeOutput() {
    if (!outputResting_) {
        return false;
    }
    outputResting_ = false;
    if (!output_->failed()) {
        return true;
    }
    output_.reset();
    return false;
}

// Our output rests once the sound has died away: nothing is left in it to resume when it
// wakes. Otherwise whatever sounded stops with the output.
void Piano::closeOutput() {
    if (!outputOpen()) {
        return;
    }
    if (output_ && silent() && !output_->failed()) {
        output_->rest();
        outputResting_ = true;
        return;
    }
    dropOutput();
}

void Piano::dropOutput() {
    if (output_ == nullptr && driver_ == nullptr) {
        return;
    }
    output_.reset();
    outputResting_ = false;
    if (driver_ != nullptr) {
        delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
    fluid_synth_all_sounds_off(synth_, -1);
    newest_.clear();
    {
        const std::scoped_lock lock(liveLock_);
        live_.clear();
    }
    forgetNotesHandedOn();
    // The pedal stays where the player holds it, in the synthesizer too.
    liveDown_.reset();
    livePedalled_.reset();
    released_ = true;
    notesStarted_ = current_.pitches.count;
    quietAfter_ = performancesAsked_; // the render thread has gone with the output
}

// The output is lost when its server says so (the context or the stream has failed or been
// terminated), or when it has stopped asking for frames while there is sound to play.
bool Piano::outputFailed() const {
    if (!outputOpen()) {
        return false;
    }
    if (output_ && output_->failed()) {
        return true;
    }
    return !silent() && requestsStalled();
}

bool Piano::requestsStalled() const {
    const std::int64_t last = lastRequest_;
    return last != 0 && steadyNow() - last > std::chrono::nanoseconds(kStallLimit).count();
}

bool Piano::silent() const {
    return quietAfter_ == performancesAsked_ && liveDown_.none() && livePedalled_.none();
}

void Piano::perform(const Performance& performance) {
    if (!loaded_) {
        return;
    }
    newest_.put({.performance = performance, .number = ++performancesAsked_});
    if (output_) {
        output_->rewrite();
    }
}

void Piano::playLive(const LiveNote& note) {
    if (!loaded_) {
        return;
    }
    followLive(note);
    if (!note.handedOn) {
        const std::scoped_lock lock(liveLock_);
        live_.push_back(note);
    }
    if (output_) {
        output_->rewrite(PulseOutput::Haste::Key);
    }
}

// On the keyboard's thread: neither waits for a lock nor allocates.
bool Piano::hearSoon(const LiveNote& note) {
    if (!loaded_ || !handedOn_.put(note)) {
        return false;
    }
    if (wakeUp_ >= 0) {
        eventfd_write(wakeUp_, 1);
    }
    return true;
}

// With no output, nothing renders: notes handed on meanwhile would all sound at once when
// one opens. Keys struck then are heard, if at all, through playLive().
void Piano::forgetNotesHandedOn() {
    while (handedOn_.take()) {
    }
}

// Which keys sound live, as far as this thread can tell: the render thread plays them.
void Piano::followLive(const LiveNote& note) {
    const auto key = static_cast<std::size_t>(note.key) % liveDown_.size();
    switch (note.kind) {
    case LiveNote::Kind::Strike:
        liveDown_.set(key);
        livePedalled_.reset(key);
        break;
    case LiveNote::Kind::LetGo:
        if (liveDown_.test(key) && livePedal_) {
            livePedalled_.set(key);
        }
        liveDown_.reset(key);
        break;
    case LiveNote::Kind::Pedal:
        livePedal_ = note.down;
        if (!note.down) {
            livePedalled_.reset();
        }
        break;
    case LiveNote::Kind::LetGoOfAll:
        liveDown_.reset();
        livePedalled_.reset();
        livePedal_ = false;
        break;
    }
}

// On the render thread. True when there were keys to play. Those handed on come first: the
// caller's thread has followed them, and a panic it sends after them must silence them.
bool Piano::playLiveNotes() {
    bool played = false;
    while (const std::optional<LiveNote> note = handedOn_.take()) {
        playLiveNote(*note);
        played = true;
    }
    std::vector<LiveNote> notes;
    {
        const std::scoped_lock lock(liveLock_);
        notes.swap(live_);
    }
    for (const LiveNote& note : notes) {
        playLiveNote(note);
    }
    return played || !notes.empty();
}

void Piano::playLiveNote(const LiveNote& note) {
    switch (note.kind) {
    case LiveNote::Kind::Strike:
        fluid_synth_noteon(synth_, kLiveChannel, note.key, note.velocity);
        break;
    case LiveNote::Kind::LetGo:
        fluid_synth_noteoff(synth_, kLiveChannel, note.key);
        break;
    case LiveNote::Kind::Pedal:
        fluid_synth_cc(synth_, kLiveChannel, kSustainController, note.down ? kPedalDownValue : 0);
        break;
    case LiveNote::Kind::LetGoOfAll:
        fluid_synth_cc(synth_, kLiveChannel, kSustainController, 0);
        fluid_synth_all_notes_off(synth_, kLiveChannel);
        break;
    }
}

void Piano::noteRequest() {
    lastRequest_ = steadyNow();
}

int Piano::renderForDriver(void* piano, int frames, int /*effectsCount*/, float** /*effects*/,
                           int outputsCount, float** outputs) {
    if (outputsCount < kChannels) {
        return FLUID_FAILED;
    }
    auto* self = static_cast<Piano*>(piano);
    self->noteRequest();
    self->render(frames, outputs[0], outputs[1]);
    return FLUID_OK;
}

void Piano::render(int frames, float* left, float* right) {
    if (const std::optional<NumberedPerformance> newest = newest_.take()) {
        begin(*newest, CutOff::Fade);
    }
    playLiveNotes();
    renderAhead(frames, left, right);
}

void Piano::renderNext(int frames, float* left, float* right) {
    noteRequest();
    renderAhead(frames, left, right);
}

// What the synthesizer has rendered ahead is being dropped, so the chord under way stops at
// once here: the output fades it out from what it wrote. Keys played live start here too,
// and what sounds on goes on from where the synthesizer had rendered to.
bool Piano::startOver() {
    const std::optional<NumberedPerformance> newest = newest_.take();
    if (newest) {
        begin(*newest, CutOff::AtOnce);
    }
    const bool played = playLiveNotes();
    return newest.has_value() || played;
}

// The newest performance starts on the other channel, with its natural release; the one
// under way is cut off.
void Piano::begin(const NumberedPerformance& numbered, CutOff cutOff) {
    if (cutOff == CutOff::AtOnce) {
        for (int channel = 0; channel < kChannels; ++channel) {
            fluid_synth_all_sounds_off(synth_, channel);
        }
    } else {
        fluid_synth_set_gen(synth_, channel_, GEN_VOLENVRELEASE, kQuickReleaseTimecents);
        fluid_synth_all_notes_off(synth_, channel_);
    }
    channel_ = (channel_ + 1) % kChannels;
    fluid_synth_set_gen(synth_, channel_, GEN_VOLENVRELEASE, 0);
    current_ = numbered.performance;
    currentNumber_ = numbered.number;
    frame_ = 0;
    stepFrames_ = framesOf(current_.stepMilliseconds);
    notesStarted_ = 0;
    released_ = current_.pitches.count == 0; // an empty performance is silence
}

void Piano::renderAhead(int frames, float* left, float* right) {
    if (released_ && fluid_synth_get_active_voice_count(synth_) == 0) {
        quietAfter_ = currentNumber_;
    }
    int done = 0;
    while (done < frames) {
        const std::int64_t due = nextEventFrame();
        const auto chunk = static_cast<int>(std::min<std::int64_t>(frames - done, due - frame_));
        if (chunk > 0) {
            synthesize(chunk, {left + done, right + done});
            done += chunk;
            frame_ += chunk;
        }
        if (frame_ == due) {
            playDueEvent();
        }
    }
}

std::int64_t Piano::nextEventFrame() const {
    if (notesStarted_ < current_.pitches.count) {
        return notesStarted_ * stepFrames_;
    }
    if (!released_) {
        return std::max<std::int64_t>(0, current_.pitches.count - 1) * stepFrames_ +
               framesOf(kHoldMilliseconds);
    }
    return std::numeric_limits<std::int64_t>::max();
}

void Piano::playDueEvent() {
    if (notesStarted_ < current_.pitches.count) {
        const int key = current_.pitches.notes.at(static_cast<std::size_t>(notesStarted_));
        fluid_synth_noteon(synth_, channel_, key, kVelocity);
        ++notesStarted_;
    } else if (!released_) {
        fluid_synth_all_notes_off(synth_, channel_);
        released_ = true;
    }
}

// The driver gives no buffers of its own to the effects: they are mixed into the two channels.
void Piano::synthesize(int frames, std::array<float*, 2> dry) {
    std::array<float*, 4> effects = {dry[0], dry[1], dry[0], dry[1]};
    fluid_synth_process(synth_, frames, static_cast<int>(effects.size()), effects.data(),
                        static_cast<int>(dry.size()), dry.data());
}

} // namespace tonalith::sound
