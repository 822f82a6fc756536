/*
 * Moves a chord's root from one key to another and writes the captions for the result. The moved
 * index may pass an octave, and keyAt() brings it back to a pitch class when the chord is built.
 * Both naming functions share that chord and differ in how they spell its tones.
 */
#include "transpose/TransposedChord.h"

#include "notation/Captions.h"
#include "notation/Checked16.h"
#include "notation/ChordSpelling.h"
#include "transpose/KeyList.h"

namespace tonalith {

std::optional<std::int16_t> movedRoot(std::int16_t root, std::int16_t fromKey, std::int16_t toKey) {
    if (fromKey < toKey) {
        return add16(root, sub16(toKey, fromKey));
    }
    if (fromKey > toKey) {
        // From D to C, root A gives 0 - 2 + 12 = 10, G.
        return add16(sub16(root, sub16(fromKey, toKey)), kSemitonesPerOctave);
    }
    return std::nullopt;
}

PitchClass transposedRoot(std::int16_t rootIndex) {
    return keyAt(rootIndex);
}

Chord transposedChord(const TransposeInputs& inputs) {
    return {transposedRoot(inputs.rootIndex), inputs.kind, inputs.inversion};
}

void nameTransposedChord(const TransposeInputs& inputs, TransposedCaptions out) {
    if (inputs.rootIndex < 0 || inputs.rootIndex >= kTransposedRootLimit) {
        return;
    }
    const Chord chord = transposedChord(inputs);
    SpelledTones tones = spelledTones(chord, Spelling::FixedCycle);
    // This must come before toneNames(), since both captions are written from the names made
    // there.
    tones.front() = transposedRootSpelling(chord.root);
    const ToneNames names = toneNames(tones, inputs.naming);
    writeNotesCaption(out.notes, names, chord);
    writeChordName(out.name, names, chord);
}

void spellTransposedChord(const TransposeInputs& inputs, TransposedCaptions out) {
    const Chord chord = transposedChord(inputs);
    const ToneNames names = toneNames(spelledTones(chord, Spelling::Theory), inputs.naming);
    writeNotesCaption(out.notes, names, chord);
    writeChordName(out.name, names, chord);
}

} // namespace tonalith
