#pragma once

// A practice record as years of daily practice leave it, made in seconds for benchmarks and
// tests: one learner's answers, a sitting each evening, to the four chord exercises with the
// ids the program keeps, the levels taken one after another and the answers growing surer;
// the memory cards of every chord practised, due from a few weeks ago to a few weeks ahead;
// and, when asked, a second learner who began a year ago. The same seed makes the same
// record. Everything is written in one transaction, straight into the file.
//   auto seeded = tonalith::bench::seedRecord(folder / "record.sqlite", {.answers = 10'000});

#include "learning/RecordIds.h"
#include "notation/HeldKeys.h"
#include "practice/Question.h"
#include "record/Record.h"
#include "review/Fsrs.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tonalith::bench {

struct SeededPractice {
    int answers = 1'000'000; // the first learner's
    int years = 10;
    std::uint64_t seed = 20261220;
    // A second learner, named, with a tenth as many answers over the last year.
    bool secondLearner = false;
    // The last day practised; unset, today where the machine is.
    std::optional<review::Day> today;
};

struct SeededLearner {
    record::LearnerId id = 0;
    record::Period practised; // the first answer's time to just after the last's
    int answers = 0;
    int cards = 0;
};

struct SeededRecord {
    review::Day today;
    SeededLearner first;
    std::optional<SeededLearner> second;
};

namespace seeded {

inline constexpr std::int64_t kMillisPerDay = 86'400'000;
inline constexpr std::int64_t kMillisPerSecond = 1'000;
inline constexpr std::int64_t kMillisPerMinute = 60'000;
inline constexpr int kDaysPerYear = 365;
inline constexpr const char* kSecondLearnersName = "Noor";
inline constexpr int kSecondLearnersShare = 10; // of the first learner's answers
inline constexpr double kEven = 0.5;

// A card's day as the record keeps it: the UTC midnight of the local day's number.
inline record::Millis millisOf(review::Day day) {
    return day.time_since_epoch().count() * kMillisPerDay;
}

struct LocalClock {
    review::Day today;
    std::int64_t utcOffsetMillis = 0;
};

inline LocalClock localClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::int64_t offset = local.tm_gmtoff * kMillisPerSecond;
    const std::int64_t localMillis = static_cast<std::int64_t>(now) * kMillisPerSecond + offset;
    return {review::Day{std::chrono::days{localMillis / kMillisPerDay}}, offset};
}

class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    // From `low` to `high`, both included.
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
    template <typename Values> auto pick(const Values& values) {
        return values.at(static_cast<std::size_t>(between(0, static_cast<int>(values.size()) - 1)));
    }

  private:
    std::mt19937_64 engine_;
};

inline std::string keysText(const KeySet& keys) {
    std::string text;
    keys.forEach([&](int key) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(key);
    });
    return text;
}

inline std::vector<Inversion> inversionsOf(ChordKind kind) {
    std::vector<Inversion> inversions;
    std::ranges::copy_if(kAllInversions, std::back_inserter(inversions),
                         [&](Inversion inversion) { return hasInversion(kind, inversion); });
    return inversions;
}

// The exercises' shares of the practice: hearing most, building least.
inline constexpr std::array kExerciseShares = {std::pair{practice::Exercise::HearAndName, 35},
                                               std::pair{practice::Exercise::ReadAndName, 30},
                                               std::pair{practice::Exercise::BuildTheChord, 20},
                                               std::pair{practice::Exercise::NameTheInversion, 15}};

inline practice::Exercise exerciseOf(int percent) {
    for (const auto& [exercise, share] : kExerciseShares) {
        if (percent < share) {
            return exercise;
        }
        percent -= share;
    }
    return practice::Exercise::HearAndName;
}

// A chord asked: the level reached by `progress` (0 to 1) or one before it.
class Asker {
  public:
    explicit Asker(Dice& dice) : dice_(dice) {}

    record::Answer ask(double progress) {
        constexpr int kPercent = 100;
        const auto exercise = exerciseOf(dice_.between(0, kPercent - 1));
        const auto reached = std::min(static_cast<int>(progress * practice::kAllLevels.size()),
                                      static_cast<int>(practice::kAllLevels.size()) - 1);
        const auto level = practice::kAllLevels.at(
            static_cast<std::size_t>(dice_.between(std::max(0, reached - 2), reached)));
        const Chord chord = chordOf(exercise, level);
        record::Answer answer;
        answer.exercise = learning::exerciseId(exercise);
        answer.level = learning::levelId(level);
        answer.question = {learning::rootId(chord.root), std::string(learning::kindId(chord.kind)),
                           std::string(learning::inversionId(chord.inversion)), ""};
        answer.expected = answerTo(exercise, chord);
        answer.input = inputFor(exercise);
        chord_ = chord;
        level_ = level;
        exercise_ = exercise;
        return answer;
    }

