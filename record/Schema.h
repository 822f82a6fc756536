#pragma once

// The record's tables, as an ordered list of steps: a file made by any earlier version of
// the program is brought up to date step by step, and `PRAGMA user_version` says how many
// steps a file has had.

namespace SQLite {
class Database;
}

namespace tonalith::record {

// How many steps this program knows; a file with more was written by a newer program.
int schemaVersion();

// The version a file says it has; 0 for a file just created.
int versionOf(SQLite::Database& database);

// Runs every step the file has not had yet, each in its own transaction, so that a file
// is never left half-way through one. Throws SQLite::Exception when a step fails.
void migrate(SQLite::Database& database);

} // namespace tonalith::record
