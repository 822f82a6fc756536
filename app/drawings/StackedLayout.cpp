#include "app/drawings/StackedLayout.h"

#include "notation/Engraving.h"

#include <algorithm>

namespace tonalith {

namespace {

using namespace staff::stacked;

// The top edge of the line through a step, or of the line a space's middle would have.
constexpr int lineY(int step) {
    return kBottomLineY - step * kStepHeight;
}

const SignSize& signSize(int alteration) {
    const int slot = alteration + kMaxAlteration;
    return kSignSizes.at(static_cast<std::size_t>(slot));
}

// Where the heads stand: in one column, or, for a chord with a second in it, in two, the
// upper note of each second beside the lower one on its right. The two end where the
// staff's lines end, which moves the heads and their signs as little to the left as can
// be.
struct HeadColumns {
    int left = kHeadLeft;
    std::array<bool, kMaxChordTones> besideTheOneBelow{};
    bool two = false;
};

HeadColumns headColumns(const SpelledChord& chord) {
    HeadColumns columns;
    for (std::size_t place = 1; place < kMaxChordTones; ++place) {
        const std::optional<WrittenNote>& below = chord.notes.at(place - 1);
        const std::optional<WrittenNote>& note = chord.notes.at(place);
        if (below && note && note->step - below->step == 1 &&
            !columns.besideTheOneBelow.at(place - 1)) {
            columns.besideTheOneBelow.at(place) = true;
            columns.two = true;
        }
    }
    if (columns.two) {
        columns.left = staff::kLinesRight - 2 * staff::kHeadWidth;
    }
    return columns;
}

TwipsRect headRect(int step, int left) {
    return {left, lineY(step) - kHeadAboveCentre, staff::kHeadWidth, staff::kHeadHeight};
}

Line ledgerLine(int step, const HeadColumns& columns) {
    const int y = lineY(step);
    const int width = columns.two ? 2 * staff::kHeadWidth : staff::kHeadWidth;
    const int right = std::min(columns.left + width + kLedgerOverhang, kArea.left + kArea.width);
    return {"", columns.left - kLedgerOverhang, y, right, y, Ink::WindowText};
}

std::vector<Line> ledgerLinesOf(const SpelledChord& chord, const HeadColumns& columns) {
    const LedgerLines count = ledgerLines(chord);
    std::vector<Line> lines;
    for (int below = 1; below <= count.below; ++below) {
        lines.push_back(ledgerLine(kBottomLineStep - 2 * below, columns));
    }
    for (int above = 1; above <= count.above; ++above) {
        lines.push_back(ledgerLine(kTopLineStep + 2 * above, columns));
    }
    return lines;
}

// How far each note's sign reaches, in twips growing downwards, for placing the columns.
ChordSigns reachesOf(const SpelledChord& chord) {
    ChordSigns reaches;
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        const std::optional<WrittenNote>& note = chord.notes.at(degree);
        if (note && note->spelling.alteration != 0) {
            const SignSize& size = signSize(note->spelling.alteration);
            const int centre = lineY(note->step) + kCentreBelowLine;
            reaches.at(degree) = SignReach{.top = centre - size.up, .bottom = centre + size.down};
        }
    }
    return reaches;
}

// Each column is as wide as its widest sign; the first stands right of all others, as far
// left of the heads as it would stand of a single column of them.
std::array<int, kMaxSigns> columnRights(const SpelledChord& chord, const SignColumns& columns,
                                        const HeadColumns& heads, bool closedUp) {
    const int gap = closedUp ? 0 : kColumnGap;
    std::array<int, kMaxSigns> widths{};
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        if (const std::optional<int> column = columns.at(degree)) {
            const int width = signSize(chord.notes.at(degree)->spelling.alteration).width;
            widths.at(*column) = std::max(widths.at(*column), width);
        }
    }
    std::array<int, kMaxSigns> rights{};
    int right = kSignsRight - (kHeadLeft - heads.left);
    for (std::size_t column = 0; column < kMaxSigns; ++column) {
        rights.at(column) = right;
        right -= widths.at(column) + gap;
    }
    return rights;
}

int leftmostSign(const SpelledChord& chord, const SignColumns& columns,
                 const std::array<int, kMaxSigns>& rights) {
    int leftmost = kSignsRight;
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        if (const std::optional<int> column = columns.at(degree)) {
            const int width = signSize(chord.notes.at(degree)->spelling.alteration).width;
            leftmost = std::min(leftmost, rights.at(*column) - width);
        }
    }
    return leftmost;
}

// Where many signs would reach the clef the chord moves right for them, as far as the
// staff's lines go, and if that is not enough, the columns of signs close up. Returns the
// columns' right edges.
std::array<int, kMaxSigns> makeRoomForSigns(const SpelledChord& chord, const SignColumns& columns,
                                            HeadColumns& heads) {
    const int shortOfRoom =
        kSignsLeftmost - leftmostSign(chord, columns, columnRights(chord, columns, heads, false));
    const int headsRight = heads.left + (heads.two ? 2 : 1) * staff::kHeadWidth;
    heads.left += std::clamp(shortOfRoom, 0, staff::kLinesRight - headsRight);
    std::array<int, kMaxSigns> rights = columnRights(chord, columns, heads, false);
    if (leftmostSign(chord, columns, rights) < kSignsLeftmost) {
        rights = columnRights(chord, columns, heads, true);
    }
    return rights;
}

} // namespace

StackedLayout layOutStackedChord(const SpelledChord& chord) {
    StackedLayout layout;
    const SignColumns columns = placeSigns(reachesOf(chord));
    HeadColumns heads = headColumns(chord);
    const std::array<int, kMaxSigns> rights = makeRoomForSigns(chord, columns, heads);
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        const std::optional<WrittenNote>& note = chord.notes.at(degree);
        if (!note) {
            continue;
        }
        const int left = heads.left + (heads.besideTheOneBelow.at(degree) ? staff::kHeadWidth : 0);
        layout.heads.at(degree) =
            StackedLayout::Head{headRect(note->step, left), note->step % 2 == 0};
        if (const std::optional<int> column = columns.at(degree)) {
            const SignSize& size = signSize(note->spelling.alteration);
            const int right = rights.at(*column);
            const int centre = lineY(note->step) + kCentreBelowLine;
            layout.signs.at(degree) = StackedLayout::Sign{
                {right - size.width, centre - size.up, size.width, size.up + size.down},
                note->spelling.alteration};
        }
    }
    layout.ledgerLines = ledgerLinesOf(chord, heads);
    return layout;
}

} // namespace tonalith
