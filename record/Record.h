#pragma once

// The practice record: learners, every judged answer and the scheduler's memory cards, in
// one SQLite file handed over as a path. Nothing here throws: a file that cannot be read,
// a newer program's file, a read-only folder or a full disk are told once in openReport(),
// and the program goes on. Answers and cards that cannot be written are kept in memory and
// written, in order, as soon as the file takes them again. One thread uses a Record; two
// programs may each have one on the same file.

#include "record/RecordFile.h"
#include "record/RecordTypes.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace tonalith::record {

class Record {
  public:
    explicit Record(std::filesystem::path file, RecordOptions options = {});
    ~Record(); // one last try at writing what is kept
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    Record(Record&&) = delete;
    Record& operator=(Record&&) = delete;

    [[nodiscard]] const OpenReport& openReport() const { return report_; }
    [[nodiscard]] bool isWritable() const { return writable_; }
    [[nodiscard]] std::size_t answersKept() const { return keptAnswers_.size(); }

    // Learners, oldest first. Names are trimmed, 1 to kLongestName characters, unique
    // whatever their capitals (foldedName), and kept as typed.
    // When no file could be opened at all, the one learner a new record starts with.
    std::vector<Learner> learners();
    AddedLearner addLearner(std::string_view name);
    NameProblem renameLearner(LearnerId learner, std::string_view name);
    // Deletes the learner's answers and cards and says how many answers went; nothing when
    // the record cannot be changed. Forgetting the last learner begins an unnamed one.
    std::optional<int> forgetLearner(LearnerId learner);

    // Committed to the file, each in a transaction of its own, before this returns.
    Recorded recordAnswer(const Answer& answer);
    // Writes what is kept, if the file takes it now; true when nothing is kept any more.
    bool writeKept();

    // What the file holds, and what is kept in memory until the file takes it.
    // The learner's answers in the period, oldest first.
    std::vector<Answer> answers(LearnerId learner, Period period);
    // The same by day, a day running from midnight in a time `utcOffsetMinutes` from UTC.
    // A period of months or more reads figures the file keeps per learner and time zone:
    // counted from every answer the first time a zone is asked for, and then kept up to date.
    std::vector<Day> days(LearnerId learner, Period period, int utcOffsetMinutes);
    // What the learner answered to what in the period; from kept counts when the period
    // holds all the learner's answers.
    std::vector<Confusion> confusions(LearnerId learner, Period period);

    // A card with the same key is replaced.
    Recorded saveCard(const Card& card);
    std::vector<Card> cards(LearnerId learner);
    // Cards due at or before `time`, the longest due first.
    std::vector<Card> dueCards(LearnerId learner, Millis time);
    std::optional<Millis> nextDue(LearnerId learner);

    // The file grows no further than this, as on a full disk.
    void limitSize(std::int64_t pages);

  private:
    [[nodiscard]] bool keepsCardsOf(LearnerId learner) const;
    template <typename Name> NameProblem nameLearner(Name name);

    bool readyToWrite();
    bool writeKeptNow();
    void writingFailed(int sqliteErrorCode);
    template <typename Row, typename WriteRow>
    Recorded writeOrKeep(const Row& row, std::vector<Row>& kept, WriteRow write);

    std::filesystem::path file_;
    RecordOptions options_;
    OpenReport report_;
    std::unique_ptr<SQLite::Database> db_;
    bool writable_ = false;
    std::vector<Answer> keptAnswers_;
    std::vector<Card> keptCards_;
};

} // namespace tonalith::record
