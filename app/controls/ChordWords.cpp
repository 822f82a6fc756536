/*
 * Turns chord kinds, inversions and roots into the words a window shows and the object names that
 * find its controls. The shown words go through translated(), so they follow the learner's
 * language; the object names are built from fixed text and stay the same in every language.
 */
#include "app/controls/ChordWords.h"

#include "app/controls/Translation.h"
#include "notation/Texts.h"

#include <array>
#include <string_view>

namespace tonalith {

namespace {

// From C up, as pitch classes count.
constexpr std::array<std::string_view, kSemitonesPerOctave> kRootButtonNames = {
    "C", "CDb", "D", "DEb", "E", "F", "FGb", "G", "GAb", "A", "ABb", "B"};

// Looked up by indexOf(inversion), so the entries must keep that order.
constexpr std::array<const char*, kAllInversions.size()> kInversionObjectNames = {
    "RootPosition", "FirstInversion", "SecondInversion", "ThirdInversion"};

constexpr const char* kRootButtonDescription =
    QT_TRANSLATE_NOOP("Tonalith", "Root note of the chord");

} // namespace

QString kindText(ChordKind kind) {
    return translated(rowOf(kind).name, text_context::kChordKinds);
}

QString inversionText(Inversion inversion) {
    return translated(inversionName(inversion), text_context::kChordKinds);
}

// indexOf counts from 0 and the names from 1, so index 0 gives "Kind1".
QString kindObjectName(ChordKind kind) {
    return QStringLiteral("Kind%1").arg(indexOf(kind) + 1);
}

QString inversionObjectName(Inversion inversion) {
    return QLatin1String(kInversionObjectNames.at(indexOf(inversion)));
}

QString rootButtonObjectName(PitchClass root) {
    const std::string_view name =
        kRootButtonNames.at(static_cast<std::size_t>(root.semitonesAboveC()));
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString rootButtonDescription() {
    return translated(kRootButtonDescription);
}

} // namespace tonalith
