#pragma once

// Opening the record's file: its folder and its permissions, a file that cannot be read
// set aside, a newer program's file left alone, and the settings every connection needs.

#include "record/RecordTypes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace SQLite {
class Database;
}

namespace tonalith::record {

// How surely a commit is on the disk when it returns: FULL, through a power cut.
inline constexpr std::string_view kSynchronous = "FULL";

struct RecordOptions {
    // How long a write waits for another program that is writing (two windows answering).
    static constexpr int kBusyTimeout = 10'000;
    int busyTimeoutMilliseconds = kBusyTimeout;
    // The most pages the file may grow to; unset, as large as the disk allows.
    std::optional<std::int64_t> sizeLimitPages;
};

struct OpenedFile {
    std::unique_ptr<SQLite::Database> db; // null when nothing could be opened
    OpenReport report;
    bool writable = false;
};

OpenedFile openRecordFile(const std::filesystem::path& file, const RecordOptions& options);

// Whether SQLite's error code says the file is not a database or is damaged, rather than
// that writing is refused for now.
bool isUnreadable(int sqliteErrorCode);

// The dated name a file is set aside under, beside it: record.sqlite.unreadable-20261220T031500
// (UTC), with -2, -3... when that is taken.
std::filesystem::path setAsideName(const std::filesystem::path& file, Millis now);

} // namespace tonalith::record
