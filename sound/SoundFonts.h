#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tonalith::sound {

// Debian's General MIDI SoundFonts, the fullest piano first: FluidR3 when it is installed,
// then whichever the system names its default, then TimGM6mb, which the synthesizer's own
// package brings when nothing else does. A compressed SF3 font comes last: it loads in
// seconds rather than milliseconds.
inline constexpr std::array<std::string_view, 4> kSoundFonts = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf3/default-GM.sf3"};

// The first of `candidates` that exists, or empty. A chosen file (TONALITH_SOUNDFONT) is
// taken as it is, even if it is missing, so that its problem is the one reported.
[[nodiscard]] std::string chooseSoundFont(std::span<const std::string_view> candidates,
                                          std::string_view chosen = {});

} // namespace tonalith::sound
