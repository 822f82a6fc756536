#pragma once

// The practice record as the practice window keeps it: opened when the window is, never
// before, in the user's data folder; none at all with TONALITH_RECORD=off, for a machine
// where a demonstration must leave nothing behind. The learner practising is chosen here.

#include "record/Record.h"

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>

namespace tonalith {

class RecordKeeper : public QObject {
    Q_OBJECT

  public:
    // The record in `file`, or none.
    explicit RecordKeeper(std::optional<std::filesystem::path> file, QObject* parent = nullptr);
    ~RecordKeeper() override;
    // The user's own: `tonalith/record.sqlite` in the data folder, unless TONALITH_RECORD is
    // "off".
    [[nodiscard]] static std::optional<std::filesystem::path> usersRecordFile();

    // Opens the record once; later calls do nothing.
    void open();
    // None when there is no record, or before it is opened.
    [[nodiscard]] record::Record* record() { return record_.get(); }
    [[nodiscard]] bool keepsRecord() const { return file_.has_value(); }

    // The learner practising: the first in the record until another is chosen.
    [[nodiscard]] record::LearnerId learner() const { return learner_; }
    void chooseLearner(record::LearnerId learner);

    // Writes what the record keeps in memory, if the file takes it now; the timer calls it.
    void tryWritingKept();

  signals:
    void learnerChanged();
    // A record that could not be written when opened, or since, has just written.
    void writingWorksAgain();

  private:
    std::optional<std::filesystem::path> file_;
    std::unique_ptr<record::Record> record_;
    record::LearnerId learner_ = 0;
    bool writable_ = false;
    QTimer writeAgain_;
};

} // namespace tonalith
