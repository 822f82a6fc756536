#pragma once

#include "sound/HandOffQueue.h"
#include "sound/Instrument.h"
#include "sound/LatestValue.h"
#include "sound/PulseOutput.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <fluidsynth.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tonalith::sound {

struct PianoOptions {
    std::string soundFont; // empty: none was found
    bool roomSound = true; // reverb; offline checks of pitch leave it out
    // FluidSynth's own PulseAudio driver in place of ours, to compare the two: its buffer is
    // one period, so it answers as fast only by risking running dry.
    bool synthesizerDriver = false;
};

// FluidSynth's General MIDI piano, played through our own PulseAudio output (PipeWire serves
// it too). Notes start at the exact frame they are due, so an arpeggio keeps its beat
// whatever the output's buffer.
class Piano final : public Instrument, private AudioSource {
  public:
    static constexpr int kSampleRate = 48000;

    explicit Piano(const PianoOptions& options);
    ~Piano() override;
    Piano(const Piano&) = delete;
    Piano& operator=(const Piano&) = delete;
    Piano(Piano&&) = delete;
    Piano& operator=(Piano&&) = delete;

    [[nodiscard]] bool loaded() const override { return loaded_; }
    [[nodiscard]] std::string problem() const override;
    bool openOutput() override;
    void closeOutput() override;
    [[nodiscard]] bool outputOpen() const override {
        return (output_ != nullptr && !outputResting_) || driver_ != nullptr;
    }
    [[nodiscard]] bool outputFailed() const override;
    void perform(const Performance& performance) override;
    void playLive(const LiveNote& note) override;
    bool hearSoon(const LiveNote& note) override;
    [[nodiscard]] bool silent() const override;

    // Renders the next `frames` frames into the two channels, adding to what they hold, the
    // newest performance first cutting off the one under way with a short fade. FluidSynth's
    // driver calls it on its own thread; offline checks call it directly.
    void render(int frames, float* left, float* right);

  private:
    enum class CutOff { Fade, AtOnce };
    // Performances are numbered as they are asked for, so that the caller's thread can tell
    // whether the render thread has finished the newest one without sharing a flag that both
    // threads write.
    struct NumberedPerformance {
        Performance performance;
        std::uint64_t number = 0;
    };

    void renderNext(int frames, float* left, float* right) override;
    bool playLiveNotes();
    void playLiveNote(const LiveNote& note);
    void forgetNotesHandedOn();
    void followLive(const LiveNote& note);
    bool startOver() override;
    static int renderForDriver(void* piano, int frames, int effectsCount, float** effects,
                               int outputsCount, float** outputs);
    void begin(const NumberedPerformance& numbered, CutOff cutOff);
    void noteRequest();
    [[nodiscard]] bool requestsStalled() const;
    void renderAhead(int frames, float* left, float* right);
    [[nodiscard]] std::int64_t nextEventFrame() const;
    void playDueEvent();
    void synthesize(int frames, std::array<float*, 2> dry);
    bool wakeOutput();
    void dropOutput();

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    bool synthesizerDriver_ = false;
    std::unique_ptr<PulseOutput> output_;
    // Closed while silent, our output only rests, connected: it wakes at once for the next
    // chord. The caller's thread's own.
    bool outputResting_ = false;
    fluid_audio_driver_t* driver_ = nullptr;
    bool loaded_ = false;
    std::string problem_;
    // When the output last asked for frames, in steady-clock nanoseconds; 0 until its first
    // request. Written by the render thread, read by the caller's: an atomic.
    std::atomic<std::int64_t> lastRequest_ = 0;

    LatestValue<NumberedPerformance> newest_; // waiting for the render thread
    // Keys played live, waiting for the render thread in the order played: none is dropped.
    std::mutex liveLock_;
    std::vector<LiveNote> live_;
    // Keys handed on by a keyboard's thread, waiting for the render thread, which plays them
    // before those above. A player cannot strike this many keys in the few milliseconds
    // between two renders.
    static constexpr std::size_t kNotesHandedOn = 1024;
    HandOffQueue<LiveNote, kNotesHandedOn> handedOn_;
    int wakeUp_ = -1; // written to as a note is handed on, so the output plays it at once
    // The caller's thread's own: the keys it has struck live and not let go, and those the
    // pedal keeps sounding, so that the output stays open while they sound.
    static constexpr std::size_t kKeyNumbers = 128; // as MIDI numbers them
    std::bitset<kKeyNumbers> liveDown_;
    std::bitset<kKeyNumbers> livePedalled_;
    bool livePedal_ = false;
    std::uint64_t performancesAsked_ = 0; // the caller's thread's own
    // The number of the last performance that has finished sounding. Only the render thread
    // writes it while the output is open (the caller's thread only once it has closed it), so
    // a performance asked for meanwhile can never be taken for one that has finished.
    std::atomic<std::uint64_t> quietAfter_ = 0;

    // The render thread's own: the performance under way.
    Performance current_;
    std::uint64_t currentNumber_ = 0;
    int channel_ = 0;
    std::int64_t frame_ = 0; // frames since it began
    std::int64_t stepFrames_ = 0;
    int notesStarted_ = 0;
    bool released_ = true;
};

} // namespace tonalith::sound