    // A wrong answer to the chord last asked, as a learner gives it: a kind of the level,
    // a neighbouring root, a key a semitone off, another inversion.
    std::string wrongAnswer() {
        Chord wrong = chord_;
        const auto kinds = practice::kindsOf(level_);
        switch (exercise_) {
        case practice::Exercise::HearAndName:
            wrong.kind = otherOf(kinds, chord_.kind);
            break;
        case practice::Exercise::ReadAndName:
            if (dice_.chance(kEven)) {
                wrong.kind = otherOf(kinds, chord_.kind);
            } else {
                wrong.root = chord_.root + (dice_.chance(kEven) ? 1 : -1);
            }
            break;
        case practice::Exercise::BuildTheChord:
            return keysText(keysOffBySemitone(practice::keysFromBass(chord_)));
        case practice::Exercise::NameTheInversion:
            wrong.inversion = otherOf(inversionsOf(chord_.kind), chord_.inversion);
            break;
        }
        return answerTo(exercise_, wrong);
    }

  private:
    // Of the chords the window asks at the level, by their preferred names.
    Chord chordOf(practice::Exercise exercise, practice::Level level) {
        constexpr double kInvertedShare = 0.3;
        const bool inverted =
            exercise == practice::Exercise::NameTheInversion || dice_.chance(kInvertedShare);
        return dice_.pick(poolOf(level, inverted ? practice::Positions::WithInversions
                                                 : practice::Positions::RootPosition));
    }

    const std::vector<Chord>& poolOf(practice::Level level, practice::Positions positions) {
        auto& pool = pools_[{level, positions}];
        if (pool.empty()) {
            pool = practice::questionPool(level, practice::RootRange::AllTwelve, positions);
        }
        return pool;
    }

    static std::string answerTo(practice::Exercise exercise, const Chord& chord) {
        switch (exercise) {
        case practice::Exercise::HearAndName:
            return std::string(learning::kindId(chord.kind));
        case practice::Exercise::ReadAndName:
            return learning::rootId(chord.root) + ":" + std::string(learning::kindId(chord.kind));
        case practice::Exercise::BuildTheChord:
            return keysText(practice::keysFromBass(chord));
        case practice::Exercise::NameTheInversion:
            return std::string(learning::inversionId(chord.inversion));
        }
        return {};
    }

    template <typename Value> Value otherOf(const std::vector<Value>& values, Value right) {
        if (values.size() < 2) {
            return right;
        }
        Value other = right;
        while (other == right) {
            other = dice_.pick(values);
        }
        return other;
    }

    KeySet keysOffBySemitone(const KeySet& keys) {
        std::vector<int> built;
        keys.forEach([&](int key) { built.push_back(key); });
        const int moved = dice_.pick(built);
        KeySet off;
        for (const int key : built) {
            off.add(key == moved ? key + (dice_.chance(kEven) ? 1 : -1) : key);
        }
        return off;
    }

    record::Input inputFor(practice::Exercise exercise) {
        constexpr double kMidiShareBuilding = 0.5;
        constexpr double kKeyboardShare = 0.3;
        if (exercise == practice::Exercise::BuildTheChord && dice_.chance(kMidiShareBuilding)) {
            return record::Input::Midi;
        }
        return dice_.chance(kKeyboardShare) ? record::Input::Keyboard : record::Input::Mouse;
    }

    Dice& dice_;
    std::map<std::pair<practice::Level, practice::Positions>, std::vector<Chord>> pools_;
    Chord chord_;
    practice::Level level_ = practice::Level::MajorAndMinor;
    practice::Exercise exercise_ = practice::Exercise::HearAndName;
};

// How much a learner practised: so many answers over so many days up to today.
struct Plan {
    record::LearnerId learner = 0;
    int answers = 0;
    int days = 0;
};

// One learner's answers, in the order given: each day one evening sitting, every tenth or
// so a test, the answers quicker and surer as the years go by.
class Sittings {
  public:
    Sittings(Plan plan, const LocalClock& clock, std::uint64_t seed)
        : learner_(plan.learner), answers_(plan.answers), days_(plan.days), clock_(clock),
          dice_(seed), asker_(dice_) {}

    template <typename Record> void each(Record record) {
        for (int day = 0; day < days_; ++day) {
            sitting(day, record);
        }
    }

    [[nodiscard]] record::Period practised() const { return {first_, last_ + 1}; }

