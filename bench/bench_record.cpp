// The practice record's cost: one answer recorded and committed, as the window records
// each verdict; and a record of a million answers, seeded in one transaction: its size,
// how long it takes to open, and the statistics' query of a year by day. Prints one line
// per measure.
//   bench_record [ANSWERS_TIMED] [ANSWERS_SEEDED]

#include "bench/Percentile.h"
#include "record/Record.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tonalith::record;
using tonalith::bench::percentile;
using Clock = std::chrono::steady_clock;

constexpr Millis kStart = 1'765'000'000'000; // December 2025
constexpr Millis kYear = 365LL * 86'400'000;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Answers as a year of practice gives them: four exercises, twelve roots, fourteen kinds.
class AnswerMaker {
  public:
    // Spread evenly over a year, in the order they were given.
    explicit AnswerMaker(int answers) : spacing_(kYear / answers) {}

    Answer next() {
        static const std::array<const char*, 4> exercises = {"name-by-ear", "read-and-name",
                                                             "build-on-keys", "name-inversion"};
        static const std::array<const char*, 12> roots = {
            "c", "c-sharp", "d", "e-flat", "e", "f", "f-sharp", "g", "a-flat", "a", "b-flat", "b"};
        Answer answer;
        answer.learner = 1;
        answer.time = time_;
        time_ += spacing_;
        answer.exercise = exercises.at(random_() % exercises.size());
        answer.level = "level-" + std::to_string(random_() % 8);
        answer.question = {roots.at(random_() % roots.size()),
                           "kind-" + std::to_string(random_() % 14),
                           "inversion-" + std::to_string(random_() % 4), ""};
        answer.expected = answer.question.kind;
        answer.right = random_() % 4 != 0;
        answer.given = answer.right ? answer.expected : "kind-" + std::to_string(random_() % 14);
        answer.input = static_cast<Input>(random_() % 3);
        answer.attempt = random_() % 5 == 0 ? Attempt::Return : Attempt::FirstTry;
        answer.milliseconds = static_cast<int>(400 + random_() % 6000);
        return answer;
    }

  private:
    std::mt19937_64 random_{20261220};
    Millis spacing_;
    Millis time_ = kStart;
};

void timeAnswers(const fs::path& folder, int answers) {
    Record record(folder / "timed.sqlite");
    AnswerMaker maker(answers);
    std::vector<double> times;
    for (int n = 0; n < answers; ++n) {
        const Answer answer = maker.next();
        const auto start = Clock::now();
        if (record.recordAnswer(answer) != Recorded::Written) {
            std::fprintf(stderr, "an answer was not written\n");
            std::exit(1);
        }
        times.push_back(millisecondsSince(start) * 1000);
    }
    std::printf("answer recorded: %.0f us, %.0f us\n", percentile(times, 0.5),
                percentile(times, 0.95));
}

// The record's own insert, run in one transaction with the statement prepared once.
void seed(const fs::path& file, int answers) {
    { Record created(file); }
    SQLite::Database db(file, SQLite::OPEN_READWRITE);
    // Written once, straight into the file: no log to copy it from afterwards. Opened as
    // a record again, it goes back to its log.
    db.exec("PRAGMA journal_mode = OFF");
    db.exec("PRAGMA cache_size = -65536");
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO answers (learner, time, exercise, level, root, kind, "
                                 "inversion, asked, expected, given, input, right, first_try, "
                                 "milliseconds, in_test) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?)");
    AnswerMaker maker(answers);
    static const std::array<const char*, 3> inputs = {"mouse", "keyboard", "midi"};
    for (int n = 0; n < answers; ++n) {
        const Answer a = maker.next();
        insert.bind(1, a.learner);
        insert.bind(2, a.time);
        insert.bind(3, a.exercise);
        insert.bind(4, a.level);
        insert.bind(5, a.question.root);
        insert.bind(6, a.question.kind);
        insert.bind(7, a.question.inversion);
        insert.bind(8, a.question.asked);
        insert.bind(9, a.expected);
        insert.bind(10, a.given);
        insert.bind(11, inputs.at(static_cast<std::size_t>(a.input)));
        insert.bind(12, a.right ? 1 : 0);
        insert.bind(13, a.attempt == Attempt::FirstTry ? 1 : 0);
        insert.bind(14, a.milliseconds);
        insert.bind(15, 0);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

void measureSeeded(const fs::path& folder, int answers) {
    const fs::path file = folder / "seeded.sqlite";
    auto start = Clock::now();
    seed(file, answers);
    std::printf("seeded %d answers in one transaction: %.1f s\n", answers,
                millisecondsSince(start) / 1000);
    const double megabytes = static_cast<double>(fs::file_size(file)) / 1e6;
    std::printf("file size per 1000000 answers: %.0f MB\n", megabytes * 1e6 / answers);
    start = Clock::now();
    Record record(file);
    std::printf("record of %d answers opened: %.1f ms\n", answers, millisecondsSince(start));
    start = Clock::now();
    const auto days = record.days(1, {kStart, kStart + kYear}, 60);
    std::printf("a year of answers by day: %.0f ms (%zu days)\n", millisecondsSince(start),
                days.size());
    start = Clock::now();
    const auto confusions = record.confusions(1, {kStart, kStart + kYear});
    std::printf("a year's confusions: %.0f ms (%zu pairs)\n", millisecondsSince(start),
                confusions.size());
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
    timeAnswers(folder, timed);
    measureSeeded(folder, seeded);
    fs::remove_all(folder);
}
