#pragma once

#include "notation/ChordKinds.h"
#include "notation/NoteNamer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tonalith {

// The root index moved from one key to the other, all three counted as the key lists count
// (semitones above A): up by their distance when the second key lies higher, else down by
// it with an octave added, which keeps the index positive (moving down by d semitones names
// the same chord as moving up by 12 - d). Nothing for equal keys: the panel is left as it
// was.
[[nodiscard]] std::optional<std::int16_t> movedRoot(std::int16_t root, std::int16_t fromKey,
                                                    std::int16_t toKey);

// The panel names roots from a table of 48 indices: a moved root index beyond it names
// nothing.
inline constexpr std::int16_t kTransposedRootLimit = 48;

// What the transposed naming reads: the moved root index and the chord's kind and
// inversion, which move with it.
struct TransposeInputs {
    std::int16_t rootIndex;
    ChordKind kind;
    NoteNaming naming = NoteNaming::English;
    Inversion inversion = Inversion::Root;
};

// The chord the panel names.
[[nodiscard]] Chord transposedChord(const TransposeInputs& inputs);

// The moved root index as a pitch class.
[[nodiscard]] PitchClass transposedRoot(std::int16_t rootIndex);

// The captions the naming writes: the transposed notes and the transposed name.
struct TransposedCaptions {
    std::string& notes;
    std::string& name;
};

// Names the chord moved to `inputs.rootIndex` from the fixed cycle, but a root on G#/Ab is
// called "Ab": writes the notes, then the name. A root index outside the table (see
// kTransposedRootLimit) writes neither: both captions keep their old text.
void nameTransposedChord(const TransposeInputs& inputs, TransposedCaptions out);

// Names the same chord as a theory book spells it.
void spellTransposedChord(const TransposeInputs& inputs, TransposedCaptions out);

} // namespace tonalith
