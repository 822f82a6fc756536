#pragma once

#include "NoteNames.h"

#include <cstdint>
#include <string_view>

namespace tonalith {

// The one table every note of the chord on display is named from: 121 entries, 0 to 120.
inline constexpr NameTable kChromaticTable{kNoteCycle, 121};

// The chord on display. Names point into the note tables, which live for the program's
// whole run, so naming a chord allocates nothing.
struct ChordState {
    std::string_view RootName;
    std::int16_t RootIndex = 0;
    std::int16_t ShiftUp = 0;
    std::int16_t ShiftDown = 0;
    std::int16_t ThirdInterval = 0; // 4 from the window's load on
    std::string_view SeventhText;
    std::string_view ThirdName;
    std::string_view FifthName;
};

} // namespace tonalith