  private:
    // The day's share of the answers, so that the days hold exactly `answers_`.
    [[nodiscard]] int answersOn(int day) const {
        const auto upTo = [&](int days) {
            return static_cast<int>(static_cast<std::int64_t>(answers_) * days / days_);
        };
        return upTo(day + 1) - upTo(day);
    }

    template <typename Record> void sitting(int day, Record& record) {
        constexpr int kEarliestMinute = 17 * 60;
        constexpr int kLatestMinute = 20 * 60;
        constexpr double kTestShare = 0.1;
        const review::Day date = clock_.today - std::chrono::days{days_ - 1 - day};
        record::Millis time = millisOf(date) - clock_.utcOffsetMillis +
                              dice_.between(kEarliestMinute, kLatestMinute) * kMillisPerMinute;
        const bool inTest = dice_.chance(kTestShare);
        const double progress = static_cast<double>(day) / days_;
        for (int n = answersOn(day); n > 0; --n) {
            record::Answer answer = answered(progress, inTest, time);
            time += answer.milliseconds + dice_.between(kPause, kLongPause);
            record(answer);
        }
    }

    record::Answer answered(double progress, bool inTest, record::Millis time) {
        constexpr double kRightAtFirst = 0.65;
        constexpr double kRightAtLast = 0.92;
        constexpr double kReturnShare = 0.1;
        record::Answer answer = asker_.ask(progress);
        answer.learner = learner_;
        answer.time = time;
        answer.inTest = inTest;
        answer.attempt =
            dice_.chance(kReturnShare) ? record::Attempt::Return : record::Attempt::FirstTry;
        answer.right = dice_.chance(kRightAtFirst + (kRightAtLast - kRightAtFirst) * progress);
        answer.given = answer.right ? answer.expected : asker_.wrongAnswer();
        // One to fifteen seconds, most near eight, quicker with practice.
        const int slowest = static_cast<int>(kSlowestHalf * (1.0 - progress / 2));
        answer.milliseconds = kQuickest + dice_.between(0, slowest) + dice_.between(0, slowest);
        first_ = std::min(first_, time);
        last_ = std::max(last_, time);
        return answer;
    }

    static constexpr int kPause = 300;
    static constexpr int kLongPause = 3'000;
    static constexpr int kQuickest = 1'000;
    static constexpr int kSlowestHalf = 7'000;

    record::LearnerId learner_;
    int answers_;
    int days_;
    LocalClock clock_;
    Dice dice_;
    Asker asker_;
    record::Millis first_ = std::numeric_limits<record::Millis>::max();
    record::Millis last_ = std::numeric_limits<record::Millis>::min();
};

// Every chord the window asks at any level, once for each root.
inline std::set<std::tuple<ChordKind, Inversion, int>> chordsAsked() {
    std::set<std::tuple<ChordKind, Inversion, int>> asked;
    for (const auto level : practice::kAllLevels) {
        for (const Chord& chord : practice::questionPool(level, practice::RootRange::AllTwelve,
                                                         practice::Positions::WithInversions)) {
            asked.emplace(chord.kind, chord.inversion, chord.root.semitonesAboveC());
        }
    }
    return asked;
}

// Every chord a learner of all levels has practised: each chord exercise, kind and
// inversion, and each root where the exercise asks the root.
inline std::vector<record::CardKey> cardKeys(record::LearnerId learner) {
    const auto asked = chordsAsked();
    std::set<std::pair<ChordKind, Inversion>> shapes;
    for (const auto& [kind, inversion, root] : asked) {
        shapes.emplace(kind, inversion);
    }
    std::vector<record::CardKey> keys;
    const auto add = [&](practice::Exercise exercise, ChordKind kind, Inversion inversion,
                         std::string root) {
        keys.push_back({learner, std::string(learning::exerciseId(exercise)),
                        std::string(learning::kindId(kind)),
                        std::string(learning::inversionId(inversion)), std::move(root)});
    };
    for (const auto exercise : practice::kAllExercises) {
        if (exercise == practice::Exercise::ReadAndName) {
            for (const auto& [kind, inversion, root] : asked) {
                add(exercise, kind, inversion, learning::rootId(PitchClass(root)));
            }
        } else {
            for (const auto& [kind, inversion] : shapes) {
                add(exercise, kind, inversion, "");
            }
        }
    }
    return keys;
}

