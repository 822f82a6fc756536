#pragma once

#include <QFont>
#include <cstddef>

namespace tonalith {

// The faces the windows are designed in. Where the desktop lacks one, a close, freely
// licensed substitute stands in, and the default sans where that is missing too.
enum class Face { MsSansSerif, Arial, MonotypeCorsiva, LucidaSansUnicode, Exotic350DemiBold };
inline constexpr std::size_t kFaceCount = 5;

struct FontStyle {
    Face face;
    qreal points;
    bool bold = false;
    bool italic = false;
};

QFont faceFont(const FontStyle& style);

// The windows' default font: the sans the controls are designed in, at 8.25 points.
inline constexpr FontStyle kDefaultStyle{Face::MsSansSerif, 8.25};
QFont defaultFont();

} // namespace tonalith
