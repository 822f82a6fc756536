#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace tonalith {

namespace {

// The named face first, then substitutes in order of preference.
QStringList candidates(Face face) {
    switch (face) {
    case Face::MsSansSerif: // metric-compatible with the designed widths
    case Face::Arial:
        return {"Arial", "Liberation Sans", "Arimo"};
    case Face::MonotypeCorsiva: // a chancery italic
        return {"Monotype Corsiva", "Z003", "URW Chancery L"};
    case Face::LucidaSansUnicode: // a humanist sans
        return {"Lucida Sans Unicode", "Open Sans", "DejaVu Sans"};
    case Face::Exotic350DemiBold: // a display face with a heavy stroke
        return {"Exotc350 DmBd BT", "URW Gothic", "DejaVu Sans"};
    }
    return {};
}

QString resolveFamily(Face face) {
    for (const QString& family : candidates(face)) {
        // Matches a family whatever foundry made it ("Z003 [urw]").
        if (QFontDatabase::hasFamily(family)) {
            return family;
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Looked up once per face: the font database is slow to ask.
const QString& family(Face face) {
    static std::array<QString, 5> families;
    QString& resolved = families[static_cast<std::size_t>(face)];
    if (resolved.isEmpty()) {
        resolved = resolveFamily(face);
    }
    return resolved;
}

} // namespace

QFont faceFont(const FontStyle& style) {
    QFont f(family(style.face));
    f.setPointSizeF(style.points);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    return f;
}

QFont defaultFont() {
    return faceFont({Face::MsSansSerif, 8.25});
}

} // namespace tonalith
