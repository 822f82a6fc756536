#include "record/RecordFile.h"

#include "record/Schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tonalith::record {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

// Thrown inside this file only: the file opened but is not a record we can read.
struct Unreadable {
    std::string details;
};

Millis nowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The folder is made private when we make it; one the user made is left as it is.
void makeFolder(const fs::path& folder) {
    if (folder.empty() || fs::is_directory(folder)) {
        return;
    }
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    if (::mkdir(folder.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
        throw std::runtime_error(systemError(folder.string()));
    }
}

// Made before SQLite opens it, so that it is private from its first byte; SQLite gives its
// -wal and -shm files the same permissions.
void makeFile(const fs::path& file) {
    const int descriptor =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kPrivateFile);
    if (descriptor < 0) {
        throw std::runtime_error(systemError(file.string()));
    }
    ::close(descriptor);
}

// Reading the schema and the version is what fails on a file that is not a database, and
// on one cut short (SQLite compares its header's length with the file's).
int readVersion(SQLite::Database& database) {
    try {
        database.execAndGet("SELECT count(*) FROM sqlite_schema");
        return versionOf(database);
    } catch (const SQLite::Exception& e) {
        if (isUnreadable(e.getErrorCode())) {
            throw Unreadable{e.what()};
        }
        throw;
    }
}

std::unique_ptr<SQLite::Database> connect(const fs::path& file, int flags,
                                          const RecordOptions& options) {
    auto database =
        std::make_unique<SQLite::Database>(file, flags, options.busyTimeoutMilliseconds);
    if (options.sizeLimitPages) {
        database->exec("PRAGMA max_page_count = " + std::to_string(*options.sizeLimitPages));
    }
    return database;
}

// Every answer is committed before the verdict is shown; the log makes that cheap, and a
// reader never waits for a writer. Each commit also waits for the log to reach the disk
// (kSynchronous), so that no answer shown as recorded is lost to a power cut either, not
// only to a crash of the program: bench_record measures that wait, a fraction of a
// millisecond on a desktop's disk, against the 2 ms an answer may take.
void prepareForWriting(SQLite::Database& database) {
    database.exec("PRAGMA journal_mode = WAL");
    database.exec("PRAGMA synchronous = " + std::string(kSynchronous));
    database.exec("PRAGMA foreign_keys = ON");
    migrate(database);
}

void moveAside(const fs::path& from, const fs::path& aside) {
    // link() refuses to replace anything, where rename() would.
    if (::link(from.c_str(), aside.c_str()) != 0) {
        throw std::runtime_error(systemError("setting aside " + from.string()));
    }
    ::unlink(from.c_str());
}

fs::path setAside(const fs::path& file) {
    auto aside = setAsideName(file, nowMillis());
    moveAside(file, aside);
    const fs::path log(file.string() + "-wal");
    if (fs::exists(log)) {
        moveAside(log, fs::path(aside.string() + "-wal"));
    }
    std::error_code error;
    fs::remove(fs::path(file.string() + "-shm"), error); // rebuilt from the log
    return aside;
}

OpenedFile openExisting(const fs::path& file, const RecordOptions& options) {
    OpenedFile opened;
    opened.db = connect(file, SQLite::OPEN_READWRITE, options);
    if (readVersion(*opened.db) > schemaVersion()) {
        opened.db.reset(); // the last writer out removes its empty log
        opened.db = connect(file, SQLite::OPEN_READONLY, options);
        opened.report = {OpenProblem::NewerVersion,
                         "the record was written by a newer version of the program",
                         {}};
        return opened;
    }
    try {
        prepareForWriting(*opened.db);
        opened.writable = true;
    } catch (const SQLite::Exception& e) {
        if (isUnreadable(e.getErrorCode())) {
            throw Unreadable{e.what()};
        }
        // Still readable, if a step was not left to be run.
        if (versionOf(*opened.db) != schemaVersion()) {
            throw;
        }
        opened.report = {OpenProblem::NotWritable, e.what(), {}};
    }
    return opened;
}

OpenedFile openOrSetAside(const fs::path& file, const RecordOptions& options) {
    try {
        return openExisting(file, options);
    } catch (const Unreadable& unreadable) {
        const auto aside = setAside(file);
        makeFile(file);
        OpenedFile fresh = openExisting(file, options);
        fresh.report = {OpenProblem::SetAside, unreadable.details, aside};
        return fresh;
    }
}

} // namespace

bool isUnreadable(int sqliteErrorCode) {
    return sqliteErrorCode == SQLITE_NOTADB || sqliteErrorCode == SQLITE_CORRUPT;
}

fs::path setAsideName(const fs::path& file, Millis now) {
    const std::time_t seconds = now / 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, sizeof "20261220T031500"> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%dT%H%M%S", &utc);
    const std::string base = file.string() + ".unreadable-" + stamp.data();
    fs::path name(base);
    for (int second = 2; fs::exists(name); ++second) {
        name = base + "-" + std::to_string(second);
    }
    return name;
}

namespace {

// A file URI of the path, its reserved characters escaped.
std::string fileUri(const fs::path& file) {
    std::string uri = "file:";
    constexpr std::string_view kReserved = "%?#";
    for (const char character : fs::absolute(file).string()) {
        if (kReserved.find(character) != std::string_view::npos) {
            std::array<char, sizeof "%25"> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "%%%02X",
                          static_cast<unsigned char>(character));
            uri += escaped.data();
        } else {
            uri += character;
        }
    }
    return uri;
}

// In a folder no one can write, no one can make the log and its index either, so the file
// cannot change while it is read: SQLite may then read it with neither.
std::unique_ptr<SQLite::Database> connectUnchanging(const fs::path& file,
                                                    const RecordOptions& options) {
    return std::make_unique<SQLite::Database>(fileUri(file) + "?immutable=1",
                                              SQLite::OPEN_READONLY | SQLite::OPEN_URI,
                                              options.busyTimeoutMilliseconds);
}

// Null when the file cannot be read, or is of an older version whose steps are yet to run.
std::unique_ptr<SQLite::Database> readable(std::unique_ptr<SQLite::Database> database) {
    return readVersion(*database) >= schemaVersion() ? std::move(database) : nullptr;
}

// The folder or the disk refuses writing: what can be read is read, as other programs may
// write it; failing that, as a file that cannot change.
OpenedFile openForReading(const fs::path& file, const RecordOptions& options,
                          const std::string& details) {
    OpenedFile opened;
    opened.report = {OpenProblem::NotWritable, details, {}};
    try {
        opened.db = readable(connect(file, SQLite::OPEN_READONLY, options));
        return opened;
    } catch (const std::exception&) {
        // Tried as unchanging below.
    }
    try {
        opened.db = readable(connectUnchanging(file, options));
    } catch (const std::exception&) {
        // Nothing to read either: answers are kept all the same.
    }
    return opened;
}

} // namespace

OpenedFile openRecordFile(const fs::path& file, const RecordOptions& options) {
    try {
        makeFolder(file.parent_path());
        makeFile(file);
        return openOrSetAside(file, options);
    } catch (const std::exception& e) {
        return openForReading(file, options, e.what());
    }
}

} // namespace tonalith::record
