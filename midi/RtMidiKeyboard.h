#pragma once

#include "midi/KeyboardInput.h"

#include <RtMidi.h>
#include <atomic>
#include <chrono>
#include <jack/types.h>
#include <memory>
#include <string_view>

namespace tonalith::midi {

// The MIDI systems listened through, in the order tried when none is chosen: the ALSA
// sequencer, where a desktop shows its USB keyboards, then a running JACK server.
enum class MidiSystem : std::uint8_t { Alsa, Jack };

// The systems to try: the one `chosen` names ("alsa" or "jack"), else both in order.
[[nodiscard]] std::vector<MidiSystem> systemsToTry(std::string_view chosen);

// The program's input port through RtMidi. Each system is looked for before RtMidi opens
// it, so that a missing one is a problem to show, not a message on the terminal or an
// exception (RtMidi throws where the ALSA sequencer is missing). RtMidi does not notice a
// JACK server that goes away: a client of our own, with no ports, is told instead.
class RtMidiKeyboard final : public KeyboardInput {
  public:
    RtMidiKeyboard(std::vector<MidiSystem> systems, KeyListener listener, void* context);
    ~RtMidiKeyboard() override;
    RtMidiKeyboard(const RtMidiKeyboard&) = delete;
    RtMidiKeyboard& operator=(const RtMidiKeyboard&) = delete;
    RtMidiKeyboard(RtMidiKeyboard&&) = delete;
    RtMidiKeyboard& operator=(RtMidiKeyboard&&) = delete;

    [[nodiscard]] std::string problem() const override { return problem_; }
    [[nodiscard]] std::string system() const override;
    [[nodiscard]] std::vector<std::string> sources() override;
    bool listenTo(const std::string& source) override;
    [[nodiscard]] std::string source() const override { return source_; }
    bool keepConnected() override;

  private:
    bool openFirstFound();
    bool open(MidiSystem system);
    bool watchJack();
    [[nodiscard]] bool wentAway() const;
    void close();
    void connectFirstKeyboard();
    static void receive(double timeStamp, std::vector<unsigned char>* message, void* self);
    static void takeError(RtMidiError::Type type, const std::string& text, void* self);
    static void noteJackGone(jack_status_t code, const char* reason, void* self);

    std::vector<MidiSystem> systems_;
    std::unique_ptr<RtMidiIn> input_;
    MidiSystem system_ = MidiSystem::Alsa;
    jack_client_t* jackWatch_ = nullptr;
    std::atomic<bool> jackGone_ = false; // set on JACK's thread
    std::chrono::steady_clock::time_point nextLook_;
    KeyListener listener_;
    void* context_;
    std::string source_;
    std::string problem_;
    bool failed_ = false; // RtMidi reported an error since this was last cleared
};

} // namespace tonalith::midi
