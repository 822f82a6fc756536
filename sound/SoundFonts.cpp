/*
 * Settles on a font path by looking at the disk only, never inside a file.
 */
#include "sound/SoundFonts.h"

#include <filesystem>
#include <system_error>

namespace tonalith::sound {

std::string chooseSoundFont(std::span<const std::string_view> candidates, std::string_view chosen) {
    if (!chosen.empty()) {
        return std::string(chosen);
    }
    for (std::string_view candidate : candidates) {
        std::error_code error;
        // A path that cannot be examined sets `error` instead of throwing, and the search moves
        // on.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return std::string(candidate);
        }
    }
    return {};
}

} // namespace tonalith::sound
