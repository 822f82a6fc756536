#pragma once

// The four voices of a chorale, from the top down, as harmony books write chords in parts.

#include <cstddef>
#include <cstdint>

namespace tonalith {

enum class Voice : std::uint8_t { Soprano, Alto, Tenor, Bass };
inline constexpr std::size_t kVoiceCount = 4;

} // namespace tonalith
