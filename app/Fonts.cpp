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
    }
    return {};
}

QString resolveFamily(Face face) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates(face)) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Looked up once per face: the font database is slow to ask.
const QString& family(Face face) {
    static const std::array<QString, 4> families = {
        resolveFamily(Face::MsSansSerif), resolveFamily(Face::Arial),
        resolveFamily(Face::MonotypeCorsiva), resolveFamily(Face::LucidaSansUnicode)};
    return families[static_cast<std::size_t>(face)];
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
