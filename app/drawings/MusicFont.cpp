#include "app/drawings/MusicFont.h"

#include <QFont>
#include <QRawFont>
#include <array>

namespace tonalith {

namespace {

constexpr auto kFamily = "Emmentaler";
// The font's own names: clefs.G, clefs.F, accidentals.flatflat, .flat, .natural, .sharp,
// .doublesharp and noteheads.s1, in the order of MusicGlyph.
constexpr std::array<char32_t, 8> kCodePoints = {0xE1A9, 0xE1A7, 0xE123, 0xE11A,
                                                 0xE116, 0xE10E, 0xE125, 0xE135};
// The font is designed in units of a thousand to the em, with four staff spaces to the em.
constexpr qreal kUnitsPerEm = 1000;
constexpr qreal kStaffSpacesPerEm = 4;

std::optional<QRawFont> loadFont() {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(static_cast<int>(kUnitsPerEm));
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName() != QLatin1String(kFamily)) {
        return std::nullopt;
    }
    return raw;
}

std::optional<QPainterPath> loadGlyph(const std::optional<QRawFont>& font, MusicGlyph glyph) {
    if (!font) {
        return std::nullopt;
    }
    const char32_t codePoint = kCodePoints.at(static_cast<std::size_t>(glyph));
    const QList<quint32> glyphs = font->glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
    if (glyphs.size() != 1 || glyphs.front() == 0) {
        return std::nullopt;
    }
    const qreal toStaffSpaces = kStaffSpacesPerEm / kUnitsPerEm;
    return QTransform::fromScale(toStaffSpaces, toStaffSpaces)
        .map(font->pathForGlyph(glyphs.front()));
}

} // namespace

// All signs load together, once: a few small outlines.
const std::optional<QPainterPath>& musicGlyph(MusicGlyph glyph) {
    using Outlines = std::array<std::optional<QPainterPath>, kCodePoints.size()>;
    static const Outlines outlines = [] {
        const std::optional<QRawFont> font = loadFont();
        Outlines loaded;
        for (std::size_t index = 0; index < loaded.size(); ++index) {
            loaded.at(index) = loadGlyph(font, static_cast<MusicGlyph>(index));
        }
        return loaded;
    }();
    return outlines.at(static_cast<std::size_t>(glyph));
}

const std::optional<QPainterPath>& trebleClefOutline() {
    return musicGlyph(MusicGlyph::TrebleClef);
}

} // namespace tonalith
