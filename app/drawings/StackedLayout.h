#pragma once

#include "app/drawings/DrawingLayout.h"
#include "notation/ChordSpelling.h"

#include <array>
#include <optional>
#include <vector>

namespace tonalith {

// Where each element of a chord stacked from its bass stands, in twips of the main window.
struct StackedLayout {
    struct Head {
        TwipsRect rect;
        bool onLine;
    };
    struct Sign {
        TwipsRect rect;
        int alteration;
    };
    std::array<std::optional<Head>, kMaxChordTones> heads;
    std::array<std::optional<Sign>, kMaxChordTones> signs;
    std::vector<Line> ledgerLines;
};

[[nodiscard]] StackedLayout layOutStackedChord(const SpelledChord& chord);

} // namespace tonalith
