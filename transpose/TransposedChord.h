#pragma once

#include "notation/NoteNames.h"
#include "notation/NoteNaming.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tonalith {

// Transposed names differ from the chord's own in one place: a root on G# is called "Ab".
inline constexpr NoteCycle kTransposedRootCycle = {"A",  "Bb", "B", "C",  "C#", "D",
                                                   "Eb", "E",  "F", "F#", "G",  "Ab"};
inline constexpr NameTable kTransposedRootTable{kTransposedRootCycle, 48};
inline constexpr NameTable kTransposedNoteTable{kNoteCycle, 97};

// The root index moved from one key to the other: up by their distance when the second key
// lies higher, else down by it with an octave added, which keeps the index positive
// (moving down by d semitones names the same chord as moving up by 12 - d). Nothing for
// equal keys: the panel is left as it was.
[[nodiscard]] std::optional<std::int16_t> movedRoot(std::int16_t root, std::int16_t fromKey,
                                                    std::int16_t toKey);

// What the transposed naming reads: the moved root index and the chord's options.
struct TransposeInputs {
    std::int16_t rootIndex;
    std::int16_t thirdInterval;
    bool minor;
    bool seventhsEnabled;
    SeventhOption seventh;
    NoteNaming naming = NoteNaming::English;
};

// The captions the naming writes: the transposed notes and the transposed name.
struct TransposedCaptions {
    std::string& notes;
    std::string& name;
};

// Names the chord moved to `inputs.rootIndex`: writes the notes, then the name. An index
// outside a table or an overflowing sum ends it quietly: a caption already written keeps
// its new text, one not yet written keeps its old one.
void nameTransposedChord(const TransposeInputs& inputs, TransposedCaptions out) noexcept;

// Names the same chord as a theory book spells it: the root by the chord's third, the
// notes by interval. The name's suffix follows the same rule as above.
void spellTransposedChord(const TransposeInputs& inputs, TransposedCaptions out);

} // namespace tonalith
