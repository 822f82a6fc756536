// A small program that records answers as the practice window will, for the tests of
// programs writing at once and of a program killed while writing.
//   record_writer FILE TAG COUNT   records COUNT answers (0: until killed), printing
//                                  "shown TAG N" once each is written, as the verdict is
//   record_writer --check FILE SHOWN
//                                  every answer of the lines of SHOWN in FILE, and the file
//                                  whole by PRAGMA integrity_check

#include "tests/RecordSupport.h"

#include <SQLiteCpp/Database.h>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

using namespace tonalith;

namespace {

int recordAnswers(const char* file, const std::string& tag, long count) {
    record::Record record(file);
    if (record.openReport().problem != record::OpenProblem::None) {
        std::fprintf(stderr, "opening: %s\n", record.openReport().details.c_str());
        return 1;
    }
    for (long n = 0; count == 0 || n < count; ++n) {
        const std::string given = tag + " " + std::to_string(n);
        if (record.recordAnswer(test::answerOf(given, n)) != record::Recorded::Written) {
            std::fprintf(stderr, "not written: %s\n", given.c_str());
            return 2;
        }
        std::printf("shown %s\n", given.c_str());
        std::fflush(stdout);
    }
    return 0;
}

int check(const char* file, std::istream& shown) {
    std::set<std::string> recorded;
    {
        record::Record record(file);
        for (const record::Answer& answer : record.answers(1, {0, INT64_MAX})) {
            recorded.insert(answer.given);
        }
    }
    int missing = 0;
    int present = 0;
    for (std::string line; std::getline(shown, line);) {
        if (line.starts_with("shown ")) {
            const bool found = recorded.contains(line.substr(6));
            (found ? present : missing) += 1;
            if (!found) {
                std::printf("missing: %s\n", line.c_str());
            }
        }
    }
    const std::string integrity = SQLite::Database(file, SQLite::OPEN_READONLY)
                                      .execAndGet("PRAGMA integrity_check")
                                      .getString();
    std::printf("%d shown answers present, %d missing, %zu recorded; integrity: %s\n", present,
                missing, recorded.size(), integrity.c_str());
    return missing == 0 && present > 0 && integrity == "ok" ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--check") {
        std::ifstream shown(argv[3]);
        return check(argv[2], shown);
    }
    if (argc == 4) {
        return recordAnswers(argv[1], argv[2], std::stol(argv[3]));
    }
    std::fprintf(stderr, "usage: record_writer FILE TAG COUNT | --check FILE SHOWN\n");
    return 2;
}
