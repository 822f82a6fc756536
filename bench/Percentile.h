#pragma once

// The benchmarks' summary of a run of timings.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tonalith::bench {

// The value below which `fraction` of the values lie: 0.5 the median, 1.0 the largest.
inline double percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1)));
}

} // namespace tonalith::bench
