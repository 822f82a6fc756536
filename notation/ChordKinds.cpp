#include "notation/ChordKinds.h"

namespace tonalith {

namespace {

constexpr bool rowsInKindOrder() {
    for (std::size_t i = 0; i < kKindCount; ++i) {
        if (indexOf(kChordKinds.at(i).kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInKindOrder(), "the kind table lists the kinds in their enum's order");

} // namespace

std::optional<Chord> chordWithPitchClasses(PitchClassSet classes) {
    for (int root = 0; root < kSemitonesPerOctave; ++root) {
        for (const ChordKind kind : kAllKinds) {
            const Chord chord{PitchClass(root), kind};
            if (pitchClassesOf(chord) == classes) {
                return chord;
            }
        }
    }
    return std::nullopt;
}

} // namespace tonalith
