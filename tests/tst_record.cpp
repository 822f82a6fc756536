// The practice record's storage: its schema brought up from the first version, learners and
// their names, answers and cards read back, the statistics' queries, and every fault the
// file can have: unreadable, from a newer program, in a read-only folder, on a full disk.
// Two programs writing at once and a program killed while writing are in record_writer.

#include "record/LearnerName.h"
#include "record/Schema.h"
#include "tests/RecordSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <array>
#include <filesystem>
#include <grp.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tonalith;
using namespace tonalith::record;
using tonalith::test::answerOf;
namespace fs = std::filesystem;

// Qt Test can pass a type through addColumn and QFETCH once it is declared as a metatype. The
// macro must stand outside every namespace, which is why the type is spelled out in full here.
Q_DECLARE_METATYPE(tonalith::record::NameProblem)

// Why a record cannot be written in a sitting.
enum class Fault : std::uint8_t { NewerVersion, FullDisk, NoFile };
Q_DECLARE_METATYPE(Fault)

namespace {

// Version 1 exactly as it was first written; the steps after it must bring it up to date.
constexpr const char* kFirstVersion = R"sql(
CREATE TABLE learners (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, created INTEGER NOT NULL);
INSERT INTO learners (name, created) VALUES ('', 5);
CREATE TABLE answers (id INTEGER PRIMARY KEY,
    learner INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE, time INTEGER NOT NULL,
    exercise TEXT NOT NULL, level TEXT NOT NULL, root TEXT NOT NULL, kind TEXT NOT NULL,
    inversion TEXT NOT NULL, asked TEXT NOT NULL, expected TEXT NOT NULL, given TEXT NOT NULL,
    input TEXT NOT NULL, right INTEGER NOT NULL, first_try INTEGER NOT NULL,
    milliseconds INTEGER NOT NULL, in_test INTEGER NOT NULL);
INSERT INTO learners (name, created) VALUES ('Ana', 6);
INSERT INTO answers VALUES (NULL, 2, 1000, 'name-by-ear', 'triads', 'c', 'major',
    'root-position', '', 'major', 'minor', 'midi', 0, 1, 900, 0);
INSERT INTO answers VALUES (NULL, 2, 2000, 'numeral-in-key', 'diatonic', '', '', '', 'IV in D',
    'G', 'G', 'mouse', 1, 0, 1500, 1);
PRAGMA user_version = 1;
)sql";

// Version 2's step exactly as it was first written, over version 1.
constexpr const char* kSecondStep = R"sql(
CREATE TABLE cards (learner INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE,
    exercise TEXT NOT NULL, kind TEXT NOT NULL, inversion TEXT NOT NULL, root TEXT NOT NULL,
    stability REAL NOT NULL, difficulty REAL NOT NULL, last_review INTEGER, due INTEGER NOT NULL,
    reps INTEGER NOT NULL, lapses INTEGER NOT NULL,
    PRIMARY KEY (learner, exercise, kind, inversion, root)) WITHOUT ROWID;
CREATE INDEX answers_of_learner_by_time ON answers (learner, time);
CREATE INDEX cards_of_learner_by_due ON cards (learner, due);
INSERT INTO cards VALUES (2, 'name-by-ear', 'major', 'root-position', '', 2.5, 6.25, NULL, 7, 1, 0);
PRAGMA user_version = 2;
)sql";

// Version 3's step exactly as it was first written, over version 2.
constexpr const char* kThirdStep = R"sql(
CREATE INDEX answers_of_learner_by_time_with_verdicts ON answers
    (learner, time, exercise, expected, given, milliseconds, right, first_try);
DROP INDEX answers_of_learner_by_time;
PRAGMA user_version = 3;
)sql";

// Times are milliseconds since the epoch, so a time divided by this gives the number of its day in
// UTC.
constexpr Millis kDay = 86'400'000;
// Periods take their start and leave out their end, so {0, kEnd} stands for all time in these
// tests. A period that ends earlier is a bounded one, which the record may answer by another way.
constexpr Millis kEnd = std::numeric_limits<Millis>::max();

// Reads over a connection of its own, so it judges what is in the file and not what an open record
// remembers. SQLite's check gives the single row "ok" when it finds nothing wrong, and otherwise
// its first complaint.
std::string integrityOf(const fs::path& file) {
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA integrity_check").getString();
}

// The status starts zeroed, so a path that cannot be examined gives 0, which matches none of the
// permissions the tests expect.
unsigned permissionsOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 0777U;
}

// Reads learner 1 over all time, in the record's own order: by time, then by the order of writing.
// The tests compare this list to prove both that nothing was lost and that kept answers were
// written in their turn.
std::vector<std::string> givenIn(Record& record) {
    std::vector<std::string> given;
    for (const Answer& answer : record.answers(1, {0, kEnd})) {
        given.push_back(answer.given);
    }
    return given;
}

// A record of a few hundred answers, closed, for faults to be made in.
void fillRecord(const fs::path& file, int answers) {
    // The record is local so that it closes on return. Closing the last connection moves SQLite's
    // log into the main file, and callers then copy, cut or alter that file by itself. With 0
    // answers this just creates an up-to-date empty record.
    Record record(file);
    for (int n = 0; n < answers; ++n) {
        record.recordAnswer(answerOf("answer " + std::to_string(n)));
    }
}

// When an answer was given, and how long it took.
struct Timed {
    Millis time = 0;
    int milliseconds = 0;
};

// Sets the time, duration and attempt alone; the verdict stays as answerOf leaves it. As the
// expected confusions show, answerOf gives answers of learner 1 in "name-by-ear" with "major"
// expected, so the given text decides which confusion is counted.
Answer answerAt(const std::string& given, Timed timed, Attempt attempt = Attempt::FirstTry) {
    Answer answer = answerOf(given, timed.time);
    answer.milliseconds = timed.milliseconds;
    answer.attempt = attempt;
    return answer;
}

// A card of learner 1 that has no last review yet. Kind and due time vary; with the same kind two
// calls give the same key, so saving the second replaces the first.
Card cardOf(const std::string& kind, Millis due) {
    Card card;
    card.key = {1, "name-by-ear", kind, "root-position", ""};
    card.stability = 2.5;
    card.difficulty = 6.25;
    card.due = due;
    card.reps = 1;
    return card;
}

} // namespace

// Each test works on a record in a temporary folder of its own. Tests that need an older, damaged
// or newer file prepare it at file_ first and open a Record on it afterwards, since opening is
// what migrates, sets aside or refuses to write.
class RecordTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        // Qt Test runs init before each test and each data row, so no row sees another's file. The
        // inner "tonalith" folder is not created here: a Record makes it, with the permissions one
        // test checks, and a test that writes the file by hand must create the folder first.
        file_ = fs::path(dir_->path().toStdString()) / "tonalith" / "record.sqlite";
    }

    void migratesFromTheFirstVersion();
    void migratesFromTheSecondVersion();
    void migratesFromTheThirdVersion();
    void confusionCountsFollowTheAnswers();
    void daysOfLongPeriods_data();
    void daysOfLongPeriods();
    void beginsPrivateWithOneUnnamedLearner();
    void learnerNames_data();
    void learnerNames();
    void renamingInOtherCapitals();
    void namesFoldAsUnicodeSays();
    void forgettingALearner();
    void answersReadBack();
    void answersByDay();
    void confusions();
    void cards();
    void unreadableFileSetAside_data();
    void unreadableFileSetAside();
    void newerVersionReadOnly();
    void readOnlyFolderKeepsAnswers();
    void readOnlyFolderUnderARecord();
    void fullDiskKeepsAnswers();
    void smallDiskKeepsAnswers();
    void queriesCountWhatIsKept_data();
    void queriesCountWhatIsKept();
    void twoProgramsAtOnce();

  private:
    // Deletes its folder when destroyed. Assigning a new one in init therefore removes the
    // previous test's files.
    std::unique_ptr<QTemporaryDir> dir_;
    fs::path file_;
};

