#pragma once

// The controls of the two picture windows, one row each.

#include "app/controls/ControlTable.h"

#include <array>

namespace tonalith::picture_windows {

using K = ControlKind;

inline constexpr TwipsRect kPortraitClientArea{0, 0, 6000, 5895};
inline constexpr auto kPortraitControls = std::to_array<ControlRow>({
    {K::PictureAsIs, kNoRole, "Picture", "", kPortraitClientArea, "portrait"},
});

inline constexpr TwipsRect kFarewellClientArea{0, 0, 5565, 5700};
inline constexpr auto kFarewellControls = std::to_array<ControlRow>({
    {K::PictureAsIs, kNoRole, "Picture", "", kFarewellClientArea, "logo"},
});

} // namespace tonalith::picture_windows
