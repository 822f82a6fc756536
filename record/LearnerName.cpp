#include "record/LearnerName.h"

#include <algorithm>

namespace tonalith::record {

namespace {
constexpr std::string_view kBlanks = " \t\n\r\f\v";
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;
} // namespace

std::string trimmedName(std::string_view name) {
    const auto first = name.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = name.find_last_not_of(kBlanks);
    return std::string(name.substr(first, last - first + 1));
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) {
        return (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuation;
    }));
}

NameProblem nameProblem(std::string_view trimmed) {
    if (trimmed.empty()) {
        return NameProblem::Empty;
    }
    return characterCount(trimmed) > kLongestName ? NameProblem::TooLong : NameProblem::None;
}

} // namespace tonalith::record
