#pragma once

#include <QString>
#include <string_view>

namespace tonalith {

// The core's UTF-8 texts as Qt's strings, at the edge where they are shown.
[[nodiscard]] inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tonalith
