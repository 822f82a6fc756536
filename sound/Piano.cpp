#include "sound/Piano.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fluidsynth.h>
#include <fstream>
#include <glib.h>
#include <limits>
#include <sched.h>

namespace tonalith::sound {

namespace {

// FluidSynth reports through its log, which would otherwise go to the terminal. What it
// says is kept out of sight; only its errors count, for they tell of a broken output.
std::atomic<std::uint64_t> fluidErrors = 0;

void countError(int level, const char* /*message*/, void* /*data*/) {
    if (level == FLUID_PANIC || level == FLUID_ERR) {
        ++fluidErrors;
    }
}

void keepLogQuiet() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, countError, nullptr);
    }
}

void dropGlibMessage(const gchar* /*domain*/, GLogLevelFlags /*level*/, const gchar* /*message*/,
                     gpointer /*data*/) {}

// A file that is no SoundFont is tried by the synthesizer's other loaders too, and the
// library behind them complains through GLib straight to the terminal: while a font
// loads, GLib's messages are dropped. The load's own result says whether it failed.
bool loadSoundFont(fluid_synth_t* synth, const std::string& file) {
    const GLogFunc previous = g_log_set_default_handler(dropGlibMessage, nullptr);
    const bool loaded = fluid_synth_sfload(synth, file.c_str(), 1) != FLUID_FAILED;
    g_log_set_default_handler(previous, nullptr);
    return loaded;
}

constexpr double kGain = 0.6;           // a chord peaks near -15 dBFS
constexpr int kVelocity = 90;           // mezzo forte
constexpr int kHoldMilliseconds = 3000; // after its last note starts, a chord is let go
// At 48 kHz a period of 16 ms: a chord is heard 12 to 29 ms after it is asked for while the
// output is open, 3 to 6 ms after when it opens for it (measured). With 11 ms periods the
// server ran dry more often on a busy machine; with 21 ms the delay passed 30 ms.
constexpr int kPeriodFrames = 768;
// A chord cut off by the next fades out in about 10 ms rather than stopping dead.
constexpr int kQuickReleaseTimecents = -8000;
constexpr int kChannels = 2;

std::int64_t framesOf(int milliseconds) {
    constexpr int kMillisecondsPerSecond = 1000;
    return std::int64_t{milliseconds} * Piano::kSampleRate / kMillisecondsPerSecond;
}

// FluidSynth renders on a thread it raises to real-time priority, where the system lets it;
// but PulseAudio's client library sends the data on to the server from a thread of its own
// ("threaded-ml"), left at normal priority, where the window's redrawing can hold it up.
// It is given the same priority, where the system lets it.
void raiseOutputThreads() {
    constexpr int kAudioPriority = 60; // FluidSynth's own
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name == "threaded-ml") {
            const sched_param priority{.sched_priority = kAudioPriority};
            sched_setscheduler(std::stoi(task.path().filename().string()), SCHED_FIFO, &priority);
        }
    }
}

} // namespace

Piano::Piano(const PianoOptions& options) {
    keepLogQuiet();
    settings_ = new_fluid_settings();
    fluid_settings_setstr(settings_, "audio.driver", "pulseaudio");
    fluid_settings_setint(settings_, "audio.period-size", kPeriodFrames);
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_, "synth.reverb.active", options.roomSound ? 1 : 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        problem_ = "the synthesizer could not start";
    } else if (options.soundFont.empty()) {
        problem_ = "no SoundFont was found";
    } else if (!loadSoundFont(synth_, options.soundFont)) {
        problem_ = "the SoundFont could not be read";
    } else {
        loaded_ = true;
    }
}

Piano::~Piano() {
    closeOutput();
    if (synth_ != nullptr) {
        delete_fluid_synth(synth_);
    }
    delete_fluid_settings(settings_);
}

std::string Piano::problem() const {
    return problem_;
}

bool Piano::openOutput() {
    if (output_ != nullptr) {
        return true;
    }
    if (!loaded_) {
        return false;
    }
    errorsBeforeOpen_ = fluidErrors;
    output_ = new_fluid_audio_driver2(settings_, &Piano::renderForOutput, this);
    raiseOutputThreads();
    problem_ = output_ == nullptr ? "no audio output was found" : "";
    return output_ != nullptr;
}

// Whatever sounded stops with the output, so that it does not resume when the output next
// opens.
void Piano::closeOutput() {
    if (output_ == nullptr) {
        return;
    }
    delete_fluid_audio_driver(output_);
    output_ = nullptr;
    fluid_synth_all_sounds_off(synth_, -1);
    const std::scoped_lock lock(newestLock_);
    newest_.reset();
    released_ = true;
    notesStarted_ = current_.pitches.count;
    sounding_ = false;
}

bool Piano::outputFailed() const {
    return output_ != nullptr && fluidErrors > errorsBeforeOpen_;
}

void Piano::perform(const Performance& performance) {
    if (!loaded_) {
        return;
    }
    const std::scoped_lock lock(newestLock_);
    newest_ = performance;
    sounding_ = true;
}

int Piano::renderForOutput(void* piano, int frames, int /*effectsCount*/, float** /*effects*/,
                           int outputsCount, float** outputs) {
    if (outputsCount < kChannels) {
        return FLUID_FAILED;
    }
    static_cast<Piano*>(piano)->render(frames, outputs[0], outputs[1]);
    return FLUID_OK;
}

void Piano::render(int frames, float* left, float* right) {
    takeNewest();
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

// The chord under way fades out on its channel; the newest starts on the other, with its
// natural release.
void Piano::takeNewest() {
    const std::scoped_lock lock(newestLock_);
    if (!newest_) {
        if (released_ && fluid_synth_get_active_voice_count(synth_) == 0) {
            sounding_ = false;
        }
        return;
    }
    fluid_synth_set_gen(synth_, channel_, GEN_VOLENVRELEASE, kQuickReleaseTimecents);
    fluid_synth_all_notes_off(synth_, channel_);
    channel_ = (channel_ + 1) % kChannels;
    fluid_synth_set_gen(synth_, channel_, GEN_VOLENVRELEASE, 0);
    current_ = *newest_;
    newest_.reset();
    frame_ = 0;
    stepFrames_ = framesOf(current_.stepMilliseconds);
    notesStarted_ = 0;
    released_ = current_.pitches.count == 0; // an empty performance is silence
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
