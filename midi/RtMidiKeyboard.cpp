#include "midi/RtMidiKeyboard.h"

#include "notation/Texts.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <chrono>
#include <cstdlib>
#include <jack/jack.h>
#include <unistd.h>
#include <utility>

namespace tonalith::midi {

namespace {

constexpr unsigned char kNoteOff = 0x80;
constexpr unsigned char kNoteOn = 0x90;
constexpr unsigned char kControlChange = 0xB0;
constexpr unsigned char kMessageKind = 0xF0;

// The libraries' own complaints about a missing system go nowhere: the problem says it.
void quietJack(const char* /*message*/) {}
// NOLINTNEXTLINE(cert-dcl50-cpp): the ALSA library's handler type is variadic
void quietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* /*format*/, ...) {}

// Where the sequencer's kernel side shows itself; it is gone with its device.
constexpr const char* kAlsaSequencerDevice = "/dev/snd/seq";

// Without the device the ALSA library is not asked: looking again every few seconds for a
// sequencer that is not there costs a look at one file.
bool alsaSequencerFound() {
    if (access(kAlsaSequencerDevice, F_OK) != 0) {
        return false;
    }
    snd_lib_error_set_handler(quietAlsa);
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_INPUT, 0) < 0) {
        return false;
    }
    snd_seq_close(sequencer);
    return true;
}

// Seldom enough to cost an idle program nothing measurable, often enough that a server
// started again is heard within a few seconds.
constexpr auto kLookAgainAfter = std::chrono::seconds(3);

// PipeWire's JACK layer (pw-jack) runs a JACK client's node in every graph cycle by default,
// linked or not: the idle program woke 47 times a second and kept the graph from resting.
// Our port only takes what is played into it, and a linked port is run anyway. Whoever
// starts the program may still say otherwise through the same variable.
void letPipeWireRestWhileUnlinked() {
    setenv("PIPEWIRE_PROPS", "{ node.always-process = false }", 0);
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

RtMidiKeyboard::RtMidiKeyboard(std::vector<MidiSystem> systems, KeyListener listener, void* context)
    : systems_(std::move(systems)), listener_(listener), context_(context) {
    openFirstFound();
}

RtMidiKeyboard::~RtMidiKeyboard() {
    close();
}

bool RtMidiKeyboard::openFirstFound() {
    nextLook_ = std::chrono::steady_clock::now() + kLookAgainAfter;
    for (const MidiSystem system : systems_) {
        if (open(system)) {
            problem_.clear();
            connectFirstKeyboard();
            return true;
        }
    }
    if (systems_.size() > 1) {
        problem_ = TONALITH_TEXT("Midi", "no ALSA sequencer and no JACK server were found");
    }
    return false;
}

bool RtMidiKeyboard::keepConnected() {
    if (input_) {
        if (!wentAway()) {
            return false;
        }
        const MidiSystem lost = system_;
        close();
        nextLook_ = std::chrono::steady_clock::now() + kLookAgainAfter;
        problem_ = lost == MidiSystem::Alsa
                       ? TONALITH_TEXT("Midi", "the ALSA sequencer went away; looking for it again")
                       : TONALITH_TEXT("Midi", "the JACK server went away; looking for it again");
        return true;
    }
    if (std::chrono::steady_clock::now() < nextLook_) {
        return false;
    }
    // Until one opens, what was said stays said: that the system went away, or that none
    // was found at the start.
    const std::string said = problem_;
    if (openFirstFound()) {
        return true;
    }
    problem_ = said;
    return false;
}

bool RtMidiKeyboard::wentAway() const {
    if (system_ == MidiSystem::Jack) {
        return jackGone_.load();
    }
    return access(kAlsaSequencerDevice, F_OK) != 0;
}

// The watching client goes last, so that no shutdown it reports outlives this object.
void RtMidiKeyboard::close() {
    if (input_) {
        input_->closePort();
        input_.reset();
    }
    if (jackWatch_ != nullptr) {
        jack_client_close(jackWatch_);
        jackWatch_ = nullptr;
    }
    source_.clear();
}

// Opened before RtMidi's client, this client both finds the server and is told on JACK's
// thread if it goes away.
bool RtMidiKeyboard::watchJack() {
    letPipeWireRestWhileUnlinked();
    jack_set_error_function(quietJack);
    jack_set_info_function(quietJack);
    jack_status_t status{};
    jackWatch_ = jack_client_open("Tonalith-watch", JackNoStartServer, &status);
    if (jackWatch_ == nullptr) {
        return false;
    }
    jackGone_ = false;
    jack_on_info_shutdown(jackWatch_, &RtMidiKeyboard::noteJackGone, this);
    return true;
}

void RtMidiKeyboard::noteJackGone(jack_status_t /*code*/, const char* /*reason*/, void* self) {
    static_cast<RtMidiKeyboard*>(self)->jackGone_ = true;
}

bool RtMidiKeyboard::open(MidiSystem system) {
    const bool found = system == MidiSystem::Alsa ? alsaSequencerFound() : watchJack();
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
        close();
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
    const int first = message->at(1);
    const int second = message->at(2);
    KeyEvent event{.arrivedNanoseconds = nowNanoseconds()};
    if (kind == kNoteOn || kind == kNoteOff) {
        event.key = first;
        event.down = kind == kNoteOn && second > 0;
        event.velocity = event.down ? second : 0;
    } else if (kind == kControlChange) {
        event.kind = KeyEvent::Kind::Control;
        event.controller = first;
        event.value = second;
    } else {
        return;
    }
    const auto* keyboard = static_cast<const RtMidiKeyboard*>(self);
    keyboard->listener_(keyboard->context_, event);
}

void RtMidiKeyboard::takeError(RtMidiError::Type type, const std::string& /*text*/, void* self) {
    if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING) {
        static_cast<RtMidiKeyboard*>(self)->failed_ = true;
    }
}

} // namespace tonalith::midi
