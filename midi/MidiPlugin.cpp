// The MIDI library's entry point. The program opens this library after its first paint, so
// that nothing of RtMidi, ALSA or JACK is loaded before it.

#include "midi/RtMidiKeyboard.h"

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) tonalith::midi::KeyboardInput*
tonalith_create_keyboard_input(int interfaceVersion, tonalith::midi::KeyListener listener,
                               void* context) {
    using namespace tonalith::midi;
    if (interfaceVersion != kInterfaceVersion || listener == nullptr) {
        return nullptr;
    }
    const char* chosen = std::getenv("TONALITH_MIDI_API");
    return new RtMidiKeyboard(systemsToTry(chosen != nullptr ? chosen : ""), listener, context);
}
