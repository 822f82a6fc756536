#pragma once

// The rules for a learner's name, before the record is asked.

#include "record/RecordTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tonalith::record {

inline constexpr std::size_t kLongestName = 60;

// The name without the blanks around it.
std::string trimmedName(std::string_view name);

// Characters, not bytes: UTF-8 continuation bytes are not counted.
std::size_t characterCount(std::string_view text);

// Empty or too long, or None; whether it is taken is the record's to say.
NameProblem nameProblem(std::string_view trimmed);

} // namespace tonalith::record
