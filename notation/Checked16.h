#pragma once

#include <cstdint>
#include <stdexcept>

namespace tonalith {

// Chord indices are 16-bit signed numbers; a sum that leaves that range is an error,
// never a silent wrap-around.
inline std::int16_t add16(std::int16_t lhs, std::int16_t rhs) {
    std::int16_t sum = 0;
    if (__builtin_add_overflow(lhs, rhs, &sum)) {
        throw std::overflow_error("16-bit index overflow");
    }
    return sum;
}

inline std::int16_t sub16(std::int16_t lhs, std::int16_t rhs) {
    std::int16_t difference = 0;
    if (__builtin_sub_overflow(lhs, rhs, &difference)) {
        throw std::overflow_error("16-bit index overflow");
    }
    return difference;
}

} // namespace tonalith
