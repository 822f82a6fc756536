#pragma once

// The rules for a learner's name, before the record is asked.

#include "record/RecordTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tonalith::record {

inline constexpr std::size_t kLongestName = 60;

// The name without the blanks around it: every character Unicode counts as white space,
// the no-break and the ideographic spaces too, as a name pasted from elsewhere may bring.
std::string trimmedName(std::string_view name);

// Characters, not bytes: UTF-8 continuation bytes are not counted.
std::size_t characterCount(std::string_view text);

// Empty or too long, or None; whether it is taken is the record's to say.
NameProblem nameProblem(std::string_view trimmed);

// The name as names are told apart: capitals and small letters alike (Unicode's simple case
// folding) in the Latin, Greek, Cyrillic and Armenian scripts, so that "ANNA" is the same
// learner as "anna", and "Ánna" as "ánna" but not as "Anna".
std::string foldedName(std::string_view name);

} // namespace tonalith::record
