#include "app/drawings/MusicFont.h"

#include <QFont>
#include <QRawFont>

namespace tonalith {

namespace {

constexpr auto kFamily = "Emmentaler";
constexpr char32_t kTrebleClef = 0xE1A9; // the font's "clefs.G"
// The font is designed in units of a thousand to the em, with four staff spaces to the em.
constexpr qreal kUnitsPerEm = 1000;
constexpr qreal kStaffSpacesPerEm = 4;

std::optional<QPainterPath> loadTrebleClef() {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(static_cast<int>(kUnitsPerEm));
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName() != QLatin1String(kFamily)) {
        return std::nullopt;
    }
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&kTrebleClef, 1));
    if (glyphs.size() != 1 || glyphs.front() == 0) {
        return std::nullopt;
    }
    const qreal toStaffSpaces = kStaffSpacesPerEm / kUnitsPerEm;
    return QTransform::fromScale(toStaffSpaces, toStaffSpaces)
        .map(raw.pathForGlyph(glyphs.front()));
}

} // namespace

const std::optional<QPainterPath>& trebleClefOutline() {
    static const std::optional<QPainterPath> outline = loadTrebleClef();
    return outline;
}

} // namespace tonalith
