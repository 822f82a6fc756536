#include "app/controls/Fonts.h"

#include <QFontDatabase>
#include <QSet>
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

// The families installed on this desktop, by name without their foundry: "Z003 [urw]"
// counts as "Z003". Asking the database by name instead would run fontconfig's alias
// rules for every candidate, which costs more than the whole rest of start-up.
const QSet<QString>& installedFamilies() {
    static const QSet<QString> families = [] {
        QSet<QString> names;
        for (const QString& family : QFontDatabase::families()) {
            names.insert(family.section(QStringLiteral(" ["), 0, 0).toCaseFolded());
        }
        return names;
    }();
    return families;
}

QString resolveFamily(Face face) {
    for (const QString& family : candidates(face)) {
        if (installedFamilies().contains(family.toCaseFolded())) {
            return family;
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Looked up once per face: the font database is slow to ask.
const QString& family(Face face) {
    static std::array<QString, kFaceCount> families;
    QString& resolved = families[static_cast<std::size_t>(face)];
    if (resolved.isEmpty()) {
        resolved = resolveFamily(face);
    }
    return resolved;
}

} // namespace

QFont faceFont(const FontStyle& style) {
    QFont font(family(style.face));
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

QFont defaultFont() {
    return faceFont(kDefaultStyle);
}

} // namespace tonalith