void RecordTest::migratesFromTheFirstVersion() {
    fs::create_directories(file_.parent_path());
    // The database is a temporary, closed at the end of the statement, so the record below opens
    // the old file with no other connection on it.
    SQLite::Database(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(kFirstVersion);

    Record record(file_);
    QCOMPARE(record.openReport().problem, OpenProblem::None);
    const auto learners = record.learners();
    // The script inserts the unnamed learner first and Ana second, so AUTOINCREMENT numbers them 1
    // and 2. The answers in the script refer to Ana by that 2.
    QCOMPARE(learners.size(), 2U);
    QCOMPARE(learners[1], (Learner{2, "Ana", 6}));
    const auto answers = record.answers(2, {0, kEnd});
    QCOMPARE(answers.size(), 2U);
    QCOMPARE(answers[0].given, "minor");
    QCOMPARE(answers[0].input, Input::Midi);
    QCOMPARE(answers[1].question.asked, "IV in D");
    // The second answer was stored with first_try 0 and in_test 1, so these two checks show that
    // the stored numbers are still read as the right attempt and test flag.
    QCOMPARE(answers[1].attempt, Attempt::Return);
    QVERIFY(answers[1].inTest);
    // What version 2 brought: cards.
    QCOMPARE(record.saveCard(cardOf("major", 10)), Recorded::Written);
    QCOMPARE(record.cards(1).size(), 1U);
    SQLite::Database db(file_, SQLite::OPEN_READONLY);
    QCOMPARE(versionOf(db), schemaVersion());
}

namespace {

// SQLite returns one row for each step of the plan, and column 3 holds the readable text. The
// tests search that text, so they depend on SQLite's wording of it.
std::string planOf(SQLite::Database& db, const std::string& query) {
    SQLite::Statement explain(db, "EXPLAIN QUERY PLAN " + query);
    std::string plan;
    while (explain.executeStep()) {
        plan += explain.getColumn(3).getString() + "\n";
    }
    return plan;
}

} // namespace

// Step 3: the statistics' queries of a period read an index alone, which serves every
// lookup by time the index it replaces served.
void RecordTest::migratesFromTheSecondVersion() {
    fs::create_directories(file_.parent_path());
    {
        SQLite::Database db(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(kFirstVersion);
        db.exec(kSecondStep);
    }
    Record record(file_);
    QCOMPARE(record.openReport().problem, OpenProblem::None);
    QCOMPARE(record.answers(2, {0, kEnd}).size(), 2U);
    // The period ends at 1500 and the two old answers were given at 1000 and 2000, so one
    // confusion is left: "major" expected, "minor" given, once.
    QCOMPARE(record.confusions(2, {0, 1500}),
             (std::vector<Confusion>{{"name-by-ear", "major", "minor", 1}}));
    QCOMPARE(record.cards(2).size(), 1U);
    SQLite::Database db(file_, SQLite::OPEN_READONLY);
    QCOMPARE(versionOf(db), schemaVersion());
    // SQLite says COVERING when every column a query needs is in the index and the table's rows
    // need not be visited. Asking for a column outside the index would lose the word and fail the
    // check.
    const std::string covering = "USING COVERING INDEX answers_of_learner_by_time_with_verdicts";
    // An equality on learner followed by a range on time matches the first two columns of the
    // index, so SQLite can read one continuous stretch of it.
    const std::string period = " FROM answers WHERE learner = 1 AND time >= 0 AND time < 9";
    for (const char* columns :
         {"SELECT exercise, expected, given", "SELECT time, milliseconds, right AND first_try"}) {
        const std::string plan = planOf(db, columns + period);
        QVERIFY2(plan.find(covering) != std::string::npos, plan.c_str());
    }
    // All columns are asked for, so the index cannot cover this query, but it must still find the
    // period and deliver it by time. SQLite words a sort of the last term differently from a full
    // "FOR ORDER BY" sort, so looking for the latter tells the two apart.
    const std::string answers = planOf(db, "SELECT *" + period + " ORDER BY time, id");
    QVERIFY2(answers.find("INDEX answers_of_learner_by_time_with_verdicts (learner=? AND time>? "
                          "AND time<?)") != std::string::npos &&
                 // only answers given at the same time are sorted, by their number
                 answers.find("TEMP B-TREE FOR ORDER BY") == std::string::npos,
             answers.c_str());
    // The name is compared whole, so the new index, whose name begins the same way, is not
    // counted.
    QCOMPARE(db.execAndGet("SELECT count(*) FROM sqlite_schema WHERE name = "
                           "'answers_of_learner_by_time'")
                 .getInt(),
             0);
}

namespace {

// Gives each row as its columns joined by '|', numbers included, so a count is compared as text
// such as "0". Every call opens its own connection and so sees what has been committed, whatever a
// Record in the test holds in memory.
QStringList rowsOf(const fs::path& file, const char* query) {
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    SQLite::Statement rows(db, query);
    QStringList found;
    while (rows.executeStep()) {
        QStringList columns;
        for (int n = 0; n < rows.getColumnCount(); ++n) {
            columns << QString::fromStdString(rows.getColumn(n).getString());
        }
        found << columns.join('|');
    }
    return found;
}

// The confusions counted by the triggers, and as the answers have them.
QStringList countedConfusions(const fs::path& file) {
    return rowsOf(file, "SELECT learner, exercise, expected, given, count FROM confusion_counts "
                        "ORDER BY 1, 2, 3, 4");
}

// Has the same columns in the same order as the counted list, so the two can be compared as they
// are. Grouping never gives a count of 0, so a counter left behind at 0 after its answers were
// deleted would show as a difference.
QStringList groupedConfusions(const fs::path& file) {
    return rowsOf(file, "SELECT learner, exercise, expected, given, count(*) FROM answers "
                        "GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4");
}

} // namespace

// Step 4: the confusions of all time counted once from the answers already there.
void RecordTest::migratesFromTheThirdVersion() {
    fs::create_directories(file_.parent_path());
    {
        SQLite::Database db(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(kFirstVersion);
        db.exec(kSecondStep);
        db.exec(kThirdStep);
    }
    Record record(file_);
    QCOMPARE(record.openReport().problem, OpenProblem::None);
    // The first version's two answers differ in exercise, so they make two confusions of one
    // answer each: "major" taken for "minor", and "G" answered with "G". Right answers are counted
    // as well.
    QCOMPARE(countedConfusions(file_).size(), 2);
    QCOMPARE(countedConfusions(file_), groupedConfusions(file_));
    const auto ofAllTime = record.confusions(2, {0, kEnd});
    QCOMPARE(ofAllTime.size(), 2U);
    QVERIFY(std::ranges::count(ofAllTime, Confusion{"name-by-ear", "major", "minor", 1}) == 1);
    // The same confusion as Ana's first answer, so its count must go from 1 to 2 rather than a
    // second row appearing. That shows the counting goes on after the migration filled the table.
    Answer another = answerOf("minor", 9000);
    another.learner = 2;
    QCOMPARE(record.recordAnswer(another), Recorded::Written);
    QVERIFY(std::ranges::count(record.confusions(2, {0, kEnd}),
                               Confusion{"name-by-ear", "major", "minor", 2}) == 1);
    QCOMPARE(countedConfusions(file_), groupedConfusions(file_));
    SQLite::Database db(file_, SQLite::OPEN_READONLY);
    QCOMPARE(versionOf(db), schemaVersion());
}

// Counted as answers come and go, and read so for all time; any shorter period counts its
// answers.
void RecordTest::confusionCountsFollowTheAnswers() {
    Record record(file_);
    const LearnerId other = record.addLearner("Bo").id;
    // Both learners give the same six answers, the other one in reverse order and all at one time,
    // so their totals must agree: "minor" 3, "major" 2, "diminished" 1. Learner 1 gives one a day,
    // at 1000 + n days.
    const std::array given = {"minor", "major", "minor", "diminished", "minor", "major"};
    for (std::size_t n = 0; n < given.size(); ++n) {
        record.recordAnswer(answerOf(given.at(n), 1000 + static_cast<Millis>(n) * kDay));
        Answer theirs = answerOf(given.at(given.size() - 1 - n), 5000);
        theirs.learner = other;
        record.recordAnswer(theirs);
    }
    QCOMPARE(countedConfusions(file_), groupedConfusions(file_));
    const std::vector<Confusion> ofAllTime{{"name-by-ear", "major", "diminished", 1},
                                           {"name-by-ear", "major", "major", 2},
                                           {"name-by-ear", "major", "minor", 3}};
    // The list is compared in order: by exercise, then expected, then given.
    QCOMPARE(record.confusions(1, {0, kEnd}), ofAllTime);
    QCOMPARE(record.confusions(other, {0, kEnd}), ofAllTime);
    // Without the first and the last answer.
    QCOMPARE(record.confusions(1, {2000, 5 * kDay}),
             (std::vector<Confusion>{{"name-by-ear", "major", "diminished", 1},
                                     {"name-by-ear", "major", "major", 1},
                                     {"name-by-ear", "major", "minor", 2}}));
    // Asking for the days makes the record keep day figures and a zone for this learner. Without
    // it the checks below for empty day tables would pass with nothing having been deleted.
    QVERIFY(!record.days(other, {0, kEnd}, 60).empty());
    // The result is the number of answers that went with the learner, six here.
    QCOMPARE(record.forgetLearner(other), std::optional<int>(6));
    QCOMPARE(countedConfusions(file_), groupedConfusions(file_));
    QCOMPARE(record.confusions(1, {0, kEnd}), ofAllTime);
    QVERIFY(record.confusions(other, {0, kEnd}).empty());
    const QString forgotten = QString::number(other);
    for (const char* table : {"confusion_counts", "day_figures", "day_zones"}) {
        // The temporary string lives until the end of the whole statement, so the pointer from
        // c_str() stays valid while rowsOf runs the query.
        const auto left = rowsOf(file_, (std::string("SELECT count(*) FROM ") + table +
                                         " WHERE learner = " + forgotten.toStdString())
                                            .c_str());
        QCOMPARE(left, QStringList{"0"});
    }
}

namespace {

// The days as the answers have them, counted here the plain way.
std::vector<Day> daysOfAnswers(const std::vector<Answer>& answers, int utcOffsetMinutes) {
    // A map keeps its keys sorted, so the days come out in ascending order as the record returns
    // them. The pointers refer into the caller's answers, which stay unchanged throughout.
    std::map<std::int64_t, std::vector<const Answer*>> byDay;
    for (const Answer& answer : answers) {
        // The time is moved into the local zone before it is divided into days. 23:00 UTC on day
        // 20,000 with an offset of 120 minutes becomes 01:00 on day 20,001. Integer division
        // rounds towards zero, so this holds for moved times of zero or more, as all the ones used
        // here are.
        byDay[(answer.time + Millis{utcOffsetMinutes} * 60'000) / kDay].push_back(&answer);
    }
    std::vector<Day> days;
    for (const auto& [day, ofDay] : byDay) {
        std::vector<int> times;
        int rightFirstTry = 0;
        for (const Answer* answer : ofDay) {
            times.push_back(answer->milliseconds);
            // The condition takes in both parts before the ?, so an answer counts when it is right
            // and was the first try; a right answer on a return does not.
            rightFirstTry += answer->right && answer->attempt == Attempt::FirstTry ? 1 : 0;
        }
        std::ranges::sort(times);
        // For an even number of times this is the upper of the two middle ones. Of 500, 700, 900
        // and 3000 it is index 2, so the median is (700 + 900) / 2 = 800, with any half cut off.
        // The record must round the same way.
        const std::size_t middle = times.size() / 2;
        const int median =
            times.size() % 2 != 0 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
        days.push_back({day, static_cast<int>(ofDay.size()), rightFirstTry, median});
    }
    return days;
}

// Answers on many days of a year and more, some close to midnight, in varied times.
void answerOverTheYear(Record& record, Millis firstDay) {
    // A fixed seed gives varied answers that need no stored table. The low bits of such a
    // generator repeat after a few steps, so they are shifted away before the remainders are
    // taken. The expected days are worked out from the answers read back, so no test relies on
    // particular values.
    std::uint32_t seed = 12345;
    const auto next = [&] { return (seed = seed * 1'103'515'245U + 12'345U) >> 8U; };
    // The day is 0 to 399, the hour 0 to 23 and the rest less than an hour, so in UTC an answer
    // stays within its day. In the other zones those near midnight move to a neighbouring one.
    // Durations run from 200 to 5199 milliseconds.
    for (int n = 0; n < 1500; ++n) {
        Answer answer = answerOf(next() % 3 == 0 ? "minor" : "major",
                                 firstDay + static_cast<Millis>(next() % 400) * kDay +
                                     static_cast<Millis>(next() % 24) * kDay / 24 +
                                     static_cast<Millis>(next() % 3'600'000));
        answer.milliseconds = 200 + static_cast<int>(next() % 5000);
        answer.attempt = next() % 4 == 0 ? Attempt::Return : Attempt::FirstTry;
        record.recordAnswer(answer);
    }
}

} // namespace

// The offsets cover both directions from UTC and one that is not a whole number of hours, so day
// borders cannot be assumed to fall at midnight UTC or on the hour.
void RecordTest::daysOfLongPeriods_data() {
    QTest::addColumn<int>("utcOffsetMinutes");
    QTest::newRow("UTC") << 0;
    QTest::newRow("two hours east") << 120;
    QTest::newRow("five hours west") << -300;
    QTest::newRow("five and a half hours east") << 330;
}

// Long periods read the days' kept figures: they must be what the answers say, medians
// exact, after answers added by this program and another and a period's partial days.
void RecordTest::daysOfLongPeriods() {
    QFETCH(int, utcOffsetMinutes);
    const Millis firstDay = 20'000 * kDay;
    Record record(file_);
    answerOverTheYear(record, firstDay);
    // The second period starts at 08:00 UTC on its first day and ends 7 milliseconds into its
    // last, so both end days are partial. The third is made of whole days in UTC, but in the other
    // zones its ends cut days in two as well.
    const std::array periods = {Period{0, kEnd},
                                Period{firstDay + 10 * kDay + kDay / 3, firstDay + 300 * kDay + 7},
                                Period{firstDay + 200 * kDay, firstDay + 330 * kDay}};
    // Compares the record's days with those counted from its answers for the same period. A
    // failing QCOMPARE returns from the lambda alone: the failure is recorded, but the test
    // carries on after the call.
    const auto compareAll = [&] {
        for (const Period& period : periods) {
            QCOMPARE(record.days(1, period, utcOffsetMinutes),
                     daysOfAnswers(record.answers(1, period), utcOffsetMinutes));
        }
    };
    compareAll();
    // Shows that figures really were kept, so the comparison before it tested them. The 1500
    // answers fall on up to 400 days, and the comparison in SQL gives 1 when more than 300 have a
    // row.
    QCOMPARE(rowsOf(file_, "SELECT count(*) > 300 FROM day_figures"), QStringList{"1"});
    {
        // A second record on the same file stands for another program. The first one has already
        // kept its figures, so it must notice answers it did not write itself.
        Record another(file_);
        // Longer than every earlier duration and on a day already counted, so that day's median
        // has to be worked out anew. The next answer falls on day 500, beyond the 400 used so far,
        // and so makes a new day.
        another.recordAnswer(answerAt("minor", {firstDay + 20 * kDay + 5, 99'999}));
        another.recordAnswer(answerAt("minor", {firstDay + 500 * kDay, 50}));
    }
    // Shorter than every other duration and inside all three periods, on a day whose figures were
    // kept.
    record.recordAnswer(answerAt("major", {firstDay + 250 * kDay + kDay / 2, 1}));
    compareAll();
    QCOMPARE(record.days(1, {0, kEnd}, utcOffsetMinutes + 60),
             daysOfAnswers(record.answers(1, {0, kEnd}), utcOffsetMinutes + 60));
    // A newer program's file keeps no figures for a zone it lacks, and counts the answers.
    SQLite::Database(file_, SQLite::OPEN_READWRITE)
        .exec("PRAGMA user_version = " + std::to_string(schemaVersion() + 1));
    // Opened while the file carries a version one higher than this program's. It must not write,
    // so a zone it finds no figures for has to be counted from the answers each time.
    Record newer(file_);
    QCOMPARE(newer.openReport().problem, OpenProblem::NewerVersion);
    QCOMPARE(newer.days(1, {0, kEnd}, utcOffsetMinutes + 30),
             daysOfAnswers(newer.answers(1, {0, kEnd}), utcOffsetMinutes + 30));
    // The two zones are the row's own offset and that offset plus 60 minutes, both asked for while
    // the record could be written. The one at plus 30 was asked of the read-only record and left
    // no trace.
    QCOMPARE(rowsOf(file_, "SELECT count(*) FROM day_zones"), QStringList{"2"});
}

void RecordTest::beginsPrivateWithOneUnnamedLearner() {
    Record record(file_);
    QCOMPARE(record.openReport().problem, OpenProblem::None);
    QVERIFY(record.isWritable());
    const auto learners = record.learners();
    QCOMPARE(learners.size(), 1U);
    QCOMPARE(learners[0].id, 1);
    QCOMPARE(learners[0].name, "");
    QVERIFY(learners[0].created > 1'700'000'000'000); // now, in milliseconds
    // Written before the permissions are looked at, and the record stays open while they are:
    // SQLite normally deletes the "-wal" file when the last connection closes, and there would be
    // nothing to check.
    QCOMPARE(record.recordAnswer(answerOf("major")), Recorded::Written);
    QCOMPARE(permissionsOf(file_.parent_path()), 0700U);
    QCOMPARE(permissionsOf(file_), 0600U);
    QCOMPARE(permissionsOf(file_.string() + "-wal"), 0600U);
    // Logged, so that a reader never waits for a writer.
    SQLite::Database reader(file_, SQLite::OPEN_READONLY);
    // WAL mode is stored in the file, so a separate connection reports it without having set it.
    QCOMPARE(reader.execAndGet("PRAGMA journal_mode").getString(), "wal");
}

// The last column is the name expected to be stored. Refused names leave it empty, and the test
// returns before reading it.
void RecordTest::learnerNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<NameProblem>("problem");
    QTest::addColumn<QString>("kept");
    // Tells a limit in characters from one in bytes: sixty of these make 120 bytes and must be
    // accepted, while one more letter is refused.
    const QString sixty(60, QChar(0x00E9)); // é: two bytes each in UTF-8
    QTest::newRow("plain") << "Ben" << NameProblem::None << "Ben";
    QTest::newRow("trimmed") << "  Ben Ode \t" << NameProblem::None << "Ben Ode";
    QTest::newRow("one character") << "B" << NameProblem::None << "B";
    QTest::newRow("60 characters, 120 bytes") << sixty << NameProblem::None << sixty;
    QTest::newRow("60 after trimming") << " " + sixty + " " << NameProblem::None << sixty;
    QTest::newRow("61 characters") << sixty + "e" << NameProblem::TooLong << "";
    QTest::newRow("empty") << "" << NameProblem::Empty << "";
    QTest::newRow("blanks") << " \t\n " << NameProblem::Empty << "";
    // The rows with Taken rely on the names learnerNames adds before it tries the row's own. A
    // change to either list must be matched in the other.
    QTest::newRow("taken") << "Ana" << NameProblem::Taken << "";
    QTest::newRow("taken once trimmed") << " Ana " << NameProblem::Taken << "";
    // Every blank Unicode knows, and only around the name.
    const QString blanks = QString::fromUtf16(u"\u0085\u00A0\u1680\u2000\u200A\u2028\u2029"
                                              u"\u202F\u205F\u3000\t\v\f\r\n ");
    QTest::newRow("no-break spaces") << "\u00A0Ben\u00A0" << NameProblem::None << "Ben";
    QTest::newRow("ideographic spaces") << QString::fromUtf16(u"\u3000\u30D9\u30F3\u3000")
                                        << NameProblem::None << QString::fromUtf16(u"\u30D9\u30F3");
    QTest::newRow("every blank") << blanks + "Ben" + blanks << NameProblem::None << "Ben";
    QTest::newRow("inner blanks kept")
        << QString::fromUtf16(u" Ben\u00A0\u3000Ode ") << NameProblem::None
        << QString::fromUtf16(u"Ben\u00A0\u3000Ode");
    QTest::newRow("only blanks of every kind") << blanks << NameProblem::Empty << "";
    QTest::newRow("zero width is no blank") << QString::fromUtf16(u"\u200BBen") << NameProblem::None
                                            << QString::fromUtf16(u"\u200BBen");
    // Names told apart whatever their capitals, kept as typed.
    QTest::newRow("kept as typed") << "bEN" << NameProblem::None << "bEN";
    QTest::newRow("capitals") << "ANA" << NameProblem::Taken << "";
    QTest::newRow("small letters") << "ana" << NameProblem::Taken << "";
    QTest::newRow("mixed, trimmed")
        << QString::fromUtf16(u"\u00A0aNa ") << NameProblem::Taken << "";
    QTest::newRow("Latin-1") << QString::fromUtf16(u"\u00C1NNA") << NameProblem::Taken << "";
    QTest::newRow("Latin-1, small") << QString::fromUtf16(u"\u00E1nna") << NameProblem::Taken << "";
    // Case folding changes capitals but leaves accents, so this differs from the Ánna already
    // there.
    QTest::newRow("an accent is another name") << "Anna" << NameProblem::None << "Anna";
    QTest::newRow("Latin Extended-A")
        << QString::fromUtf16(u"\u0141UKASZ") << NameProblem::Taken << "";
    QTest::newRow("Latin Extended-B")
        << QString::fromUtf16(u"\u0259li") << NameProblem::Taken << "";
    // This letter pair has three forms: capital, titlecase and small. The name in the record
    // starts with the titlecase form and this one with the capital; both must fold to the small
    // one.
    QTest::newRow("Latin Extended-B titlecase")
        << QString::fromUtf16(u"\u01C4EMAL") << NameProblem::Taken << "";
    QTest::newRow("Greek") << QString::fromUtf16(u"\u03A3\u039F\u03A6\u038A\u0391")
                           << NameProblem::Taken << "";
    // The stored name ends in the final form of small sigma, while the capital has no such form.
    // Both must fold to the ordinary small sigma; turning capitals into small letters alone would
    // leave them different.
    QTest::newRow("Greek final sigma")
        << QString::fromUtf16(u"\u039D\u038A\u039A\u039F\u03A3") << NameProblem::Taken << "";
    QTest::newRow("Cyrillic") << QString::fromUtf16(u"\u0416\u0410\u041D\u041D\u0410")
                              << NameProblem::Taken << "";
    QTest::newRow("Cyrillic beyond the basic letters")
        << QString::fromUtf16(u"\u0401\u0436\u0418\u041A") << NameProblem::Taken << "";
    // The leading character takes two units in UTF-16 and four bytes in UTF-8. Folding must pass
    // it through whole and still fold the letters after it. The next row differs from it in that
    // one character and must stay another name.
    QTest::newRow("beyond the first plane")
        << QString::fromUtf16(u"\U0001F3B9MIA") << NameProblem::Taken << "";
    QTest::newRow("another there") << QString::fromUtf16(u"\U0001F3B8Mia") << NameProblem::None
                                   << QString::fromUtf16(u"\U0001F3B8Mia");
    QTest::newRow("another Cyrillic name")
        << QString::fromUtf16(u"\u0416\u0430\u043D\u0430") << NameProblem::None
        << QString::fromUtf16(u"\u0416\u0430\u043D\u0430");
}

// Each name added as a new learner, then given to the first learner: refused both times
// with the same reason and nothing changed, or kept trimmed.
void RecordTest::learnerNames() {
    QFETCH(QString, name);
    QFETCH(NameProblem, problem);
    QFETCH(QString, kept);
    Record record(file_);
    // Ana, Ánna, Łukasz, Əli, ǅemal, Σοφία, Νίκος, Жанна, Ёжик, 🎹Mia
    for (const char16_t* taken :
         {u"\U0001F3B9Mia", u"Ana", u"\u00C1nna", u"\u0141ukasz", u"\u018Fli", u"\u01C5emal",
          u"\u03A3\u03BF\u03C6\u03AF\u03B1", u"\u039D\u03AF\u03BA\u03BF\u03C2",
          u"\u0416\u0430\u043D\u043D\u0430", u"\u0401\u0436\u0438\u043A"}) {
        QCOMPARE(record.addLearner(QString::fromUtf16(taken).toStdString()).problem,
                 NameProblem::None);
    }
    // Eleven learners: the unnamed one a record begins with and the ten just added. The list is
    // compared whole, so a refusal that altered any of them would show.
    const auto before = record.learners();

    const AddedLearner added = record.addLearner(name.toStdString());
    QCOMPARE(added.problem, problem);
    if (problem != NameProblem::None) {
        QCOMPARE(record.learners(), before);
        // The rename must refuse for the same reason as the addition. This includes the empty
        // name, although learner 1 is still unnamed at this point: being one's present name does
        // not make an empty one acceptable.
        QCOMPARE(record.renameLearner(1, name.toStdString()), problem);
        QCOMPARE(record.learners(), before);
        return;
    }
    QCOMPARE(record.learners().back().id, added.id);
    QCOMPARE(record.learners().back().name, kept.toStdString());
    // Frees the name, or giving it to learner 1 below would be refused as taken. The 0 says that
    // the learner existed and had no answers.
    QCOMPARE(record.forgetLearner(added.id), 0);
    QCOMPARE(record.renameLearner(1, name.toStdString()), NameProblem::None);
    QCOMPARE(record.learners().front().name, kept.toStdString());
    QCOMPARE(record.renameLearner(1, name.toStdString()), NameProblem::None); // its own name
    QCOMPARE(record.renameLearner(99, "Cy"), NameProblem::UnknownLearner);
}

// A learner's own name in other capitals is no other learner's.
void RecordTest::renamingInOtherCapitals() {
    Record record(file_);
    const LearnerId ana = record.addLearner("Ana").id;
    // The new name folds to the learner's old one, so the search for a name already taken has to
    // leave out the learner being renamed. What is stored is trimmed and keeps its capitals.
    QCOMPARE(record.renameLearner(ana, " ANA "), NameProblem::None);
    QCOMPARE(record.learners().back().name, "ANA");
    QCOMPARE(record.renameLearner(1, "ana"), NameProblem::Taken);
    QCOMPARE(record.addLearner("aNA").problem, NameProblem::Taken);
}

// Every character of the scripts the names are told apart in folds as Unicode's simple case
// folding, which Qt implements on its own, says; and a name's characters each as alone.
void RecordTest::namesFoldAsUnicodeSays() {
    // Ranges of code points with both ends included. None of them touches the surrogates, so each
    // value is a character that can be turned into UTF-8 and back.
    const std::array<std::pair<char32_t, char32_t>, 3> scripts = {
        {{0x0001, 0x058F}, {0x1E00, 0x1EFF}, {0xFF00, 0xFFEF}}};
    QString everything;
    for (const auto& [first, last] : scripts) {
        for (char32_t character = first; character <= last; ++character) {
            const QString alone = QString::fromUcs4(&character, 1);
            everything += alone;
            // foldedName works on UTF-8 and Qt on UTF-16, so the result is converted before the
            // two are compared.
            QCOMPARE(QString::fromStdString(foldedName(alone.toStdString())), alone.toCaseFolded());
        }
    }
    // Two characters beyond the first plane that have no capitals. They must come through
    // unchanged after a long run of folded ones. Folding the whole string at once also shows that
    // a letter's neighbours do not affect it, as they might with the final sigma.
    const QString beyond = QString::fromUtf16(u"\U0001F3B9\U0001D11E");
    QCOMPARE(QString::fromStdString(foldedName((everything + beyond).toStdString())),
             (everything + beyond).toCaseFolded());
}

void RecordTest::forgettingALearner() {
    Record record(file_);
    const LearnerId ana = record.addLearner("Ana").id;
    for (const LearnerId learner : {LearnerId{1}, ana, ana}) {
        Answer answer = answerOf("minor");
        answer.learner = learner;
        QCOMPARE(record.recordAnswer(answer), Recorded::Written);
    }
    Card card = cardOf("major", 5);
    card.key.learner = ana;
    record.saveCard(card);

    // The 2 counts the answers alone; the card saved above goes too but is not in the number.
    QCOMPARE(record.forgetLearner(ana), 2);
    QCOMPARE(record.learners().size(), 1U);
    QVERIFY(record.answers(ana, {0, kEnd}).empty());
    QVERIFY(record.cards(ana).empty());
    QCOMPARE(record.answers(1, {0, kEnd}).size(), 1U);
    // An unknown learner gives no number at all, which is different from the 0 for a learner who
    // had no answers.
    QCOMPARE(record.forgetLearner(ana), std::nullopt);
    QCOMPARE(record.recordAnswer(answerOf("major")), Recorded::Written);
    Answer lost = answerOf("major");
    lost.learner = ana;
    // The file can be written here, so the answer is not held for later: it belongs to a learner
    // who no longer exists and is turned down for good.
    QCOMPARE(record.recordAnswer(lost), Recorded::Refused);

    // The last learner forgotten, an unnamed one begins.
    QCOMPARE(record.forgetLearner(1), 2);
    const auto learners = record.learners();
    QCOMPARE(learners.size(), 1U);
    QCOMPARE(learners[0].name, "");
    // Learner numbers come from AUTOINCREMENT, which does not hand out a used one again, so
    // answers of the forgotten learner could not be taken for the new one's.
    QVERIFY(learners[0].id != 1);
}

void RecordTest::answersReadBack() {
    std::vector<Answer> written;
    // Between them the three answers vary the input, attempt, verdict, test flag, inversion and
    // question, so a column that was dropped or swapped with another makes the comparison fail.
    Answer first = answerOf("major", 10);
    first.right = true;
    Answer second = answerOf("Fa dièse mineur", 20); // free text, not ASCII
    second.exercise = "numeral-in-key";
    second.question = {"", "", "", "vi in A"};
    second.input = Input::Midi;
    second.attempt = Attempt::Return;
    second.milliseconds = 64'000;
    second.inTest = true;
    Answer third = answerOf("minor", 30);
    third.input = Input::Mouse;
    third.question.inversion = "second";
    written = {first, second, third};
    {
        // Closed at the end of this block, so the answers compared below come from the file and
        // not from memory.
        Record record(file_);
        for (const Answer& answer : written) {
            QCOMPARE(record.recordAnswer(answer), Recorded::Written);
        }
    }
    Record reopened(file_);
    QCOMPARE(reopened.answers(1, {0, kEnd}), written);
    QCOMPARE(reopened.answers(1, {20, 30}), std::vector<Answer>{second}); // from, not to
    QCOMPARE(integrityOf(file_), "ok");
}

void RecordTest::answersByDay() {
    Record record(file_);
    const Millis day = 20'000 * kDay;
    enum class Verdict : std::uint8_t { Right, Wrong };
    // Keeps the given text and the verdict in agreement: a right answer gives the expected
    // "major", a wrong one "minor".
    const auto answer = [&](Millis time, Verdict verdict, int milliseconds, Attempt attempt) {
        Answer a = answerOf(verdict == Verdict::Right ? "major" : "minor", time);
        a.right = verdict == Verdict::Right;
        a.attempt = attempt;
        a.milliseconds = milliseconds;
        record.recordAnswer(a);
    };
    answer(day + 1000, Verdict::Right, 900, Attempt::FirstTry);
    answer(day + 2000, Verdict::Right, 500, Attempt::Return);
    answer(day + 3000, Verdict::Wrong, 3000, Attempt::FirstTry);
    answer(day + 23 * kDay / 24, Verdict::Right, 700, Attempt::FirstTry); // 23:00 UTC
    answer(day + kDay + 5000, Verdict::Right, 400, Attempt::FirstTry);
    answer(day + 9 * kDay, Verdict::Right, 100, Attempt::FirstTry); // past the period

    // In UTC the first day holds 500, 700, 900 and 3000, median 800, with two right at the first
    // try; the next holds 400 alone. With an offset of 120 the 700 moves over: 500, 900 and 3000
    // give 900, and 400 and 700 give 550. The period's ends stay the same instants in both cases.
    QCOMPARE(record.days(1, {day, day + 2 * kDay}, 0),
             (std::vector<Day>{{20'000, 4, 2, 800}, {20'001, 1, 1, 400}}));
    // Two hours east of UTC, 23:00 is the next day.
    QCOMPARE(record.days(1, {day, day + 2 * kDay}, 120),
             (std::vector<Day>{{20'000, 3, 1, 900}, {20'001, 2, 2, 550}}));
}

void RecordTest::confusions() {
    Record record(file_);
    for (const char* given : {"minor", "major", "minor", "diminished"}) {
        record.recordAnswer(answerOf(given));
    }
    // Given exactly at the end of the period asked for below, which leaves its end out.
    record.recordAnswer(answerOf("augmented", 5000)); // past the period
    Answer other = answerOf("G");
    other.exercise = "numeral-in-key";
    other.expected = "D";
    record.recordAnswer(other);
    QCOMPARE(record.confusions(1, {0, 5000}),
             (std::vector<Confusion>{{"name-by-ear", "major", "diminished", 1},
                                     {"name-by-ear", "major", "major", 1},
                                     {"name-by-ear", "major", "minor", 2},
                                     {"numeral-in-key", "D", "G", 1}}));
    QVERIFY(record.confusions(2, {0, kEnd}).empty());
}

void RecordTest::cards() {
    Record record(file_);
    QCOMPARE(record.nextDue(1), std::nullopt);
    Card minor = cardOf("minor", 300);
    minor.lastReview = 100;
    Card major = cardOf("major", 200);
    Card anyRoot = cardOf("major", 250);
    // The root is part of a card's key, so this is a second card beside the other "major" one and
    // does not replace it.
    anyRoot.key.root = "f-sharp";
    for (const Card& card : {minor, major, anyRoot}) {
        QCOMPARE(record.saveCard(card), Recorded::Written);
    }
    // In the order of their keys, which here happens to be that of their due times as well. The
    // check after major moves to 900 tells them apart: it is still first.
    QCOMPARE(record.cards(1), (std::vector<Card>{major, anyRoot, minor}));
    // Cards due exactly at the given time are included, as the one due at 250 shows.
    QCOMPARE(record.dueCards(1, 250), (std::vector<Card>{major, anyRoot}));
    QCOMPARE(record.nextDue(1), 200);
    // The scheduler's next numbers replace the card's.
    major.due = 900;
    major.reps = 2;
    major.lapses = 1;
    major.lastReview = 200;
    major.stability = 9.75;
    QCOMPARE(record.saveCard(major), Recorded::Written);
    QCOMPARE(record.dueCards(1, 250), std::vector<Card>{anyRoot});
    QCOMPARE(record.cards(1).front(), major);
    QCOMPARE(record.nextDue(1), 250);
    QVERIFY(record.cards(2).empty());
    Card stranger = cardOf("minor", 1);
    stranger.key.learner = 42;
    QCOMPARE(record.saveCard(stranger), Recorded::Refused);
}

void RecordTest::unreadableFileSetAside_data() {
    QTest::addColumn<int>("keep"); // bytes of a real record kept; -1 for garbage
    QTest::newRow("garbage") << -1;
    // A 0 in this column stands for half the file's size, since the size is not known until the
    // record has been written.
    QTest::newRow("truncated to half") << 0;
    // SQLite's header is 100 bytes long, so this file ends before the header does.
    QTest::newRow("truncated inside the header") << 50;
    // One page is kept whole, so the header can be read but the pages it speaks of are gone.
    QTest::newRow("truncated after the first page") << 4096;
}

void RecordTest::unreadableFileSetAside() {
    QFETCH(int, keep);
    fs::create_directories(file_.parent_path());
    if (keep < 0) {
        test::writeFile(file_, std::string(10'000, 'x') + "not a record");
    } else {
        fillRecord(file_, 2000);
        const std::string whole = test::contentsOf(file_);
        // Makes sure the record is well over the sizes it is cut to. In a smaller one a cut could
        // remove little or nothing, and the row would test no damage.
        QVERIFY(whole.size() > std::size_t{16} * 4096);
        test::writeFile(file_, whole.substr(0, keep == 0 ? whole.size() / 2 : keep));
    }
    const std::string before = test::contentsOf(file_);

    fs::path aside;
    {
        Record record(file_);
        QCOMPARE(record.openReport().problem, OpenProblem::SetAside);
        QVERIFY(!record.openReport().details.empty());
        aside = record.openReport().setAsideAs;
        QCOMPARE(aside.parent_path(), file_.parent_path());
        QVERIFY2(aside.filename().string().starts_with("record.sqlite.unreadable-20"),
                 aside.c_str());
        // The unreadable file is moved and not altered: byte for byte it is what was found, so
        // nothing in it is lost to whoever may want to recover it.
        QCOMPARE(test::contentsOf(aside), before);
        QVERIFY(record.isWritable());
        QCOMPARE(record.learners().size(), 1U);
        QCOMPARE(record.recordAnswer(answerOf("major")), Recorded::Written);
        // The new record starts empty and takes nothing over from the file set aside.
        QCOMPARE(givenIn(record), std::vector<std::string>{"major"});
        QCOMPARE(permissionsOf(file_), 0600U);
    }

    // A second one the same second gets a name of its own.
    test::writeFile(file_, "garbage again");
    Record again(file_);
    QCOMPARE(again.openReport().problem, OpenProblem::SetAside);
    QVERIFY(again.openReport().setAsideAs != aside);
    // The first file set aside must survive the second, which therefore may not be moved over it.
    QCOMPARE(test::contentsOf(aside), before);
}

void RecordTest::newerVersionReadOnly() {
    fillRecord(file_, 3);
    SQLite::Database(file_, SQLite::OPEN_READWRITE)
        .exec("PRAGMA user_version = " + std::to_string(schemaVersion() + 1));
    // Taken once the version has been raised and that connection closed, so the contents include
    // the change and any later difference comes from the record.
    const std::string before = test::contentsOf(file_);

    {
        Record record(file_);
        QCOMPARE(record.openReport().problem, OpenProblem::NewerVersion);
        QVERIFY(!record.isWritable());
        QCOMPARE(givenIn(record).size(), 3U); // still read
        QCOMPARE(record.recordAnswer(answerOf("major")), Recorded::KeptInMemory);
        QCOMPARE(record.addLearner("Ana").problem, NameProblem::NotWritable);
        // No number, as for an unknown learner, because nothing could be deleted. Unlike answers
        // and cards, a forgetting or a new learner is not kept for later.
        QCOMPARE(record.forgetLearner(1), std::nullopt);
        QCOMPARE(record.saveCard(cardOf("major", 1)), Recorded::KeptInMemory);
        QVERIFY(!record.writeKept());
        // One, although a card is held as well: the number covers answers alone.
        QCOMPARE(record.answersKept(), 1U);
    }
    QCOMPARE(test::contentsOf(file_), before);
    // A reader of a logged file leaves the log, empty.
    const fs::path log = file_.string() + "-wal";
    QVERIFY(!fs::exists(log) || fs::file_size(log) == 0);
}

namespace {

constexpr uid_t kNobody = 65534;

// The folder and what is in it.
bool giveToNobody(const fs::path& folder) {
    // Goes one level deep and does not enter subfolders, which is enough for a record and the
    // files beside it. One failure makes the whole result false, and the caller then reports it
    // without running the scenario.
    bool given = ::chown(folder.c_str(), kNobody, kNobody) == 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        given = given && ::chown(entry.path().c_str(), kNobody, kNobody) == 0;
    }
    return given;
}

// As root, which no file permission stops, the scenario runs in a child that has become
// nobody; as anyone else, in the test itself. Returns what went wrong, or nothing.
template <typename Scenario> std::string asUnprivileged(const fs::path& folder, Scenario run) {
    if (::geteuid() != 0) {
        return run();
    }
    // The temporary folder above is private to root. Mode 0711 lets nobody pass through it to the
    // folder without being able to list it. The folder itself must change owner, because the
    // scenario changes its permissions and the owner may do that.
    if (::chmod(folder.parent_path().c_str(), 0711) != 0 || !giveToNobody(folder)) {
        return "cannot give the folder to nobody";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The order matters: groups first, then the group, and the user last, since after setuid
        // the process no longer has the right to change the others.
        const bool dropped =
            ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        const std::string problem = dropped ? run() : "cannot become nobody";
        if (!problem.empty()) {
            // The child's string cannot reach the parent, which sees its exit status alone, so the
            // failed condition is printed here.
            std::fprintf(stderr, "%s\n", problem.c_str());
        }
        // _exit does not flush the standard streams, so it is done by hand. _exit itself is needed
        // because a normal exit would run the clean-up inherited from the parent, which is still
        // using the same test and files.
        std::fflush(stderr);
        ::_exit(problem.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has not exited, so a crash in the scenario counts as a failure
    // too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the unprivileged run failed";
}

// Used in scenarios in place of QVERIFY, which in a forked child would record its failure there
// and not in the parent. It returns the condition's text, so it fits functions that return a
// std::string; an empty one means success.
#define EXPECT(condition)                                                                          \
    if (!(condition)) {                                                                            \
        return std::string(#condition);                                                            \
    }

} // namespace

// The folder read-only from the start: nothing can be created, answers are kept and are
// written, in order, once the folder can be written.
void RecordTest::readOnlyFolderKeepsAnswers() {
    const fs::path folder = file_.parent_path();
    fs::create_directories(folder);
    const fs::path file = file_;
    // The permissions are changed within the scenario, after the folder has been handed over and,
    // under root, after the child has become nobody. Mode 0500 still allows reading the folder and
    // entering it.
    const std::string problem = asUnprivileged(folder, [&]() -> std::string {
        ::chmod(folder.c_str(), 0500);
        Record record(file);
        EXPECT(record.openReport().problem == OpenProblem::NotWritable);
        EXPECT(!record.isWritable());
        // With no file to read, the record still offers the learner a new one would begin with, so
        // answers have a learner to belong to.
        EXPECT(record.learners().size() == 1 && record.learners()[0].id == 1);
        for (const char* given : {"one", "two", "three"}) {
            EXPECT(record.recordAnswer(answerOf(given)) == Recorded::KeptInMemory);
        }
        EXPECT(record.answersKept() == 3 && !fs::exists(file));
        ::chmod(folder.c_str(), 0700);
        // No call but this one is needed to recover: recording an answer first writes those held,
        // so "four" lands behind the other three.
        EXPECT(record.recordAnswer(answerOf("four")) == Recorded::Written);
        EXPECT(record.answersKept() == 0 && record.isWritable());
        EXPECT(givenIn(record) == (std::vector<std::string>{"one", "two", "three", "four"}));
        return {};
    });
    QVERIFY2(problem.empty(), problem.c_str());
}

// The folder made read-only under a record that exists: it is read, and its answers are
// kept until the folder can be written again.
void RecordTest::readOnlyFolderUnderARecord() {
    const fs::path folder = file_.parent_path();
    fillRecord(file_, 2);
    const fs::path file = file_;
    const std::string problem = asUnprivileged(folder, [&]() -> std::string {
        ::chmod(folder.c_str(), 0500);
        Record record(file);
        // The file's own permissions have not changed, but SQLite in WAL mode needs to create
        // files beside it, which the folder now forbids.
        EXPECT(record.openReport().problem == OpenProblem::NotWritable);
        EXPECT(givenIn(record).size() == 2);
        EXPECT(record.recordAnswer(answerOf("kept")) == Recorded::KeptInMemory);
        ::chmod(folder.c_str(), 0700);
        EXPECT(record.recordAnswer(answerOf("written")) == Recorded::Written);
        EXPECT(givenIn(record) ==
               (std::vector<std::string>{"answer 0", "answer 1", "kept", "written"}));
        return {};
    });
    QVERIFY2(problem.empty(), problem.c_str());
}

// A full disk as SQLite sees one: the file may not grow past its pages.
void RecordTest::fullDiskKeepsAnswers() {
    fillRecord(file_, 1);
    SQLite::Database probe(file_, SQLite::OPEN_READONLY);
    const auto pages = probe.execAndGet("PRAGMA page_count").getInt64();
    RecordOptions options;
    // Set to the size the file already has, so an answer can use room left within its pages, but
    // none can be added.
    options.sizeLimitPages = pages;
    Record record(file_, options);

    std::vector<std::string> expected = givenIn(record);
    int kept = 0;
    for (int n = 0; n < 200; ++n) {
        expected.push_back("answer " + std::to_string(n));
        kept += record.recordAnswer(answerOf(expected.back())) == Recorded::KeptInMemory ? 1 : 0;
    }
    // The first answers may still fit into partly filled pages, so the exact number is left open;
    // most of the 200 must have been held for the rest of the test to mean anything.
    QVERIFY(kept > 100);
    QCOMPARE(record.answersKept(), static_cast<std::size_t>(kept));
    QCOMPARE(record.saveCard(cardOf("major", 1)), Recorded::KeptInMemory);
    // Room is made while the record stays open. The answers and the card are then written without
    // a new answer to set it off, in the order they were given.
    record.limitSize(pages + 100);
    QVERIFY(record.writeKept());
    QCOMPARE(record.answersKept(), 0U);
    QCOMPARE(givenIn(record), expected);
    QCOMPARE(record.cards(1).size(), 1U);
    QCOMPARE(integrityOf(file_), "ok");
}

// A real full disk: a small tmpfs filled by another file, where the test may mount one
// (tests/on_small_disk.sh gives its folder).
void RecordTest::smallDiskKeepsAnswers() {
    const QByteArray disk = qgetenv("TONALITH_TEST_SMALL_DISK");
    if (disk.isEmpty()) {
        QSKIP("no small disk mounted for this run");
    }
    const fs::path file = fs::path(disk.toStdString()) / "tonalith" / "record.sqlite";
    const fs::path filler = fs::path(disk.toStdString()) / "filler";
    Record record(file);
    QCOMPARE(record.recordAnswer(answerOf("before")), Recorded::Written);
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'f');
        // Writes until the stream fails, which happens when the disk has no room left. The block
        // around it closes the file before the record is tried.
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    std::vector<std::string> expected{"before"};
    int kept = 0;
    // Ends at fifty answers held. The other limit stops the loop should the disk go on taking
    // them, and the check after it then fails.
    for (int n = 0; n < 2000 && kept < 50; ++n) {
        expected.push_back("answer " + std::to_string(n));
        kept += record.recordAnswer(answerOf(expected.back())) == Recorded::KeptInMemory ? 1 : 0;
    }
    QCOMPARE(kept, 50);
    fs::remove(filler);
    QCOMPARE(record.recordAnswer(answerOf("after")), Recorded::Written);
    expected.emplace_back("after");
    QCOMPARE(givenIn(record), expected);
    QCOMPARE(integrityOf(file), "ok");
}

namespace {

constexpr Millis kSittingDay = 20'000 * kDay;

Card reviewedAgain(Card card) {
    ++card.reps;
    return card;
}

// What a record held before the sitting.
void writeEarlierDays(Record& record) {
    record.recordAnswer(answerAt("major", {kSittingDay + 1000, 900}));
    record.recordAnswer(answerAt("minor", {kSittingDay + 2000, 3000}));
    record.recordAnswer(answerAt("major", {kSittingDay + kDay + 500, 700}));
    record.saveCard(cardOf("major", 300));
    record.saveCard(cardOf("minor", 500));
}

// Answers at the same time as one in the file and before another, a confusion new and one
// known, a card of the file replaced, a new card saved twice.
void sitAt(Record& record) {
    // The same time as an answer already in the file, so the two are told apart by order of
    // writing: the one held in memory must come after.
    record.recordAnswer(answerAt("minor", {kSittingDay + 2000, 1500}));
    // Falls 400 milliseconds before an answer in the file, so simply adding the held answers at
    // the end would give the wrong order.
    record.recordAnswer(answerAt("diminished", {kSittingDay + kDay + 100, 400}));
    record.recordAnswer(answerAt("major", {kSittingDay + 3 * kDay, 600}, Attempt::Return));
    record.saveCard(reviewedAgain(cardOf("major", 100)));
    record.saveCard(cardOf("augmented", 400));
    // The same key as the card before it, with a new due time and one more review. Just the later
    // of the two may show, both while held and once written.
    record.saveCard(reviewedAgain(cardOf("augmented", 250)));
}

} // namespace

// While nothing can be written, what the sitting answered counts all the same: every query
// tells what it would tell had the file taken it all.
void RecordTest::queriesCountWhatIsKept_data() {
    QTest::addColumn<Fault>("fault");
    QTest::newRow("newer version") << Fault::NewerVersion;
    QTest::newRow("full disk") << Fault::FullDisk;
    QTest::newRow("no file at all") << Fault::NoFile;
}

void RecordTest::queriesCountWhatIsKept() {
    QFETCH(Fault, fault);
    // The measure for the comparisons: a record without any fault that is given the same answers
    // and cards as the faulty one.
    Record written(fs::path(dir_->path().toStdString()) / "written.sqlite");
    fs::path file = file_;
    if (fault == Fault::NoFile) {
        // A plain file stands where the record's folder would have to be, so neither folder nor
        // record can be created. Permissions would not do, as root ignores them. In this row
        // neither record gets the earlier days.
        test::writeFile(file_.parent_path().string() + "-a-file", "");
        file = fs::path(file_.parent_path().string() + "-a-file") / "record.sqlite";
    } else {
        Record earlier(file_);
        writeEarlierDays(earlier);
        writeEarlierDays(written);
    }
    if (fault == Fault::NewerVersion) {
        SQLite::Database(file_, SQLite::OPEN_READWRITE)
            .exec("PRAGMA user_version = " + std::to_string(schemaVersion() + 1));
    }
    Record kept(file);
    if (fault == Fault::FullDisk) {
        kept.limitSize(SQLite::Database(file_).execAndGet("PRAGMA page_count").getInt64());
        // Fills the room left in the last pages until one answer has to be held; otherwise part of
        // the sitting could still reach the file. The other record gets the same fillers, at times
        // after the whole sitting.
        for (int n = 0; n < 1000 && kept.answersKept() == 0; ++n) {
            const Answer filler = answerAt("filler", {kSittingDay + 5 * kDay + n, 800});
            kept.recordAnswer(filler);
            written.recordAnswer(filler);
        }
    }
    // One for the full disk, from the filler that no longer fitted, and 0 for the other faults.
    const std::size_t before = kept.answersKept();
    sitAt(kept);
    sitAt(written);
    QCOMPARE(kept.answersKept(), before + 3);
    // Still nothing can be written, so everything below is answered from the file and memory
    // together.
    QVERIFY(!kept.writeKept());

    const Period all{0, kEnd};
    // Starts at the time two answers share and ends between two others. It takes in the held
    // "minor" and "diminished" and the file's "minor", and leaves out the answers at 1000 and at a
    // day plus 500.
    const Period firstDays{kSittingDay + 2000, kSittingDay + kDay + 200};
    QCOMPARE(kept.answers(1, all), written.answers(1, all));
    QCOMPARE(kept.answers(1, firstDays), written.answers(1, firstDays));
    QCOMPARE(kept.days(1, all, 0), written.days(1, all, 0));
    QCOMPARE(kept.days(1, firstDays, 120), written.days(1, firstDays, 120));
    QCOMPARE(kept.confusions(1, all), written.confusions(1, all));
    QCOMPARE(kept.confusions(1, firstDays), written.confusions(1, firstDays));
    QCOMPARE(kept.cards(1), written.cards(1));
    QCOMPARE(kept.dueCards(1, 300), written.dueCards(1, 300));
    QCOMPARE(kept.dueCards(1, kEnd), written.dueCards(1, kEnd));
    QCOMPARE(kept.nextDue(1), written.nextDue(1));
    // What is held for learner 1 must not turn up for another learner.
    QVERIFY(kept.answers(2, all).empty() && kept.cards(2).empty());
}

// Two programs answering at once: each waits for the other's transaction, none is lost.
void RecordTest::twoProgramsAtOnce() {
    // Creates the record first, so both programs open an existing file.
    fillRecord(file_, 0);
    constexpr int kEach = 400;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* tag : {"left", "right"}) {
        auto& writer = writers.emplace_back(std::make_unique<QProcess>());
        writer->start(TONALITH_RECORD_WRITER,
                      {QString::fromStdString(file_.string()), tag, QString::number(kEach)});
    }
    // Both were started before the first wait, so they run at the same time. Waiting for the left
    // one does not hold up the right one.
    for (auto& writer : writers) {
        QVERIFY(writer->waitForFinished(120'000));
        QCOMPARE(writer->exitCode(), 0);
        QCOMPARE(writer->readAllStandardOutput().count("shown"), kEach);
    }
    Record record(file_);
    std::multiset<std::string> tags;
    for (const std::string& given : givenIn(record)) {
        // An answer's text begins with the writer's tag followed by a space. Counting the tags
        // shows whether either program lost an answer or wrote one twice.
        tags.insert(given.substr(0, given.find(' ')));
    }
    QCOMPARE(tags.count("left"), static_cast<std::size_t>(kEach));
    QCOMPARE(tags.count("right"), static_cast<std::size_t>(kEach));
    QCOMPARE(integrityOf(file_), "ok");
}

// Runs the tests with a QCoreApplication, which needs no display but lets QProcess work. The moc
// file is included below because the class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(RecordTest)
#include "tst_record.moc"
