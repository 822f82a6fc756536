/*
 * Stores learners, their answers and their cards in an SQLite file and answers questions about
 * them. An answer or card that cannot be written waits in memory; the next one given tries to
 * empty the queues first, and the destructor tries once more. Queries read the file and then merge
 * in what waits. Long spans of days come from figures kept per learner and UTC offset, which are
 * brought up to date before they are read. Unless the disk was full or the file busy, a failed
 * write drops the connection, and readyToWrite() opens it again; writers call that before they use
 * db_.
 */
#include "record/Record.h"

#include "record/LearnerName.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace tonalith::record {

namespace {

using SQLite::Statement;
using SQLite::Transaction;
using SQLite::TransactionBehavior;

constexpr std::int64_t kMillisPerDay = 86'400'000;
constexpr std::int64_t kMillisPerMinute = 60'000;
// A new record's first learner; SQLite numbers the rows of an empty table from 1.
constexpr LearnerId kFirstLearner = 1;

// Stable ids in the file, whatever the enum's order becomes.
constexpr std::array<std::pair<Input, const char*>, 3> kInputIds = {
    {{Input::Mouse, "mouse"}, {Input::Keyboard, "keyboard"}, {Input::Midi, "midi"}}};

// Uses what it finds without a test, so an Input value needs its entry in kInputIds before it is
// recorded.
std::string inputId(Input input) {
    return std::ranges::find(kInputIds, input, &std::pair<Input, const char*>::first)->second;
}

Input inputFrom(const std::string& stored) {
    const auto* found =
        std::ranges::find_if(kInputIds, [&](const auto& entry) { return stored == entry.second; });
    // An id not in the table reads as the mouse, so that the rest of the answer can still be used.
    return found == kInputIds.end() ? Input::Mouse : found->first;
}

Millis now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Refused means the row broke a constraint and is given up; Failed is any other SQLite error,
// after which the row is kept to be tried again.
enum class Write : std::uint8_t { Done, Refused, Failed };

// Binds the values to the statement's parameters in order.
template <typename... Values> void bindAll(Statement& statement, const Values&... values) {
    SQLite::bind(statement, values...);
}

int flag(bool value) {
    return value ? 1 : 0;
}

void insertAnswer(SQLite::Database& database, const Answer& answer) {
    Statement insert(database, "INSERT INTO answers (learner, time, exercise, level, root, kind, "
                               "inversion, asked, expected, given, input, right, first_try, "
                               "milliseconds, in_test) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const Question& question = answer.question;
    // Values are bound by place alone, in the order of the column list above, so a new column must
    // go in at the same spot in both. Of the attempt, the file keeps whether it was the first;
    // answerFrom() reads 0 back as Attempt::Return.
    bindAll(insert, answer.learner, answer.time, answer.exercise, answer.level, question.root,
            question.kind, question.inversion, question.asked, answer.expected, answer.given,
            inputId(answer.input), flag(answer.right), flag(answer.attempt == Attempt::FirstTry),
            answer.milliseconds, flag(answer.inTest));
    insert.exec();
}

void upsertCard(SQLite::Database& database, const Card& card) {
    // One statement serves new and known cards: the five key columns decide which. On a match the
    // figures are replaced by the given ones, which SQL calls `excluded`; nothing is added up, so
    // writing the same card twice leaves the same row.
    Statement upsert(database,
                     "INSERT INTO cards (learner, exercise, kind, inversion, root, stability, "
                     "difficulty, due, reps, lapses, last_review) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT (learner, exercise, kind, inversion, root) DO UPDATE SET "
                     "stability = excluded.stability, difficulty = excluded.difficulty, "
                     "last_review = excluded.last_review, due = excluded.due, "
                     "reps = excluded.reps, lapses = excluded.lapses");
    const CardKey& key = card.key;
    bindAll(upsert, key.learner, key.exercise, key.kind, key.inversion, key.root, card.stability,
            card.difficulty, card.due, card.reps, card.lapses);
    // bindAll() has filled parameters 1 to 10. The last review is bound by hand because it may be
    // missing: bind() with a place and no value stores NULL, which cardFrom() reads back as none.
    constexpr int kLastReview = 11;
    if (card.lastReview) {
        upsert.bind(kLastReview, *card.lastReview);
    } else {
        upsert.bind(kLastReview);
    }
    upsert.exec();
}

// A result row's columns, read in the order they were selected.
class Columns {
  public:
    explicit Columns(const Statement& row) : row_(row) {}
    // Each call moves on by one column, so a reader must take the columns in order without
    // skipping. Two calls may share one expression only where C++ fixes their order, as it does
    // from left to right in a braced list.
    SQLite::Column next() { return row_.getColumn(index_++); }
    std::string text() { return next().getString(); }
    std::int64_t number() { return next().getInt64(); }
    int integer() { return next().getInt(); }
    bool flag() { return next().getInt() != 0; }

  private:
    // Not owned: the statement must outlive this object and stay on its row while the columns are
    // read.
    const Statement& row_;
    int index_ = 0;
};

// answerFrom() reads these by place, so the two lists change together. The space at the end lets a
// WHERE follow.
constexpr const char* kAnswerColumns =
    "SELECT learner, time, exercise, level, root, kind, inversion, asked, expected, given, "
    "input, right, first_try, milliseconds, in_test FROM answers ";

Answer answerFrom(const Statement& row) {
    Columns columns(row);
    Answer answer;
    answer.learner = columns.number();
    answer.time = columns.number();
    answer.exercise = columns.text();
    answer.level = columns.text();
    answer.question.root = columns.text();
    answer.question.kind = columns.text();
    answer.question.inversion = columns.text();
    answer.question.asked = columns.text();
    answer.expected = columns.text();
    answer.given = columns.text();
    answer.input = inputFrom(columns.text());
    answer.right = columns.flag();
    answer.attempt = columns.flag() ? Attempt::FirstTry : Attempt::Return;
    answer.milliseconds = columns.integer();
    answer.inTest = columns.flag();
    return answer;
}

// Tied by place to cardFrom(), where the last column may be NULL.
constexpr const char* kCardColumns =
    "SELECT learner, exercise, kind, inversion, root, stability, difficulty, due, reps, lapses, "
    "last_review FROM cards ";

Card cardFrom(const Statement& row) {
    Columns columns(row);
    Card card;
    card.key.learner = columns.number();
    card.key.exercise = columns.text();
    card.key.kind = columns.text();
    card.key.inversion = columns.text();
    card.key.root = columns.text();
    card.stability = columns.next().getDouble();
    card.difficulty = columns.next().getDouble();
    card.due = columns.number();
    card.reps = columns.integer();
    card.lapses = columns.integer();
    if (const SQLite::Column lastReview = columns.next(); !lastReview.isNull()) {
        card.lastReview = lastReview.getInt64();
    }
    return card;
}

std::vector<Card> cardsFrom(Statement& query) {
    std::vector<Card> found;
    while (query.executeStep()) {
        found.push_back(cardFrom(query));
    }
    return found;
}

int median(std::vector<int>& values) {
    // Sorts the caller's list. `values` must not be empty, or the even case would read before its
    // start. 900, 400, 700 gives 700; 400, 700 gives 550; 3, 4 gives 3, as the half is dropped.
    std::ranges::sort(values);
    const auto middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One answer as the days count it.
struct DayRow {
    std::int64_t day = 0;
    int milliseconds = 0;
    bool rightFirstTry = false;
};

// Rows of (day, milliseconds, right at first try), ordered by day.
std::vector<DayRow> dayRowsFrom(Statement& rows) {
    std::vector<DayRow> found;
    while (rows.executeStep()) {
        Columns columns(rows);
        const auto day = columns.number();
        const int milliseconds = columns.integer();
        found.push_back({day, milliseconds, columns.flag()});
    }
    return found;
}

// The rows ordered by day.
std::vector<Day> daysOf(const std::vector<DayRow>& rows) {
    std::vector<Day> days;
    std::vector<int> times;
    // A median needs the whole day's times, so a day is finished when the next one begins or the
    // rows end. Before the first day `times` is empty, which keeps back() away from an empty list.
    const auto close = [&] {
        if (!times.empty()) {
            days.back().medianMilliseconds = median(times);
            times.clear();
        }
    };
    for (const DayRow& row : rows) {
        // Compares with the last day alone, hence the need for sorted rows: a day coming back
        // later would be listed twice. Rows of day 5 with 400 and 700 ms and day 6 with 900 give
        // day 5 with 2 answers and median 550, then day 6 with 1 and 900.
        if (days.empty() || days.back().day != row.day) {
            close();
            days.push_back({row.day, 0, 0, 0});
        }
        ++days.back().answers;
        times.push_back(row.milliseconds);
        days.back().rightFirstTry += row.rightFirstTry ? 1 : 0;
    }
    close();
    return days;
}

bool inPeriod(Millis time, Period period) {
    // `from` belongs to the period and `until` does not, as in the SQL conditions on time, so
    // periods that meet share no answer.
    return time >= period.from && time < period.until;
}

// The kept answers of the learner in the period, in the order they were given.
std::vector<const Answer*> keptIn(const std::vector<Answer>& kept, LearnerId learner,
                                  Period period) {
    // Pointers into `kept`, good until that list changes.
    std::vector<const Answer*> found;
    for (const Answer& answer : kept) {
        if (answer.learner == learner && inPeriod(answer.time, period)) {
            found.push_back(&answer);
        }
    }
    return found;
}

auto cardOrder(const Card& card) {
    // Holds references into the card, which must outlive the result. The learner is left out
    // because the lists compared this way are one learner's. The fields follow the ORDER BY of
    // cardsInFile().
    return std::tie(card.key.exercise, card.key.kind, card.key.inversion, card.key.root);
}

// The card in place of the one with its key, or added where the file's order puts it.
void replaceIn(std::vector<Card>& cards, const Card& card) {
    // `cards` must be in cardOrder() already. The place found is either the card's own or the
    // first one behind it, so inserting there keeps the list sorted.
    const auto place = std::ranges::lower_bound(cards, cardOrder(card), {},
                                                [](const Card& known) { return cardOrder(known); });
    if (place != cards.end() && place->key == card.key) {
        *place = card;
    } else {
        cards.insert(place, card);
    }
}

template <typename Row> void dropLearner(std::vector<Row>& rows, LearnerId learner, auto key) {
    std::erase_if(rows, [&](const Row& row) { return key(row) == learner; });
}

} // namespace

Record::Record(std::filesystem::path file, RecordOptions options)
    : file_(std::move(file)), options_(options) {
    // db_ may be null after this; the methods that use it test for that or go through
    // readyToWrite().
    OpenedFile opened = openRecordFile(file_, options_);
    db_ = std::move(opened.db);
    report_ = std::move(opened.report);
    writable_ = opened.writable;
}

Record::~Record() {
    // The last try for what waits in memory: rows that still cannot be written are lost with the
    // object.
    if (!keptAnswers_.empty() || !keptCards_.empty()) {
        writeKept();
    }
}

bool Record::readyToWrite() {
    if (report_.problem == OpenProblem::NewerVersion) {
        return false; // a newer program's file is never changed
    }
    // writable_ is not asked: a write on a read-only connection is simply tried, fails, and makes
    // writingFailed() drop the connection, so that the next call opens the file afresh. Except for
    // a newer version, report_ keeps what the first opening said.
    if (!db_) {
        OpenedFile opened = openRecordFile(file_, options_);
        db_ = std::move(opened.db);
        writable_ = opened.writable;
        if (opened.report.problem == OpenProblem::NewerVersion) {
            report_ = opened.report; // a newer program took the file over meanwhile
            return false;
        }
    }
    return db_ != nullptr;
}

// A connection that found the file read-only stays so: it is opened again next time. A
// full disk or a busy file may take the next write on the same connection.
void Record::writingFailed(int sqliteErrorCode) {
    // Until a write succeeds or the file is opened again, this also keeps days() from refreshing
    // its stored figures.
    writable_ = false;
    if (sqliteErrorCode != SQLITE_FULL && sqliteErrorCode != SQLITE_BUSY) {
        db_.reset();
    }
}

namespace {

template <typename Row, typename WriteRow>
Write writeOne(SQLite::Database& database, const Row& row, WriteRow write, int& error) {
    try {
        // One transaction per row, so a failure undoes that row and leaves the earlier ones
        // written. IMMEDIATE asks for the write lock at once, so a busy file shows before the row
        // is tried. Leaving by an exception rolls back.
        Transaction transaction(database, TransactionBehavior::IMMEDIATE);
        write(database, row);
        transaction.commit();
        return Write::Done;
    } catch (const SQLite::Exception& e) {
        error = e.getErrorCode();
        // A row that breaks a constraint must not count as Failed: it would stay at the front of
        // its queue and hold up the rows behind it.
        return error == SQLITE_CONSTRAINT ? Write::Refused : Write::Failed;
    }
}

// Writes rows from the front, in order, until one fails; the rows written or refused leave.
template <typename Row, typename WriteRow>
bool writeInOrder(SQLite::Database& database, std::vector<Row>& rows, WriteRow write, int& error) {
    // Of three rows where the second is refused and the third fails, `done` reaches 2: the first
    // two leave, the third stays for the next try, and `error` holds its code.
    std::size_t done = 0;
    while (done < rows.size() && writeOne(database, rows[done], write, error) != Write::Failed) {
        ++done;
    }
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(done));
    return rows.empty();
}

} // namespace

bool Record::writeKeptNow() {
    int error = SQLITE_OK;
    // The && keeps cards waiting until no answer is left. When either call returns false, a failed
    // write has ended its loop, so `error` holds that failure's code and not that of an earlier
    // refusal.
    if (writeInOrder(*db_, keptAnswers_, insertAnswer, error) &&
        writeInOrder(*db_, keptCards_, upsertCard, error)) {
        writable_ = true;
        return true;
    }
    writingFailed(error);
    return false;
}

bool Record::writeKept() {
    // With nothing waiting this is true without touching the file. Otherwise readyToWrite() must
    // come first, as writeKeptNow() uses db_ without a test.
    return (keptAnswers_.empty() && keptCards_.empty()) || (readyToWrite() && writeKeptNow());
}

Recorded Record::recordAnswer(const Answer& answer) {
    return writeOrKeep(answer, keptAnswers_, insertAnswer);
}

Recorded Record::saveCard(const Card& card) {
    return writeOrKeep(card, keptCards_, upsertCard);
}

// What is kept goes first, so that the file takes everything in the order it was given.
template <typename Row, typename WriteRow>
Recorded Record::writeOrKeep(const Row& row, std::vector<Row>& kept, WriteRow write) {
    // Either queue makes a new row wait, so a card cannot reach the file ahead of an answer given
    // before it. The row joins its queue, and then the queues are tried from the front, answers
    // before cards.
    if (!keptAnswers_.empty() || !keptCards_.empty() || !readyToWrite()) {
        kept.push_back(row);
        writeKept();
        // Looks at this row's own queue: an answer is not reported as kept just because cards
        // still wait.
        return kept.empty() ? Recorded::Written : Recorded::KeptInMemory;
    }
    int error = SQLITE_OK;
    switch (writeOne(*db_, row, write, error)) {
    case Write::Done:
        writable_ = true;
        return Recorded::Written;
    case Write::Refused:
        return Recorded::Refused;
    case Write::Failed:
        break;
    }
    writingFailed(error);
    kept.push_back(row);
    return Recorded::KeptInMemory;
}

std::vector<Learner> Record::learners() {
    // With no file to ask, there is still one learner to record for, under the id that a new
    // record's first learner gets.
    if (!db_ && !readyToWrite()) {
        return {{kFirstLearner, "", 0}};
    }
    try {
        std::vector<Learner> found;
        Statement query(*db_, "SELECT id, name, created FROM learners ORDER BY id");
        while (query.executeStep()) {
            Columns columns(query);
            found.push_back({columns.number(), columns.text(), columns.number()});
        }
        return found;
    } catch (const SQLite::Exception&) {
        return {};
    }
}

namespace {

// Whether a learner other than `self` has the name, capitals or not.
bool nameTaken(SQLite::Database& database, const std::string& name, LearnerId self) {
    // Folded here because SQLite's built-in case-blind comparison knows ASCII letters only. `self`
    // lets learners change the capitals of their own name; addLearner() passes 0, which excludes
    // no one, as ids start from 1.
    const std::string folded = foldedName(name);
    Statement query(database, "SELECT id, name FROM learners");
    while (query.executeStep()) {
        Columns columns(query);
        const LearnerId other = columns.number();
        if (other != self && foldedName(columns.text()) == folded) {
            return true;
        }
    }
    return false;
}

LearnerId insertLearner(SQLite::Database& database, const std::string& name) {
    Statement insert(database, "INSERT INTO learners (name, created) VALUES (?, ?)");
    bindAll(insert, name, now());
    insert.exec();
    // The id given to the row just inserted on this connection. It counts once the transaction
    // commits.
    return database.getLastInsertRowid();
}

NameProblem updateLearner(SQLite::Database& database, LearnerId learner, const std::string& name) {
    Statement update(database, "UPDATE learners SET name = ? WHERE id = ?");
    bindAll(update, name, learner);
    // exec() tells how many rows were changed. SQLite also counts a row set to the value it had,
    // so giving a learner the same name again is None, and 0 means that the id has no row.
    return update.exec() == 0 ? NameProblem::UnknownLearner : NameProblem::None;
}

} // namespace

// The name is looked for and given in one transaction, so that two programs naming two
// learners alike at once cannot both succeed.
template <typename Name> NameProblem Record::nameLearner(Name name) {
    if (!readyToWrite()) {
        return NameProblem::NotWritable;
    }
    try {
        Transaction transaction(*db_, TransactionBehavior::IMMEDIATE);
        const NameProblem problem = name(*db_);
        // Reached for a taken name or an unknown learner too; nothing was changed then, and the
        // commit just ends the transaction.
        transaction.commit();
        return problem;
    } catch (const SQLite::Exception& e) {
        // A constraint in the file can refuse the name as well. That says nothing against the
        // connection, so it is kept.
        if (e.getErrorCode() == SQLITE_CONSTRAINT) {
            return NameProblem::Taken;
        }
        writingFailed(e.getErrorCode());
        return NameProblem::NotWritable;
    }
}

AddedLearner Record::addLearner(std::string_view name) {
    const std::string trimmed = trimmedName(name);
    // Checked before the file is touched, so an empty or overlong name is reported as such even
    // when nothing can be written.
    if (const auto problem = nameProblem(trimmed); problem != NameProblem::None) {
        return {problem, 0};
    }
    LearnerId added = 0;
    const NameProblem problem = nameLearner([&](SQLite::Database& database) {
        if (nameTaken(database, trimmed, 0)) {
            return NameProblem::Taken;
        }
        added = insertLearner(database, trimmed);
        return NameProblem::None;
    });
    // The lambda may have set `added` before a commit that failed; the problem is then
    // NotWritable, and the id is not handed out.
    return {problem, problem == NameProblem::None ? added : 0};
}

NameProblem Record::renameLearner(LearnerId learner, std::string_view name) {
    const std::string trimmed = trimmedName(name);
    if (const auto problem = nameProblem(trimmed); problem != NameProblem::None) {
        return problem;
    }
    return nameLearner([&](SQLite::Database& database) {
        return nameTaken(database, trimmed, learner) ? NameProblem::Taken
                                                     : updateLearner(database, learner, trimmed);
    });
}

namespace {

int deleteLearner(SQLite::Database& database, LearnerId learner) {
    // Counted before the deletes, as this number goes back to the caller. An id without a learner
    // gives -1, since 0 stands for a learner who has no answers.
    Statement count(database, "SELECT count(*) FROM answers WHERE learner = ?");
    count.bind(1, learner);
    count.executeStep();
    const int answers = count.getColumn(0).getInt();
    // The derived figures first, so that the answers' triggers find nothing left to update.
    for (const char* sql :
         {"DELETE FROM cards WHERE learner = ?", "DELETE FROM day_zones WHERE learner = ?",
          "DELETE FROM day_figures WHERE learner = ?",
          "DELETE FROM confusion_counts WHERE learner = ?",
          "DELETE FROM answers WHERE learner = ?"}) {
        Statement erase(database, sql);
        erase.bind(1, learner);
        erase.exec();
    }
    Statement erase(database, "DELETE FROM learners WHERE id = ?");
    erase.bind(1, learner);
    return erase.exec() == 0 ? -1 : answers;
}

void keepSomeoneToRecordFor(SQLite::Database& database) {
    // Runs in the transaction that deleted the learner, so other programs do not see a record with
    // no learner in it.
    if (database.execAndGet("SELECT count(*) FROM learners").getInt() == 0) {
        Statement insert(database, "INSERT INTO learners (name, created) VALUES ('', ?)");
        insert.bind(1, now());
        insert.exec();
    }
}

} // namespace

std::optional<int> Record::forgetLearner(LearnerId learner) {
    if (!readyToWrite()) {
        return std::nullopt;
    }
    try {
        Transaction transaction(*db_, TransactionBehavior::IMMEDIATE);
        const int answers = deleteLearner(*db_, learner);
        if (answers < 0) {
            // Leaves without a commit, so the transaction's destructor takes back the deletes.
            return std::nullopt;
        }
        keepSomeoneToRecordFor(*db_);
        transaction.commit();
        // Done after the commit: had it failed, the learner would still be there and so must the
        // waiting rows. Left in the queues, they would later be written for a learner who is gone.
        dropLearner(keptAnswers_, learner, [](const Answer& kept) { return kept.learner; });
        dropLearner(keptCards_, learner, [](const Card& kept) { return kept.key.learner; });
        return answers;
    } catch (const SQLite::Exception& e) {
        writingFailed(e.getErrorCode());
        return std::nullopt;
    }
}

namespace {

std::vector<Answer> answersInFile(SQLite::Database* database, LearnerId learner, Period period) {
    // No connection, a failed read and a learner without answers in the period all give an empty
    // list.
    if (database == nullptr) {
        return {};
    }
    try {
        Statement query(*database,
                        std::string(kAnswerColumns) +
                            "WHERE learner = ? AND time >= ? AND time < ? ORDER BY time, id");
        bindAll(query, learner, period.from, period.until);
        std::vector<Answer> found;
        while (query.executeStep()) {
            found.push_back(answerFrom(query));
        }
        return found;
    } catch (const SQLite::Exception&) {
        return {};
    }
}

std::vector<DayRow> dayRowsIn(SQLite::Database& database, LearnerId learner, Period period,
                              int utcOffsetMinutes) {
    // Adding the offset before dividing makes days begin at the learner's midnight. At 60 minutes
    // ahead, 23:30 UTC on day 0 is 84,600,000 + 3,600,000 = 88,200,000, which divided by
    // 86,400,000 gives day 1. Record::days() computes the day of a waiting answer the same way,
    // and the two must agree.
    Statement query(database, "SELECT (time + ?) / ? AS day, milliseconds, right AND first_try "
                              "FROM answers WHERE learner = ? AND time >= ? AND time < ? "
                              "ORDER BY time"); // the index's order, and the days' too
    bindAll(query, utcOffsetMinutes * kMillisPerMinute, kMillisPerDay, learner, period.from,
            period.until);
    return dayRowsFrom(query);
}

std::vector<DayRow> dayRowsInFile(SQLite::Database* database, LearnerId learner, Period period,
                                  int utcOffsetMinutes) {
    if (database == nullptr) {
        return {};
    }
    try {
        return dayRowsIn(*database, learner, period, utcOffsetMinutes);
    } catch (const SQLite::Exception&) {
        return {};
    }
}

// A period of fewer whole days reads its answers faster than their figures could be kept up
// to date (90 days of a million answers' record take about 20 ms).
constexpr std::int64_t kDaysWorthKeeping = 120;

// A learner's days as counted from midnight at one offset from UTC.
struct Zone {
    LearnerId learner = 0;
    int utcOffsetMinutes = 0;
};

Millis startOfDay(std::int64_t day, Zone zone) {
    // The way back from a day to UTC: at 60 minutes ahead, day 1 begins at 86,400,000 - 3,600,000
    // = 82,800,000, which is 23:00 UTC on day 0.
    return day * kMillisPerDay - zone.utcOffsetMinutes * kMillisPerMinute;
}

std::int64_t roundedDown(std::int64_t millis, std::int64_t unit) {
    // C++ division cuts towards zero, which would put the last moments before 1970 in day 0. For
    // -1 and a day's length the quotient is 0 and the remainder -1, so the result is -1. `unit`
    // must be positive.
    const std::int64_t quotient = millis / unit;
    return millis % unit < 0 ? quotient - 1 : quotient;
}

// Held at the ends of time, where periods "of all time" begin and end.
Millis shifted(Millis time, std::int64_t amount) {
    constexpr Millis kLatest = std::numeric_limits<Millis>::max();
    constexpr Millis kEarliest = std::numeric_limits<Millis>::min();
    // Compares with the limit less the amount, because adding first could overflow, which is
    // undefined for signed numbers.
    if (amount > 0 && time > kLatest - amount) {
        return kLatest;
    }
    if (amount < 0 && time < kEarliest - amount) {
        return kEarliest;
    }
    return time + amount;
}

// The first day wholly in the period, and the day after the last.
std::pair<std::int64_t, std::int64_t> wholeDaysIn(Period period, Zone zone) {
    const std::int64_t offset = zone.utcOffsetMinutes * kMillisPerMinute;
    // The start is rounded up and the end down. At offset 0, a period from 1 to 259,200,005 gives
    // (1 + 86,399,999) / 86,400,000 = 1 and 3, so days 1 and 2 are whole. A period inside one day
    // can give a first day above the end.
    return {roundedDown(shifted(shifted(period.from, offset), kMillisPerDay - 1), kMillisPerDay),
            roundedDown(shifted(period.until, offset), kMillisPerDay)};
}

std::vector<Day> daysCounted(SQLite::Database& database, Zone zone, Period period) {
    return daysOf(dayRowsIn(database, zone.learner, period, zone.utcOffsetMinutes));
}

void keepFigures(SQLite::Database& database, Zone zone, const Day& day) {
    // No columns are named, so the values follow the table's own order. The 0 at the end clears
    // the stale mark, and REPLACE puts a recount in place of the day's earlier row.
    Statement insert(database, "INSERT OR REPLACE INTO day_figures VALUES (?, ?, ?, ?, ?, ?, 0)");
    bindAll(insert, zone.learner, zone.utcOffsetMinutes, day.day, day.answers, day.rightFirstTry,
            day.medianMilliseconds);
    insert.exec();
}

bool zoneKept(SQLite::Database& database, Zone zone) {
    // A zone has its own row because figures alone cannot tell: a learner without answers has
    // none, though the zone was counted. EXISTS gives one row, 0 or 1, so the column can be read
    // straight after the step.
    Statement query(database, "SELECT EXISTS (SELECT 1 FROM day_zones "
                              "WHERE learner = ? AND utc_offset_minutes = ?)");
    bindAll(query, zone.learner, zone.utcOffsetMinutes);
    query.executeStep();
    return query.getColumn(0).getInt() != 0;
}

std::vector<std::int64_t> staleDays(SQLite::Database& database, Zone zone) {
    Statement query(database, "SELECT day FROM day_figures "
                              "WHERE learner = ? AND utc_offset_minutes = ? AND stale");
    bindAll(query, zone.learner, zone.utcOffsetMinutes);
    // Gathered in full before the caller rewrites day_figures, so no read of that table is open
    // while it changes.
    std::vector<std::int64_t> days;
    while (query.executeStep()) {
        days.push_back(query.getColumn(0).getInt64());
    }
    return days;
}

// Every day the zone has, counted once; from then on the triggers mark what changes.
void keepZone(SQLite::Database& database, Zone zone) {
    constexpr Period kEver{std::numeric_limits<Millis>::min(), std::numeric_limits<Millis>::max()};
    for (const Day& day : daysCounted(database, zone, kEver)) {
        keepFigures(database, zone, day);
    }
    // Entered in the same transaction as the figures, which bringUpToDate() opens, so a zone is
    // not marked as kept with part of its days missing.
    Statement insert(database, "INSERT INTO day_zones VALUES (?, ?)");
    bindAll(insert, zone.learner, zone.utcOffsetMinutes);
    insert.exec();
}

void recountStaleDays(SQLite::Database& database, Zone zone) {
    for (const std::int64_t day : staleDays(database, zone)) {
        // The span runs from the day's midnight to the next, so the count holds that one day or
        // nothing.
        const auto counted =
            daysCounted(database, zone, {startOfDay(day, zone), startOfDay(day + 1, zone)});
        // The day has no answers left, so its row goes: the figures hold days with answers, just
        // as daysOf() lists them.
        if (counted.empty()) {
            Statement erase(database, "DELETE FROM day_figures "
                                      "WHERE learner = ? AND utc_offset_minutes = ? AND day = ?");
            bindAll(erase, zone.learner, zone.utcOffsetMinutes, day);
            erase.exec();
        } else {
            keepFigures(database, zone, counted.front());
        }
    }
}

// False when the figures are not all up to date and cannot be brought so.
bool bringUpToDate(SQLite::Database& database, Zone zone, bool writable) {
    // A first look without a lock, so figures that are up to date need no write and serve on a
    // read-only file too.
    if (zoneKept(database, zone) && staleDays(database, zone).empty()) {
        return true;
    }
    if (!writable) {
        return false;
    }
    Transaction transaction(database, TransactionBehavior::IMMEDIATE);
    // Asked again under the write lock, because another program may have kept the zone since the
    // first look.
    if (!zoneKept(database, zone)) {
        keepZone(database, zone);
    }
    recountStaleDays(database, zone);
    transaction.commit();
    return true;
}

// The kept figures of the days from `first` up to, not including, `end`; none when another
// program has added to one of them since they were brought up to date.
std::optional<std::vector<Day>> keptDays(SQLite::Database& database, Zone zone, std::int64_t first,
                                         std::int64_t end) {
    Statement query(database, "SELECT day, answers, right_first_try, median_milliseconds, stale "
                              "FROM day_figures WHERE learner = ? AND utc_offset_minutes = ? "
                              "AND day >= ? AND day < ? ORDER BY day");
    bindAll(query, zone.learner, zone.utcOffsetMinutes, first, end);
    std::vector<Day> days;
    while (query.executeStep()) {
        Columns columns(query);
        Day day;
        day.day = columns.number();
        day.answers = columns.integer();
        day.rightFirstTry = columns.integer();
        day.medianMilliseconds = columns.integer();
        if (columns.flag()) {
            // One stale day gives up the whole result, and the caller counts from the answers
            // instead.
            return std::nullopt;
        }
        days.push_back(day);
    }
    return days;
}

void append(std::vector<Day>& days, const std::vector<Day>& more) {
    days.insert(days.end(), more.begin(), more.end());
}

// The days of a long period from the kept figures, and of its partial days at either end
// from their answers; none when the figures cannot serve.
std::optional<std::vector<Day>> daysFromFigures(SQLite::Database* database, bool writable,
                                                Zone zone, Period period) {
    const auto [first, end] = wholeDaysIn(period, zone);
    // For a period without a whole day the difference is zero or negative, so it ends here as
    // well.
    if (database == nullptr || end - first < kDaysWorthKeeping) {
        return std::nullopt;
    }
    try {
        if (!bringUpToDate(*database, zone, writable)) {
            return std::nullopt;
        }
        // Begun after bringUpToDate(), whose own transaction could not be opened inside this one.
        // Without it, an answer written by another program between the reads could show in one
        // part and not in another.
        Transaction reading(*database, TransactionBehavior::DEFERRED); // one snapshot
        // The three spans meet without overlapping: up to the midnight of `first`, the whole days,
        // and from the midnight of `end`. So no day is listed twice and the list comes out in
        // order. A period that starts at midnight has an empty first span.
        std::vector<Day> days =
            daysCounted(*database, zone, {period.from, startOfDay(first, zone)});
        const auto kept = keptDays(*database, zone, first, end);
        if (!kept) {
            return std::nullopt;
        }
        append(days, *kept);
        append(days, daysCounted(*database, zone, {startOfDay(end, zone), period.until}));
        reading.commit();
        return days;
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

// Counts what each answer of the period confused, without a copy of its texts once known.
// Counted here rather than by SQLite's GROUP BY, which sorts every answer first: a year
// of a million answers took it 166 ms, and this 52 (bench_record).
class ConfusionCount {
  public:
    void count(std::string_view exercise, std::string_view expected, std::string_view given,
               int times = 1) {
        // The zero bytes keep apart texts that would run together: "ab" with "c" and "a" with
        // "bc". The buffer is a member so that its memory serves again for the next answer.
        key_.assign(exercise).append(1, '\0').append(expected).append(1, '\0').append(given);
        auto [place, added] = counts_.try_emplace(key_);
        if (added) {
            // The texts are copied here because the views may point into an SQLite row, which
            // changes at the next step. The count starts at 0, as the line below adds to new and
            // known entries alike.
            place->second = {std::string(exercise), std::string(expected), std::string(given), 0};
        }
        place->second.count += times;
    }

    [[nodiscard]] std::vector<Confusion> byExerciseAndAnswers() const {
        std::vector<Confusion> found;
        found.reserve(counts_.size());
        for (const auto& [key, confusion] : counts_) {
            found.push_back(confusion);
        }
        // The map has no order of its own; sorting makes equal counts come out as equal lists.
        std::ranges::sort(found, {}, [](const Confusion& confusion) {
            return std::tie(confusion.exercise, confusion.expected, confusion.given);
        });
        return found;
    }

  private:
    std::string key_;
    std::unordered_map<std::string, Confusion> counts_;
};

std::string_view textOf(const SQLite::Column& column) {
    // getText() must run before getBytes(), which then gives the length of that text; the braced
    // list fixes the order. The view is good until the statement moves on.
    return {column.getText(), static_cast<std::size_t>(column.getBytes())};
}

// Whether the period holds every answer of the learner's in the file.
bool holdsAllAnswers(SQLite::Database& database, LearnerId learner, Period period) {
    // Two lookups, each at one end of the index; one min() with a max() reads every row.
    Statement query(database, "SELECT (SELECT min(time) FROM answers WHERE learner = ?1), "
                              "(SELECT max(time) FROM answers WHERE learner = ?1)");
    query.bind(1, learner);
    query.executeStep();
    // min() over no rows is NULL, so a learner without answers in the file passes with whatever
    // period is asked.
    return query.getColumn(0).isNull() || (query.getColumn(0).getInt64() >= period.from &&
                                           query.getColumn(1).getInt64() < period.until);
}

void countConfusionsOfAllTime(SQLite::Database& database, LearnerId learner,
                              ConfusionCount& counted) {
    Statement query(database, "SELECT exercise, expected, given, count FROM confusion_counts "
                              "WHERE learner = ?");
    query.bind(1, learner);
    while (query.executeStep()) {
        // These rows are sums already, so each goes in with its own number instead of the usual 1.
        counted.count(textOf(query.getColumn(0)), textOf(query.getColumn(1)),
                      textOf(query.getColumn(2)), query.getColumn(3).getInt());
    }
}

void countConfusionsInFile(SQLite::Database* database, LearnerId learner, Period period,
                           ConfusionCount& counted) {
    if (database == nullptr) {
        return;
    }
    try {
        // The stored counts know no dates, so they serve when the period leaves no answer out.
        // Otherwise the period's answers are counted one by one.
        if (holdsAllAnswers(*database, learner, period)) {
            countConfusionsOfAllTime(*database, learner, counted);
            return;
        }
        Statement query(*database, "SELECT exercise, expected, given FROM answers "
                                   "WHERE learner = ? AND time >= ? AND time < ?");
        bindAll(query, learner, period.from, period.until);
        while (query.executeStep()) {
            counted.count(textOf(query.getColumn(0)), textOf(query.getColumn(1)),
                          textOf(query.getColumn(2)));
        }
    } catch (const SQLite::Exception&) {
        // Throws away a half-done count. It empties the whole counter, so the file has to be
        // counted before the answers in memory, as Record::confusions() does.
        counted = {};
    }
}

std::vector<Card> cardsInFile(SQLite::Database* database, LearnerId learner) {
    if (database == nullptr) {
        return {};
    }
    try {
        Statement query(*database,
                        std::string(kCardColumns) +
                            "WHERE learner = ? ORDER BY exercise, kind, inversion, root");
        query.bind(1, learner);
        return cardsFrom(query);
    } catch (const SQLite::Exception&) {
        return {};
    }
}

std::vector<Card> dueCardsInFile(SQLite::Database* database, LearnerId learner, Millis time) {
    if (database == nullptr) {
        return {};
    }
    try {
        // A card due exactly at `time` is included, here and where Record::dueCards() filters the
        // merged list.
        Statement query(*database,
                        std::string(kCardColumns) +
                            "WHERE learner = ? AND due <= ? ORDER BY due, exercise, kind, "
                            "inversion, root");
        bindAll(query, learner, time);
        return cardsFrom(query);
    } catch (const SQLite::Exception&) {
        return {};
    }
}

std::optional<Millis> nextDueInFile(SQLite::Database* database, LearnerId learner) {
    if (database == nullptr) {
        return std::nullopt;
    }
    try {
        Statement query(*database, "SELECT min(due) FROM cards WHERE learner = ?");
        query.bind(1, learner);
        query.executeStep();
        // min() gives a row even for a learner without cards, holding NULL.
        if (query.getColumn(0).isNull()) {
            return std::nullopt;
        }
        return query.getColumn(0).getInt64();
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

} // namespace

// Each query reads the file and then counts in what is kept for it, so that a sitting's
// figures stay right while nothing can be written.

std::vector<Answer> Record::answers(LearnerId learner, Period period) {
    std::vector<Answer> found = answersInFile(db_.get(), learner, period);
    const auto kept = keptIn(keptAnswers_, learner, period);
    for (const Answer* answer : kept) {
        found.push_back(*answer);
    }
    // The file's answers come sorted, so a sort is needed only after others were added behind
    // them.
    if (!kept.empty()) {
        std::ranges::stable_sort(found, {}, &Answer::time); // kept after the file's at a tie
    }
    return found;
}

std::vector<Day> Record::days(LearnerId learner, Period period, int utcOffsetMinutes) {
    const auto kept = keptIn(keptAnswers_, learner, period);
    // The stored figures have a day's median but not the times behind it, so a waiting answer
    // could not be merged into them. One such answer in the period means counting the whole period
    // from its answers.
    if (kept.empty()) {
        if (auto days =
                daysFromFigures(db_.get(), writable_, {learner, utcOffsetMinutes}, period)) {
            return *std::move(days);
        }
    }
    std::vector<DayRow> rows = dayRowsInFile(db_.get(), learner, period, utcOffsetMinutes);
    for (const Answer* answer : kept) {
        rows.push_back({(answer->time + utcOffsetMinutes * kMillisPerMinute) / kMillisPerDay,
                        answer->milliseconds,
                        answer->right && answer->attempt == Attempt::FirstTry});
    }
    if (!kept.empty()) {
        // Brings waiting answers next to the file's answers of the same day, which daysOf() relies
        // on.
        std::ranges::stable_sort(rows, {}, &DayRow::day);
    }
    return daysOf(rows);
}

std::vector<Confusion> Record::confusions(LearnerId learner, Period period) {
    ConfusionCount counted;
    countConfusionsInFile(db_.get(), learner, period, counted);
    // Right answers count too, with `given` as it was recorded: nothing here looks at
    // answer->right.
    for (const Answer* answer : keptIn(keptAnswers_, learner, period)) {
        counted.count(answer->exercise, answer->expected, answer->given);
    }
    return counted.byExerciseAndAnswers();
}

bool Record::keepsCardsOf(LearnerId learner) const {
    return std::ranges::any_of(keptCards_,
                               [&](const Card& card) { return card.key.learner == learner; });
}

std::vector<Card> Record::cards(LearnerId learner) {
    std::vector<Card> found = cardsInFile(db_.get(), learner);
    // Goes through the queue from the oldest, so of two waiting versions of a card the later one
    // stands.
    for (const Card& card : keptCards_) {
        if (card.key.learner == learner) {
            replaceIn(found, card);
        }
    }
    return found;
}

std::vector<Card> Record::dueCards(LearnerId learner, Millis time) {
    // SQL can filter only while the file has the latest version of the learner's cards. If the
    // file has a card due at 100 and its waiting version is due at 500, a question for time 200
    // would wrongly bring it up, so the versions are merged first and filtered afterwards.
    if (!keepsCardsOf(learner)) {
        return dueCardsInFile(db_.get(), learner, time);
    }
    std::vector<Card> due = cards(learner);
    std::erase_if(due, [&](const Card& card) { return card.due > time; });
    std::ranges::stable_sort(due, {}, &Card::due); // then by key, as cards() gives them
    return due;
}

std::optional<Millis> Record::nextDue(LearnerId learner) {
    if (!keepsCardsOf(learner)) {
        return nextDueInFile(db_.get(), learner);
    }
    // Merged before the minimum is taken, since a waiting version may move the earliest card to a
    // later time.
    const auto all = cards(learner);
    if (all.empty()) {
        return std::nullopt;
    }
    return std::ranges::min(all, {}, &Card::due).due;
}

void Record::limitSize(std::int64_t pages) {
    // Stored even without a connection, as readyToWrite() passes the options on when it opens the
    // file.
    options_.sizeLimitPages = pages;
    if (db_) {
        try {
            db_->exec("PRAGMA max_page_count = " + std::to_string(pages));
        } catch (const SQLite::Exception&) {
            db_.reset(); // opened again, with the limit, at the next write
        }
    }
}

} // namespace tonalith::record
