#pragma once

// What the record's tests share: answers to record, files to make and to read back.

#include "record/Record.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tonalith::test {

// An answer of the first learner, told apart from others by `given`.
inline record::Answer answerOf(const std::string& given, record::Millis time = 1'000) {
    record::Answer answer;
    answer.learner = 1;
    answer.time = time;
    answer.exercise = "name-by-ear";
    answer.level = "triads";
    answer.question = {"c", "major", "root-position", ""};
    answer.expected = "major";
    answer.given = given;
    answer.input = record::Input::Keyboard;
    answer.right = given == "major";
    answer.milliseconds = 1200;
    return answer;
}

inline std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace tonalith::test
