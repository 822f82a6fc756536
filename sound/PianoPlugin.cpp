// The sound library's entry point. The program opens this library after its first paint,
// so that nothing of the synthesizer or the audio system is loaded before it.

#include "sound/Piano.h"
#include "sound/SoundFonts.h"

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) tonalith::sound::Instrument*
tonalith_create_piano(int interfaceVersion) {
    using namespace tonalith::sound;
    if (interfaceVersion != kInterfaceVersion) {
        return nullptr;
    }
    const char* chosen = std::getenv("TONALITH_SOUNDFONT");
    return new Piano({.soundFont = chooseSoundFont(kSoundFonts, chosen != nullptr ? chosen : "")});
}
