#include "midi/RtMidiKeyboard.h"

#include "notation/Texts.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <chrono>
#include <cstdlib>
#include <jack/jack.h>

namespace tonalith::midi {

namespace {

constexpr unsigned char kNoteOff = 0x80;
constexpr unsigned char kNoteOn = 0x90;
constexpr unsigned char kMessageKind = 0xF0;

// The libraries' own complaints about a missing system go nowhere: the problem says it.
void quietJack(const char* /*message*/) {}
// NOLINTNEXTLINE(cert-dcl50-cpp): the ALSA library's handler type is variadic
void quietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* /*format*/, ...) {}

bool alsaSequencerFound() {
    snd_lib_error_set_handler(quietAlsa);
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_INPUT, 0) < 0) {
        return false;
    }
    snd_seq_close(sequencer);
    return true;
}

// PipeWire's JACK layer (pw-jack) runs a JACK client's node in every graph cycle by default,
// linked or not: the idle program woke 47 times a second and kept the graph from resting.
// Our port only takes what is played into it, and a linked port is run anyway. Whoever
// starts the program may still say otherwise through the same variable.
void letPipeWireRestWhileUnlinked() {
    setenv("PIPEWIRE_PROPS", "{ node.always-process = false }", 0);
}

bool jackServerRuns() {
    letPipeWireRestWhileUnlinked();
    jack_set_error_function(quietJack);
    jack_set_info_function(quietJack);
    jack_status_t status{};
    jack_client_t* client = jack_client_open("Tonalith-probe", JackNoStartServer, &status);
    if (client == nullptr) {
        return false;
    }
    jack_client_close(client);
    return true;
}

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A keyboard is a port of the hardware: under JACK one that captures from a device (the
// server's own "system:midi_capture_1", a bridge's "... (capture): ..."); under ALSA any
// port but the sequencer's loopback.
bool looksLikeKeyboard(const std::string& port, MidiSystem system) {
    if (port.find("Midi Through") != std::string::npos) {
        return false;
    }
    return system == MidiSystem::Alsa || port.find("capture") != std::string::npos;
}

} // namespace

std::vector<MidiSystem> systemsToTry(std::string_view chosen) {
    if (chosen == "alsa") {
        return {MidiSystem::Alsa};
    }
    if (chosen == "jack") {
        return {MidiSystem::Jack};
    }
    return {MidiSystem::Alsa, MidiSystem::Jack};
}

RtMidiKeyboard::RtMidiKeyboard(const std::vector<MidiSystem>& systems, KeyListener listener,
                               void* context)
    : listener_(listener), context_(context) {
    for (const MidiSystem system : systems) {
        if (open(system)) {
            problem_.clear();
            connectFirstKeyboard();
            return;
        }
    }
    if (systems.size() > 1) {
        problem_ = TONALITH_TEXT("Midi", "no ALSA sequencer and no JACK server were found");
    }
}

RtMidiKeyboard::~RtMidiKeyboard() {
    if (input_) {
        input_->closePort();
    }
}

bool RtMidiKeyboard::open(MidiSystem system) {
    const bool found = system == MidiSystem::Alsa ? alsaSequencerFound() : jackServerRuns();
    if (!found) {
        problem_ = system == MidiSystem::Alsa ? TONALITH_TEXT("Midi", "no ALSA sequencer was found")
                                              : TONALITH_TEXT("Midi", "no JACK server runs");
        return false;
    }
    failed_ = false;
    try {
        input_ = std::make_unique<RtMidiIn>(
            system == MidiSystem::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK, kPortName);
        input_->setErrorCallback(&RtMidiKeyboard::takeError, this);
        input_->ignoreTypes(true, true, true);
        input_->setCallback(&RtMidiKeyboard::receive, this);
        input_->openVirtualPort(kPortName);
    } catch (const RtMidiError&) {
        failed_ = true;
    }
    if (failed_) {
        input_.reset();
        problem_ = TONALITH_TEXT("Midi", "the program's MIDI port could not be opened");
        return false;
    }
    system_ = system;
    return true;
}

std::string RtMidiKeyboard::system() const {
    return system_ == MidiSystem::Alsa ? "ALSA" : "JACK";
}

std::vector<std::string> RtMidiKeyboard::sources() {
    std::vector<std::string> found;
    if (input_) {
        const unsigned int count = input_->getPortCount();
        for (unsigned int port = 0; port < count; ++port) {
            found.push_back(input_->getPortName(port));
        }
    }
    return found;
}

// RtMidi connects a source only as it opens the port: the port is opened again, and
// connections others made to it go with the old one.
bool RtMidiKeyboard::listenTo(const std::string& source) {
    if (!input_) {
        return false;
    }
    const std::vector<std::string> found = sources();
    const auto place = std::find(found.begin(), found.end(), source);
    input_->closePort();
    failed_ = false;
    if (place == found.end()) {
        source_.clear();
        input_->openVirtualPort(kPortName);
        return source.empty();
    }
    input_->openPort(static_cast<unsigned int>(place - found.begin()), kPortName);
    source_ = failed_ ? std::string() : source;
    if (failed_) {
        input_->openVirtualPort(kPortName);
    }
    return !source_.empty();
}

void RtMidiKeyboard::connectFirstKeyboard() {
    for (const std::string& port : sources()) {
        if (looksLikeKeyboard(port, system_)) {
            listenTo(port);
            return;
        }
    }
}

// On the MIDI system's thread. A note-on of velocity 0 is a note-off, as running status
// sends it.
void RtMidiKeyboard::receive(double /*timeStamp*/, std::vector<unsigned char>* message,
                             void* self) {
    if (message == nullptr || message->size() < 3) {
        return;
    }
    const unsigned char kind = message->at(0) & kMessageKind;
    if (kind != kNoteOn && kind != kNoteOff) {
        return;
    }
    const auto* keyboard = static_cast<const RtMidiKeyboard*>(self);
    keyboard->listener_(keyboard->context_, {.key = message->at(1),
                                             .down = kind == kNoteOn && message->at(2) > 0,
                                             .arrivedNanoseconds = nowNanoseconds()});
}

void RtMidiKeyboard::takeError(RtMidiError::Type type, const std::string& /*text*/, void* self) {
    if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING) {
        static_cast<RtMidiKeyboard*>(self)->failed_ = true;
    }
}

} // namespace tonalith::midi
