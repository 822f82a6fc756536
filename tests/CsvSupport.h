/*
 * Parses CSV text in one pass, character by character, with a flag for being inside quotes.
 */
#pragma once

// Reads comma-separated values back as RFC 4180 writes them, for the export's tests.

#include <string>
#include <string_view>
#include <vector>

namespace tonalith::test {

using CsvRow = std::vector<std::string>;

inline std::vector<CsvRow> parsedCsv(std::string_view text) {
    // A UTF-8 byte order mark would otherwise become part of the first field.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Tested before the closing quote, or a pair would end the quoting: "a""b" gives a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            // A moved-from string has no promised content, so it is emptied before reuse.
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace tonalith::test
