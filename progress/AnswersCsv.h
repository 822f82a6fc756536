#pragma once

// A learner's answers as comma-separated values (RFC 4180) that any spreadsheet opens: UTF-8
// with a byte order mark, which some spreadsheets need to take the text for UTF-8, a header
// line, one line an answer in the record's own words, lines ended by CR LF.

#include "record/RecordTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tonalith::progress {

// How far the learner's clock was from UTC, in minutes, at an instant: it changes with
// summer time.
using UtcOffsetAt = std::function<int(record::Millis)>;

// The instant with its offset, to the millisecond: "2026-03-29T01:59:59.250+01:00".
[[nodiscard]] std::string isoTime(record::Millis time, int utcOffsetMinutes);

// A field as it stands, or quoted, its quotes doubled, where it holds a comma, a quote or a
// line break.
[[nodiscard]] std::string csvField(std::string_view text);

[[nodiscard]] std::vector<std::string_view> csvColumns();

[[nodiscard]] std::string answersCsv(std::string_view learnerName,
                                     const std::vector<record::Answer>& answers,
                                     const UtcOffsetAt& utcOffsetAt);

} // namespace tonalith::progress
