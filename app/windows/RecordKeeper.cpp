#include "app/windows/RecordKeeper.h"

#include <QStandardPaths>
#include <chrono>
#include <utility>

namespace tonalith {

namespace {
// A full disk or a folder made read-only seldom mends itself within seconds; half a minute
// keeps the tries cheap and the answers of a sitting safe soon after it is mended.
constexpr std::chrono::seconds kWriteAgainEvery{30};
} // namespace

RecordKeeper::RecordKeeper(std::optional<std::filesystem::path> file, QObject* parent)
    : QObject(parent), file_(std::move(file)) {
    writeAgain_.setInterval(kWriteAgainEvery);
    connect(&writeAgain_, &QTimer::timeout, this, &RecordKeeper::tryWritingKept);
}

RecordKeeper::~RecordKeeper() = default;

std::optional<std::filesystem::path> RecordKeeper::usersRecordFile() {
    if (qEnvironmentVariable("TONALITH_RECORD")
            .compare(QStringLiteral("off"), Qt::CaseInsensitive) == 0) {
        return std::nullopt;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(folder.toStdString()) / "tonalith" / "record.sqlite";
}

void RecordKeeper::open() {
    if (record_ || !file_) {
        return;
    }
    record_ = std::make_unique<record::Record>(*file_);
    const auto learners = record_->learners();
    learner_ = learners.empty() ? 0 : learners.front().id;
    writable_ = record_->isWritable();
    writeAgain_.start();
}

void RecordKeeper::chooseLearner(record::LearnerId learner) {
    if (learner == learner_) {
        return;
    }
    learner_ = learner;
    emit learnerChanged();
}

void RecordKeeper::tryWritingKept() {
    if (!record_) {
        return;
    }
    record_->writeKept();
    const bool wasWritable = std::exchange(writable_, record_->isWritable());
    if (writable_ && !wasWritable) {
        emit writingWorksAgain();
    }
}

} // namespace tonalith
