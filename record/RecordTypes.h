#pragma once

// What the practice record keeps and tells: plain values, no database in sight.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tonalith::record {

using LearnerId = std::int64_t;
// Milliseconds since the epoch, UTC.
using Millis = std::int64_t;

// From `from` up to, not including, `until`.
struct Period {
    Millis from = 0;
    Millis until = 0;
};

struct Learner {
    LearnerId id = 0;
    std::string name; // empty for the learner the record starts with, until named
    Millis created = 0;
    bool operator==(const Learner&) const = default;
};

// Why a name was refused; nothing is changed then.
enum class NameProblem : std::uint8_t {
    None,
    Empty,          // nothing left once trimmed
    TooLong,        // more than kLongestName characters
    Taken,          // another learner has it
    UnknownLearner, // renamed or forgotten, but not in the record
    NotWritable,    // the record cannot be changed now
};

struct AddedLearner {
    NameProblem problem = NameProblem::None;
    LearnerId id = 0; // when added
};

enum class Input : std::uint8_t { Mouse, Keyboard, Midi };

// The answer to a question asked for the first time in a run, or to one brought back.
enum class Attempt : std::uint8_t { FirstTry, Return };

// What was asked, as stable text ids the practice core gives; empty where they do not
// apply. `asked` is for exercises that ask other things, e.g. a numeral in a key.
struct Question {
    std::string root;
    std::string kind;
    std::string inversion;
    std::string asked;
    bool operator==(const Question&) const = default;
};

// One judged answer.
struct Answer {
    LearnerId learner = 0;
    Millis time = 0;
    std::string exercise;
    std::string level;
    Question question;
    std::string expected; // the right answer, in the same ids as `given`
    std::string given;
    Input input = Input::Mouse;
    bool right = false;
    Attempt attempt = Attempt::FirstTry;
    int milliseconds = 0; // from the question shown to the answer
    bool inTest = false;
    bool operator==(const Answer&) const = default;
};

// A memory card: what one learner is to remember of one exercise. An empty root stands
// for every root.
struct CardKey {
    LearnerId learner = 0;
    std::string exercise;
    std::string kind;
    std::string inversion;
    std::string root;
    bool operator==(const CardKey&) const = default;
};

// The scheduler's numbers for a card, kept as it leaves them.
struct Card {
    CardKey key;
    double stability = 0;
    double difficulty = 0;
    std::optional<Millis> lastReview;
    Millis due = 0;
    int reps = 0;
    int lapses = 0;
    bool operator==(const Card&) const = default;
};

// A learner's answers on one day.
struct Day {
    std::int64_t day = 0; // days since 1970-01-01 in the learner's time
    int answers = 0;
    int rightFirstTry = 0;
    int medianMilliseconds = 0;
    bool operator==(const Day&) const = default;
};

// How often one answer was given where another was right (or the same, when right).
struct Confusion {
    std::string exercise;
    std::string expected;
    std::string given;
    int count = 0;
    bool operator==(const Confusion&) const = default;
};

// What went wrong on opening, for the window to tell once.
enum class OpenProblem : std::uint8_t {
    None,
    SetAside,     // the file was unreadable: moved to `setAsideAs`, a new record begun
    NewerVersion, // written by a newer program: read, never changed
    NotWritable,  // the folder or the disk refuses writing: answers kept until it works
};

struct OpenReport {
    OpenProblem problem = OpenProblem::None;
    std::string details; // SQLite's or the system's words, for the curious
    std::filesystem::path setAsideAs;
};

// Where an answer or a card went: to the file, or to memory until the file takes it; or
// nowhere, its learner not being in the record.
enum class Recorded : std::uint8_t { Written, KeptInMemory, Refused };

} // namespace tonalith::record
