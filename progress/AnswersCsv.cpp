/*
 * Builds the whole table as one string in memory: the byte order mark once at the front, the
 * header, then a line for each answer. answersCsv() turns an answer into text fields, and
 * addLine() joins header and answers alike, passing each field through csvField() so that a comma
 * or line break inside a name cannot split a record. Without answers the header still stands.
 */
#include "progress/AnswersCsv.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tonalith::progress {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kMinutesPerHour = 60;
// "2026-03-29T01:59:59.250+01:00" and room to spare.
constexpr std::size_t kLongestTime = 40;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// answersCsv() fills its fields by position, so a column added or moved here needs the same change
// there, or the values stand under the wrong headings.
constexpr std::array<std::string_view, 15> kColumns = {
    "learner",  "time",  "exercise", "level", "root",    "kind",         "inversion", "asked",
    "expected", "given", "input",    "right", "attempt", "milliseconds", "in_test"};

std::string_view inputWord(record::Input input) {
    switch (input) {
    case record::Input::Mouse:
        return "mouse";
    case record::Input::Keyboard:
        return "keyboard";
    case record::Input::Midi:
        return "midi";
    }
    return "";
}

std::string_view attemptWord(record::Attempt attempt) {
    return attempt == record::Attempt::FirstTry ? "first-try" : "return";
}

std::string_view yesNo(bool value) {
    return value ? "yes" : "no";
}

void addLine(std::string& text, const auto& fields) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first) {
            text += ',';
        }
        first = false;
        text += csvField(field);
    }
    text += kLineEnd;
}

} // namespace

std::string isoTime(record::Millis time, int utcOffsetMinutes) {
    using namespace std::chrono;
    // The offset is added first and the sum is then split as if it were UTC, which gives the
    // learner's own date and clock.
    const auto local = sys_time<milliseconds>{milliseconds{time}} + minutes{utcOffsetMinutes};
    // floor rounds towards the past, so an instant before 1970 still gets a clock time counted up
    // from its own midnight.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{local - day};
    // The sign is written apart from the digits: -210 becomes -03:30, and -30 becomes -00:30,
    // where a signed division would lose the minus in the hours.
    const int offset = std::abs(utcOffsetMinutes);
    std::array<char, kLongestTime> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02d.%03d%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()),
                  static_cast<int>(clock.subseconds().count()), utcOffsetMinutes < 0 ? '-' : '+',
                  offset / kMinutesPerHour, offset % kMinutesPerHour);
    return text.data();
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    // A field reading 5" wide comes out as "5"" wide".
    std::string quoted = "\"";
    for (const char letter : text) {
        quoted += letter;
        if (letter == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::vector<std::string_view> csvColumns() {
    return {kColumns.begin(), kColumns.end()};
}

std::string answersCsv(std::string_view learnerName, const std::vector<record::Answer>& answers,
                       const UtcOffsetAt& utcOffsetAt) {
    std::string text(kByteOrderMark);
    addLine(text, kColumns);
    for (const record::Answer& answer : answers) {
        // The offset is asked for at each answer's own instant, so answers on either side of a
        // clock change each get their own.
        const std::array<std::string, kColumns.size()> fields = {
            std::string(learnerName),
            isoTime(answer.time, utcOffsetAt(answer.time)),
            answer.exercise,
            answer.level,
            answer.question.root,
            answer.question.kind,
            answer.question.inversion,
            answer.question.asked,
            answer.expected,
            answer.given,
            std::string(inputWord(answer.input)),
            std::string(yesNo(answer.right)),
            std::string(attemptWord(answer.attempt)),
            std::to_string(answer.milliseconds),
            std::string(yesNo(answer.inTest))};
        addLine(text, fields);
    }
    return text;
}

} // namespace tonalith::progress
