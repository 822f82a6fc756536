#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tonalith::midi {

// A key going down or up on a keyboard instrument, numbered as MIDI numbers it (middle C is
// 60), with how hard it was struck (1-127; 0 for a key let go) and the moment it reached the
// program's port on the steady clock. A control change (the sustain pedal, all notes off)
// comes as one too.
struct KeyEvent {
    enum class Kind : std::uint8_t { Key, Control };
    Kind kind = Kind::Key;
    int key = 0;
    bool down = false;
    int velocity = 0;
    int controller = 0; // a control change's number and value, as MIDI numbers them
    int value = 0;
    std::int64_t arrivedNanoseconds = 0;
};

// Called on the MIDI system's own thread, once for each event, in order.
using KeyListener = void (*)(void* context, KeyEvent event);

// The program's own MIDI input port, named kPortName, open for any keyboard to play into;
// it also connects one source itself when asked. All calls come from one thread.
class KeyboardInput {
  public:
    KeyboardInput() = default;
    KeyboardInput(const KeyboardInput&) = delete;
    KeyboardInput& operator=(const KeyboardInput&) = delete;
    KeyboardInput(KeyboardInput&&) = delete;
    KeyboardInput& operator=(KeyboardInput&&) = delete;
    // The port closes and no listener is called once this returns.
    virtual ~KeyboardInput() = default;

    // Why no keyboard can be heard, in a few words; empty while the port is open.
    [[nodiscard]] virtual std::string problem() const = 0;
    // The MIDI system listened through: "ALSA" or "JACK".
    [[nodiscard]] virtual std::string system() const = 0;
    // The ports that can play into the program's, as found now.
    [[nodiscard]] virtual std::vector<std::string> sources() = 0;
    // Connects this source to the program's port in place of the one before, or none for
    // an empty name; false if it is no longer there.
    virtual bool listenTo(const std::string& source) = 0;
    // The source connected; empty for none.
    [[nodiscard]] virtual std::string source() const = 0;
    // Called every second or so. Notices a MIDI system that went away, closing the port,
    // and while none is there looks for one again every few seconds: once one is back, the
    // port opens again and the first hardware keyboard is connected, as at the start. True
    // when this changed what problem() says.
    virtual bool keepConnected() = 0;
};

inline constexpr const char* kPortName = "Tonalith";

// The MIDI library's one entry point, looked up by this name. The caller owns the input;
// it gets one, which may have a problem from the start, unless the library was built
// against another version of this interface: then it gets none.
inline constexpr const char* kCreateInputSymbol = "tonalith_create_keyboard_input";
inline constexpr int kInterfaceVersion = 2;
using CreateInput = KeyboardInput* (*)(int interfaceVersion, KeyListener listener, void* context);

} // namespace tonalith::midi