// A card as the scheduler leaves it after some reviews: due from three weeks ago to two
// months ahead, last reviewed its stability's worth of days before.
inline record::Card cardOf(record::CardKey key, review::Day today, Dice& dice) {
    constexpr int kMostOverdue = 21;
    constexpr int kFurthestAhead = 60;
    constexpr int kMostStable = 400;
    constexpr int kMostDifficult = 10;
    constexpr int kMostReviews = 60;
    constexpr int kReviewsPerLapse = 5;
    record::Card card;
    card.key = std::move(key);
    const int stableDays = dice.between(1, kMostStable);
    card.stability = stableDays;
    card.difficulty = dice.between(1, kMostDifficult);
    const review::Day due = today + std::chrono::days{dice.between(-kMostOverdue, kFurthestAhead)};
    card.due = millisOf(due);
    card.lastReview = millisOf(std::min(today, due - std::chrono::days{stableDays}));
    card.reps = dice.between(1, kMostReviews);
    card.lapses = dice.between(0, card.reps / kReviewsPerLapse);
    return card;
}

// The record's own insert, prepared once.
class Writer {
  public:
    explicit Writer(SQLite::Database& db)
        : answer_(db,
                  "INSERT INTO answers (learner, time, exercise, level, root, kind, "
                  "inversion, asked, expected, given, input, right, first_try, "
                  "milliseconds, in_test) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          card_(db, "INSERT INTO cards (learner, exercise, kind, inversion, root, stability, "
                    "difficulty, due, reps, lapses, last_review) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") {}

    void write(const record::Answer& a) {
        static constexpr std::array<const char*, 3> kInputs = {"mouse", "keyboard", "midi"};
        const record::Question& q = a.question;
        SQLite::bind(answer_, a.learner, a.time, a.exercise, a.level, q.root, q.kind, q.inversion,
                     q.asked, a.expected, a.given, kInputs.at(static_cast<std::size_t>(a.input)),
                     a.right ? 1 : 0, a.attempt == record::Attempt::FirstTry ? 1 : 0,
                     a.milliseconds, a.inTest ? 1 : 0);
        answer_.exec();
        answer_.reset();
    }

    void write(const record::Card& c) {
        const record::CardKey& k = c.key;
        SQLite::bind(card_, k.learner, k.exercise, k.kind, k.inversion, k.root, c.stability,
                     c.difficulty, c.due, c.reps, c.lapses, c.lastReview.value_or(0));
        card_.exec();
        card_.reset();
    }

  private:
    SQLite::Statement answer_;
    SQLite::Statement card_;
};

inline SeededLearner seedLearner(Writer& writer, Plan plan, const LocalClock& clock,
                                 std::uint64_t seed) {
    Sittings sittings(plan, clock, seed);
    sittings.each([&](const record::Answer& answer) { writer.write(answer); });
    Dice dice(seed + 1);
    const auto keys = cardKeys(plan.learner);
    for (const auto& key : keys) {
        writer.write(cardOf(key, clock.today, dice));
    }
    return {plan.learner, plan.answers > 0 ? sittings.practised() : record::Period{}, plan.answers,
            static_cast<int>(keys.size())};
}

inline record::LearnerId addLearner(SQLite::Database& db, const char* name, record::Millis when) {
    SQLite::Statement insert(db, "INSERT INTO learners (name, created) VALUES (?, ?)");
    SQLite::bind(insert, name, when);
    insert.exec();
    return db.getLastInsertRowid();
}

} // namespace seeded

// Makes the record in `file`, which must not hold one yet.
inline SeededRecord seedRecord(const std::filesystem::path& file,
                               const SeededPractice& wanted = {}) {
    using namespace seeded;
    { const record::Record created(file); } // the program's own tables and first learner
    LocalClock clock = localClock();
    clock.today = wanted.today.value_or(clock.today);
    SQLite::Database db(file, SQLite::OPEN_READWRITE);
    // Written once, straight into the file: no log to copy it from afterwards. Opened as a
    // record again, it goes back to its log.
    db.exec("PRAGMA journal_mode = OFF");
    db.exec("PRAGMA cache_size = -65536");
    SQLite::Transaction transaction(db);
    Writer writer(db);
    const int days = wanted.years * kDaysPerYear;
    SeededRecord seeded{clock.today, {}, {}};
    seeded.first = seedLearner(writer, {1, wanted.answers, days}, clock, wanted.seed);
    if (wanted.secondLearner) {
        const auto second = addLearner(db, kSecondLearnersName,
                                       millisOf(clock.today - std::chrono::days{kDaysPerYear}));
        seeded.second =
            seedLearner(writer, {second, wanted.answers / kSecondLearnersShare, kDaysPerYear},
                        clock, wanted.seed + 2);
    }
    transaction.commit();
    // Back to the log the record keeps, and on the disk, so that an opening measured next is
    // the opening alone.
    db.exec("PRAGMA journal_mode = WAL");
    return seeded;
}

} // namespace tonalith::bench
