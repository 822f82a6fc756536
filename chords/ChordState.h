#pragma once

#include "notation/NoteNames.h"

#include <cstdint>
#include <string_view>

namespace tonalith {

// The one table every note of the chord on display is named from: 121 entries, 0 to 120.
inline constexpr NameTable kChromaticTable{kNoteCycle, 121};

// The chord on display. Names point into the note tables, which live for the program's
// whole run, so naming a chord allocates nothing.
struct ChordState {
    std::string_view rootName;  // empty until a root is chosen
    std::int16_t rootIndex = 0; // semitones above A
    std::int16_t shiftUp = 0;   // the last upward transposition, in semitones
    std::int16_t shiftDown = 0; // the last downward transposition, in semitones
    std::int16_t thirdInterval = 0;
    bool minor = false;
    bool seventhsEnabled = false;
    std::string_view thirdName;
    std::string_view fifthName;
    std::string_view seventhName; // empty without a seventh
};

} // namespace tonalith
