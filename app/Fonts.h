#pragma once

#include <QFont>

namespace tonalith {

// The faces the windows are designed in. Where the desktop lacks one, a close, freely
// licensed substitute stands in, and the default sans where that is missing too.
enum class Face { MsSansSerif, Arial, MonotypeCorsiva, LucidaSansUnicode, Exotic350DemiBold };

struct FontStyle {
    Face face;
    qreal points;
    bool bold = false;
    bool italic = false;
};

QFont faceFont(const FontStyle& style);

// The windows' default font: the sans the controls are designed in, at 8.25 points.
QFont defaultFont();

} // namespace tonalith
