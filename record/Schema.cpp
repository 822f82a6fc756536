#include "record/Schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <array>
#include <string>

namespace tonalith::record {

namespace {

// Each step is kept exactly as it was first shipped; a change is a new step at the end.
// Times are milliseconds since the epoch, UTC. The question's root, kind and inversion are
// stable text ids (empty where the exercise asks something else, told in `asked`). A
// forgotten learner's number is never given to another.
constexpr const char* kLearnersAndAnswers = R"sql(
CREATE TABLE learners (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE,
    created INTEGER NOT NULL
);
INSERT INTO learners (name, created)
    VALUES ('', CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER));
CREATE TABLE answers (
    id INTEGER PRIMARY KEY,
    learner INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE,
    time INTEGER NOT NULL,
    exercise TEXT NOT NULL,
    level TEXT NOT NULL,
    root TEXT NOT NULL,
    kind TEXT NOT NULL,
    inversion TEXT NOT NULL,
    asked TEXT NOT NULL,
    expected TEXT NOT NULL,
    given TEXT NOT NULL,
    input TEXT NOT NULL,
    right INTEGER NOT NULL,
    first_try INTEGER NOT NULL,
    milliseconds INTEGER NOT NULL,
    in_test INTEGER NOT NULL
);
)sql";

// The scheduler's cards, one per learner, exercise, kind, inversion and root (empty: any
// root), and what the statistics and the scheduler look up most.
constexpr const char* kCardsAndIndexes = R"sql(
CREATE TABLE cards (
    learner INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE,
    exercise TEXT NOT NULL,
    kind TEXT NOT NULL,
    inversion TEXT NOT NULL,
    root TEXT NOT NULL,
    stability REAL NOT NULL,
    difficulty REAL NOT NULL,
    last_review INTEGER,
    due INTEGER NOT NULL,
    reps INTEGER NOT NULL,
    lapses INTEGER NOT NULL,
    PRIMARY KEY (learner, exercise, kind, inversion, root)
) WITHOUT ROWID;
CREATE INDEX answers_of_learner_by_time ON answers (learner, time);
CREATE INDEX cards_of_learner_by_due ON cards (learner, due);
)sql";

// The statistics' queries of a period (its days, its confusions) read everything they need
// from this index and never the table: over a million answers (bench_record) a year's days
// took 50 to 60 ms through the table and about 33 ms so; its confusions gain less, the
// table's rows lying in the order of time already, unless the table is not in memory. It
// begins as the index it replaces did, so that it serves every lookup by learner and time
// that one did.
constexpr const char* kCoveringIndex = R"sql(
CREATE INDEX answers_of_learner_by_time_with_verdicts ON answers
    (learner, time, exercise, expected, given, milliseconds, right, first_try);
DROP INDEX answers_of_learner_by_time;
)sql";

// Figures derived from the answers, which stay the truth: all of it can be rebuilt from them.
// Every answer's (exercise, expected, given) counted per learner, so that a learner's
// confusions of all time are read from a few thousand rows rather than counted over every
// answer (a million took 520 ms). Answers are only ever added and forgotten, never changed.
//
// The learner's days as one time zone counts them (their answers, right at first try and
// the exact median time), kept once asked for that zone, since a median cannot be added up
// from parts. A day an answer is added to or taken from is marked stale, to be counted again
// from its answers when next read.
constexpr const char* kDerivedFigures = R"sql(
CREATE TABLE confusion_counts (
    learner INTEGER NOT NULL,
    exercise TEXT NOT NULL,
    expected TEXT NOT NULL,
    given TEXT NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (learner, exercise, expected, given)
) WITHOUT ROWID;
INSERT INTO confusion_counts
    SELECT learner, exercise, expected, given, count(*) FROM answers
    GROUP BY learner, exercise, expected, given;
CREATE TABLE day_zones (
    learner INTEGER NOT NULL,
    utc_offset_minutes INTEGER NOT NULL,
    PRIMARY KEY (learner, utc_offset_minutes)
) WITHOUT ROWID;
CREATE TABLE day_figures (
    learner INTEGER NOT NULL,
    utc_offset_minutes INTEGER NOT NULL,
    day INTEGER NOT NULL,
    answers INTEGER NOT NULL,
    right_first_try INTEGER NOT NULL,
    median_milliseconds INTEGER NOT NULL,
    stale INTEGER NOT NULL,
    PRIMARY KEY (learner, utc_offset_minutes, day)
) WITHOUT ROWID;
CREATE INDEX stale_day_figures ON day_figures (learner, utc_offset_minutes) WHERE stale;
CREATE TRIGGER answer_added AFTER INSERT ON answers BEGIN
    INSERT OR IGNORE INTO confusion_counts
        VALUES (NEW.learner, NEW.exercise, NEW.expected, NEW.given, 0);
    UPDATE confusion_counts SET count = count + 1
        WHERE learner = NEW.learner AND exercise = NEW.exercise AND expected = NEW.expected
            AND given = NEW.given;
    INSERT OR REPLACE INTO day_figures
        SELECT NEW.learner, utc_offset_minutes,
               (NEW.time + utc_offset_minutes * 60000) / 86400000, 0, 0, 0, 1
        FROM day_zones WHERE learner = NEW.learner;
END;
CREATE TRIGGER answer_forgotten AFTER DELETE ON answers BEGIN
    UPDATE confusion_counts SET count = count - 1
        WHERE learner = OLD.learner AND exercise = OLD.exercise AND expected = OLD.expected
            AND given = OLD.given;
    DELETE FROM confusion_counts
        WHERE learner = OLD.learner AND exercise = OLD.exercise AND expected = OLD.expected
            AND given = OLD.given AND count <= 0;
    INSERT OR REPLACE INTO day_figures
        SELECT OLD.learner, utc_offset_minutes,
               (OLD.time + utc_offset_minutes * 60000) / 86400000, 0, 0, 0, 1
        FROM day_zones WHERE learner = OLD.learner;
END;
CREATE TRIGGER learner_forgotten AFTER DELETE ON learners BEGIN
    DELETE FROM confusion_counts WHERE learner = OLD.id;
    DELETE FROM day_figures WHERE learner = OLD.id;
    DELETE FROM day_zones WHERE learner = OLD.id;
END;
)sql";

constexpr std::array kSteps = {kLearnersAndAnswers, kCardsAndIndexes, kCoveringIndex,
                               kDerivedFigures};

void runStep(SQLite::Database& database, int version) {
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    // Another program may have run it while this one waited for the lock.
    if (versionOf(database) >= version) {
        return;
    }
    database.exec(kSteps.at(static_cast<std::size_t>(version - 1)));
    // PRAGMA takes no bound parameter; the version is our own number.
    database.exec("PRAGMA user_version = " + std::to_string(version));
    transaction.commit();
}

} // namespace

int schemaVersion() {
    return static_cast<int>(kSteps.size());
}

int versionOf(SQLite::Database& database) {
    return database.execAndGet("PRAGMA user_version").getInt();
}

void migrate(SQLite::Database& database) {
    for (int version = versionOf(database) + 1; version <= schemaVersion(); ++version) {
        runStep(database, version);
    }
}

} // namespace tonalith::record
