/*
 * Puts a chord's signs into columns in two ways. placeSigns is greedy: it takes the notes as
 * placingOrder lists them and settles each one once. packSigns starts from that result, tries
 * every way of spreading the signs over four columns and keeps a better one. Throughout, a column
 * is set exactly where the note has a sign, and the helpers dereference signs on that ground.
 */
#include "notation/Engraving.h"

#include <algorithm>
#include <numeric>

namespace tonalith {

namespace {

bool overlap(const SignReach& one, const SignReach& other) {
    // Both bounds are strict, so signs that only touch, one's bottom equal to the other's top, may
    // share a column.
    return one.top < other.bottom && other.top < one.bottom;
}

// The notes with signs in the order they are placed: from both ends inwards, top first.
std::array<std::optional<std::size_t>, kMaxSigns> placingOrder(const ChordSigns& signs) {
    // Slots after the last sign stay empty: signs on notes 0, 1 and 3 give 3, 0, 1 and one empty
    // slot, which ends placeSigns' loop.
    std::array<std::optional<std::size_t>, kMaxSigns> order;
    std::size_t low = 0;
    std::size_t high = kMaxSigns;
    bool fromTop = true;
    for (std::optional<std::size_t>& next : order) {
        while (low < high && !signs.at(low)) {
            ++low;
        }
        while (low < high && !signs.at(high - 1)) {
            --high;
        }
        if (low == high) {
            break;
        }
        next = fromTop ? --high : low++;
        fromTop = !fromTop;
    }
    return order;
}

// Columns that no two overlapping signs share, used from the nearest out without a gap.
bool canBeEngraved(const ChordSigns& signs, const SignColumns& columns) {
    std::array<bool, kMaxSigns> used{};
    for (std::size_t one = 0; one < kMaxSigns; ++one) {
        if (!columns.at(one)) {
            continue;
        }
        used.at(static_cast<std::size_t>(*columns.at(one))) = true;
        for (std::size_t other = 0; other < one; ++other) {
            if (columns.at(other) == columns.at(one) && overlap(*signs.at(one), *signs.at(other))) {
                return false;
            }
        }
    }
    // Columns 0 and 2 without 1 give true, false, true, false, which is not partitioned, so the
    // gap is refused.
    return std::is_partitioned(used.begin(), used.end(), [](bool inUse) { return inUse; });
}

int widthOf(const ChordSigns& signs, const SignColumns& columns) {
    std::array<int, kMaxSigns> widths{};
    for (std::size_t note = 0; note < kMaxSigns; ++note) {
        if (columns.at(note)) {
            int& width = widths.at(static_cast<std::size_t>(*columns.at(note)));
            width = std::max(width, signs.at(note)->width);
        }
    }
    return std::accumulate(widths.begin(), widths.end(), 0);
}

int movedFrom(const SignColumns& engravers, const SignColumns& columns) {
    int moved = 0;
    for (std::size_t note = 0; note < kMaxSigns; ++note) {
        moved += engravers.at(note) != columns.at(note) ? 1 : 0;
    }
    return moved;
}

// The next way of putting the signs in columns, counting through every column of every
// sign; false after the last.
bool nextColumns(const ChordSigns& signs, SignColumns& columns) {
    // Counts like an odometer in base four, the lowest sign turning fastest: columns 3, 0 become
    // 0, 1. Four signs make 256 ways.
    for (std::size_t note = 0; note < kMaxSigns; ++note) {
        if (!signs.at(note)) {
            continue;
        }
        if (*columns.at(note) + 1 < static_cast<int>(kMaxSigns)) {
            ++*columns.at(note);
            return true;
        }
        columns.at(note) = 0;
    }
    return false;
}

} // namespace

SignColumns packSigns(const ChordSigns& signs) {
    const SignColumns engravers = placeSigns(signs);
    SignColumns best = engravers;
    SignColumns tried;
    for (std::size_t note = 0; note < kMaxSigns; ++note) {
        tried.at(note) = signs.at(note) ? std::optional{0} : std::nullopt;
    }
    do {
        if (!canBeEngraved(signs, tried)) {
            // In a do loop this still evaluates the condition, so nextColumns moves on to the next
            // way.
            continue;
        }
        const int width = widthOf(signs, tried);
        const int bestWidth = widthOf(signs, best);
        // The engravers' own columns count as zero moved, so they stay whenever no other way is
        // narrower.
        if (width < bestWidth ||
            (width == bestWidth && movedFrom(engravers, tried) < movedFrom(engravers, best))) {
            best = tried;
        }
    } while (nextColumns(signs, tried));
    return best;
}

SignColumns placeSigns(const ChordSigns& signs) {
    SignColumns columns;
    for (const std::optional<std::size_t>& note : placingOrder(signs)) {
        if (!note) {
            break;
        }
        const SignReach& reach = *signs.at(*note);
        const auto taken = [&](int column) {
            for (std::size_t other = 0; other < kMaxSigns; ++other) {
                // A note not placed yet has an empty column, which equals no number, so its sign
                // is not dereferenced.
                if (columns.at(other) == column && overlap(reach, *signs.at(other))) {
                    return true;
                }
            }
            return false;
        };
        int column = 0;
        // Stops at column 3 at the latest, since at most three other signs are in the way.
        while (taken(column)) {
            ++column;
        }
        columns.at(*note) = column;
    }
    return columns;
}

} // namespace tonalith
