/*
 * Searches the kind table for chords by their notes. chordsWithPitchClasses gathers matches in
 * root position, preferredOf picks one for a given bass, and withBass tries inversions until that
 * bass is lowest. The order of the table's rows therefore decides between names when no root is
 * the bass.
 */
#include "notation/ChordKinds.h"

namespace tonalith {

namespace {

// rowOf uses the enum value as the row's index, so a row out of place would give a kind another
// kind's tones; this stops the build instead.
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

std::optional<Chord> withBass(Chord chord, PitchClass bass) {
    for (const Inversion inversion : kAllInversions) {
        if (hasInversion(chord.kind, inversion)) {
            chord.inversion = inversion;
            if (bassOf(chord) == bass) {
                return chord;
            }
        }
    }
    return std::nullopt;
}

ChordsAlike chordsWithPitchClasses(PitchClassSet classes) {
    ChordsAlike alike;
    for (const ChordKind kind : kAllKinds) {
        for (int root = 0; root < kSemitonesPerOctave; ++root) {
            const Chord chord{PitchClass(root), kind};
            if (pitchClassesOf(chord) == classes && alike.count < ChordsAlike::kMost) {
                alike.chords.at(alike.count++) = chord;
            }
        }
    }
    return alike;
}

std::optional<Chord> chordWithPitchClasses(PitchClassSet classes) {
    const ChordsAlike alike = chordsWithPitchClasses(classes);
    return alike.count == 0 ? std::nullopt : std::optional{alike.chords.front()};
}

std::optional<Chord> preferredChord(PitchClassSet classes, PitchClass bass) {
    return preferredOf(chordsWithPitchClasses(classes), bass);
}

std::optional<Chord> preferredOf(const ChordsAlike& alike, PitchClass bass) {
    for (const Chord& chord : alike.found()) {
        if (chord.root == bass) {
            return chord;
        }
    }
    // Runs only after every root has been compared, so a later chord rooted on the bass beats an
    // inversion of an earlier one: C E G A over C gives C6, though Am7 is found first.
    for (const Chord& chord : alike.found()) {
        if (const std::optional<Chord> inverted = withBass(chord, bass)) {
            return inverted;
        }
    }
    return std::nullopt;
}

Chord preferredName(const Chord& chord) {
    return preferredChord(pitchClassesOf(chord), bassOf(chord)).value_or(chord);
}

ChordsAlike chordsSoundingAs(const Chord& chord) {
    ChordsAlike others;
    const ChordsAlike sameNotes = chordsWithPitchClasses(pitchClassesOf(chord));
    for (const Chord& alike : sameNotes.found()) {
        const std::optional<Chord> inverted = withBass(alike, bassOf(chord));
        // Both chords share the bass, which fixes the inversion, so root and kind are enough to
        // leave out the chord itself. C6 yields Am7 in first inversion.
        if (inverted && (inverted->root != chord.root || inverted->kind != chord.kind)) {
            others.chords.at(others.count++) = *inverted;
        }
    }
    return others;
}

} // namespace tonalith
