#include "notation/Engraving.h"

namespace tonalith {

namespace {

bool overlap(const SignReach& one, const SignReach& other) {
    return one.top < other.bottom && other.top < one.bottom;
}

// The notes with signs in the order they are placed: from both ends inwards, top first.
std::array<std::optional<std::size_t>, kMaxSigns> placingOrder(const ChordSigns& signs) {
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

} // namespace

SignColumns placeSigns(const ChordSigns& signs) {
    SignColumns columns;
    for (const std::optional<std::size_t>& note : placingOrder(signs)) {
        if (!note) {
            break;
        }
        const SignReach& reach = *signs.at(*note);
        const auto taken = [&](int column) {
            for (std::size_t other = 0; other < kMaxSigns; ++other) {
                if (columns.at(other) == column && overlap(reach, *signs.at(other))) {
                    return true;
                }
            }
            return false;
        };
        int column = 0;
        while (taken(column)) {
            ++column;
        }
        columns.at(*note) = column;
    }
    return columns;
}

} // namespace tonalith
