// The practice record's cost: one answer recorded and committed, as the window records
// each verdict, into a new record and into one of years of answers; and that record, seeded
// in one transaction: its size, how long it takes to open, and the statistics' queries of a
// year and of all time, and a year's confusions with the index it had before. Prints one
// line per measure.
//   bench_record [ANSWERS_TIMED] [ANSWERS_SEEDED]

#include "bench/Percentile.h"
#include "bench/SeededRecord.h"
#include "record/Record.h"
#include "record/RecordFile.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tonalith::record;
using tonalith::bench::percentile;
using Clock = std::chrono::steady_clock;

constexpr Millis kYear = 365LL * 86'400'000;
constexpr int kUtcOffsetMinutes = 60;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A sitting's answers as the window gives them, one after another.
std::vector<Answer> sittingOf(int answers) {
    using namespace tonalith::bench::seeded;
    Sittings sittings({1, answers, 1}, localClock(), 20261220);
    std::vector<Answer> given;
    sittings.each([&](const Answer& answer) { given.push_back(answer); });
    return given;
}

void timeAnswers(const fs::path& file, int answers, const char* into) {
    Record record(file);
    std::vector<double> times;
    for (const Answer& answer : sittingOf(answers)) {
        const auto start = Clock::now();
        if (record.recordAnswer(answer) != Recorded::Written) {
            std::fprintf(stderr, "an answer was not written\n");
            std::exit(1);
        }
        times.push_back(millisecondsSince(start) * 1000);
    }
    std::printf("answer recorded %s: %.0f us, %.0f us\n", into, percentile(times, 0.5),
                percentile(times, 0.95));
}

struct Counts {
    int timed = 0;  // answers recorded one by one
    int seeded = 0; // answers of the seeded record
};

// The statistics' heaviest query of the last year; `as` tells which index it reads.
void measureConfusions(Record& record, Period lastYear, const char* as) {
    const auto start = Clock::now();
    const auto confusions = record.confusions(1, lastYear);
    std::printf("a year's confusions%s: %.0f ms (%zu pairs)\n", as, millisecondsSince(start),
                confusions.size());
}

// The same with the index the record had before step 3 of its schema, and the confusions
// grouped by SQLite as they were then, for comparison.
void measureFormerIndex(const fs::path& file, Period lastYear) {
    {
        SQLite::Database db(file, SQLite::OPEN_READWRITE);
        db.exec("DROP INDEX answers_of_learner_by_time_with_verdicts");
        db.exec("CREATE INDEX answers_of_learner_by_time ON answers (learner, time)");
    }
    Record record(file);
    measureConfusions(record, lastYear, " with the former index");
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    const auto start = Clock::now();
    SQLite::Statement grouped(db, "SELECT exercise, expected, given, count(*) FROM answers "
                                  "WHERE learner = ? AND time >= ? AND time < ? "
                                  "GROUP BY exercise, expected, given "
                                  "ORDER BY exercise, expected, given");
    SQLite::bind(grouped, 1, lastYear.from, lastYear.until);
    std::size_t pairs = 0;
    while (grouped.executeStep()) {
        ++pairs;
    }
    std::printf("a year's confusions grouped by SQLite with the former index: %.0f ms (%zu "
                "pairs)\n",
                millisecondsSince(start), pairs);
}

// A record's days counted once for a time zone and kept, then read as kept, for all time
// and a year; the confusions of all time from their counts, and of a year from its answers.
void measureQueries(Record& record, Period lastYear) {
    constexpr Period kAllTime{0, std::numeric_limits<Millis>::max() / 2};
    for (const char* as : {"counted once for the time zone and kept", "read as kept"}) {
        const auto start = Clock::now();
        const auto days = record.days(1, kAllTime, kUtcOffsetMinutes);
        std::printf("all time by day, %s: %.0f ms (%zu days)\n", as, millisecondsSince(start),
                    days.size());
    }
    auto start = Clock::now();
    const auto days = record.days(1, lastYear, kUtcOffsetMinutes);
    std::printf("a year by day, read as kept: %.1f ms (%zu days)\n", millisecondsSince(start),
                days.size());
    start = Clock::now();
    const auto confusions = record.confusions(1, kAllTime);
    std::printf("all-time confusions: %.1f ms (%zu pairs)\n", millisecondsSince(start),
                confusions.size());
    measureConfusions(record, lastYear, "");
}

void measureSeeded(const fs::path& file, Counts counts) {
    const int answers = counts.seeded;
    auto start = Clock::now();
    tonalith::bench::SeededPractice wanted;
    wanted.answers = answers;
    const auto seeded = tonalith::bench::seedRecord(file, wanted);
    std::printf("seeded %d answers in one transaction: %.1f s\n", answers,
                millisecondsSince(start) / 1000);
    const double megabytes = static_cast<double>(fs::file_size(file)) / 1e6;
    std::printf("file size per 1000000 answers: %.0f MB\n", megabytes * 1e6 / answers);
    const Period lastYear = {seeded.first.practised.until - kYear, seeded.first.practised.until};
    start = Clock::now();
    {
        const Record record(file);
        std::printf("record of %d answers opened: %.1f ms\n", answers, millisecondsSince(start));
    }
    timeAnswers(file, counts.timed, "into the seeded record");
    {
        Record record(file);
        measureQueries(record, lastYear);
    }
    measureFormerIndex(file, lastYear);
}

} // namespace

int main(int argc, char* argv[]) {
    const int timed = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2000;
    const int seeded = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1'000'000;
    std::array<char, 32> name = {"/tmp/bench_record.XXXXXX"};
    if (mkdtemp(name.data()) == nullptr) {
        return 1;
    }
    const fs::path folder(name.data());
    std::printf("commits synchronous: %s\n", std::string(kSynchronous).c_str());
    timeAnswers(folder / "timed.sqlite", timed, "into a new record");
    measureSeeded(folder / "seeded.sqlite", {timed, seeded});
    fs::remove_all(folder);
}
