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
// upper note of each second beside the lower one on its right. The two end a little inside
// the staff's lines, which moves the heads and their signs as little to the left as can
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
        columns.left = kPairedHeadsRight - 2 * staff::kHeadWidth;
    }
    return columns;
}

TwipsRect headRect(int step, int left) {
    return {left, lineY(step) - kHeadAboveCentre, staff::kHeadWidth, staff::kHeadHeight};
}

bool inRightColumn(const HeadColumns& columns, std::size_t degree) {
    return columns.besideTheOneBelow.at(degree);
}

// A ledger line runs under the heads of the column or columns that need it: those of the
// notes on it or beyond it, away from the staff. It reaches past the heads it runs under,
// but not under a head beside them.
Line ledgerLine(int step, const SpelledChord& chord, const HeadColumns& columns) {
    bool left = false;
    bool right = false;
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        const std::optional<WrittenNote>& note = chord.notes.at(degree);
        const bool needs =
            note && (step < kBottomLineStep ? note->step <= step : note->step >= step);
        (inRightColumn(columns, degree) ? right : left) |= needs;
    }
    const int middle = columns.left + staff::kHeadWidth;
    const int start = left ? columns.left - kLedgerOverhang : middle;
    const int end = right         ? middle + staff::kHeadWidth + kLedgerOverhang
                    : columns.two ? middle
                                  : middle + kLedgerOverhang;
    const int y = lineY(step);
    return {"", start, y, std::min(end, kArea.left + kArea.width), y, Ink::WindowText};
}

std::vector<Line> ledgerLinesOf(const SpelledChord& chord, const HeadColumns& columns) {
    const LedgerLines count = ledgerLines(chord);
    std::vector<Line> lines;
    for (int below = 1; below <= count.below; ++below) {
        lines.push_back(ledgerLine(kBottomLineStep - 2 * below, chord, columns));
    }
    for (int above = 1; above <= count.above; ++above) {
        lines.push_back(ledgerLine(kTopLineStep + 2 * above, chord, columns));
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
            reaches.at(degree) = SignReach{
                .top = centre - size.up, .bottom = centre + size.down, .width = size.width};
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
// heads may go, and if that is not enough, the columns of signs close up. Returns the
// columns' right edges.
std::array<int, kMaxSigns> makeRoomForSigns(const SpelledChord& chord, const SignColumns& columns,
                                            HeadColumns& heads) {
    const int shortOfRoom =
        kSignsLeftmost - leftmostSign(chord, columns, columnRights(chord, columns, heads, false));
    const int headsRight = heads.left + (heads.two ? 2 : 1) * staff::kHeadWidth;
    heads.left += std::clamp(shortOfRoom, 0, std::max(kHeadsRightmost - headsRight, 0));
    std::array<int, kMaxSigns> rights = columnRights(chord, columns, heads, false);
    if (leftmostSign(chord, columns, rights) < kSignsLeftmost) {
        rights = columnRights(chord, columns, heads, true);
    }
    return rights;
}

struct SignPlaces {
    SignColumns columns;
    std::array<int, kMaxSigns> rights{};
};

// The engravers' columns, or where even closed up they would reach the clef, the narrowest.
SignPlaces placeChordSigns(const SpelledChord& chord, HeadColumns& heads) {
    const ChordSigns reaches = reachesOf(chord);
    const HeadColumns unmoved = heads;
    SignPlaces places{.columns = placeSigns(reaches)};
    places.rights = makeRoomForSigns(chord, places.columns, heads);
    if (leftmostSign(chord, places.columns, places.rights) < kSignsLeftmost) {
        heads = unmoved;
        places.columns = packSigns(reaches);
        places.rights = makeRoomForSigns(chord, places.columns, heads);
    }
    return places;
}

} // namespace

StackedLayout layOutStackedChord(const SpelledChord& chord) {
    StackedLayout layout;
    HeadColumns heads = headColumns(chord);
    const auto [columns, rights] = placeChordSigns(chord, heads);
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        const std::optional<WrittenNote>& note = chord.notes.at(degree);
        if (!note) {
            continue;
        }
        const int left = heads.left + (inRightColumn(heads, degree) ? staff::kHeadWidth : 0);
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
