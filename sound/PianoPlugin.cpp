// The sound library's entry point. The program opens this library after its first paint,
// so that nothing of the synthesizer or the audio system is loaded before it.

#include "sound/Piano.h"
#include "sound/SoundFonts.h"

#include <cstdlib>
#include <string_view>

extern "C" __attribute__((visibility("default"))) tonalith::sound::Instrument*
tonalith_create_piano(int interfaceVersion) {
    using namespace tonalith::sound;
    if (interfaceVersion != kInterfaceVersion) {
        return nullptr;
    }
    const char* chosen = std::getenv("TONALITH_SOUNDFONT");
    // The benchmark of steadiness plays through FluidSynth's own driver too, to compare.
    const char* output = std::getenv("TONALITH_AUDIO_OUTPUT");
    return new Piano(
        {.soundFont = chooseSoundFont(kSoundFonts, chosen != nullptr ? chosen : ""),
         .synthesizerDriver = output != nullptr && std::string_view(output) == "fluidsynth"});
}
