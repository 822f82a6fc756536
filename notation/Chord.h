#pragma once

// The chord a pupil builds, as one value, and everything the program shows or plays of it,
// derived from that value alone.

#include "notation/ChordSpelling.h"
#include "notation/Intervals.h"
#include "notation/NotationMarks.h"
#include "notation/NoteNames.h"
#include "notation/Voicing.h"

#include <cstdint>
#include <optional>

namespace tonalith {

// The twelve roots, named as the chord names them; each is worth its semitones above A.
enum class Root : std::int16_t { A, BFlat, B, C, CSharp, D, EFlat, E, F, FSharp, G, GSharp };

// The one table every note of the chord on display is named from: 121 entries, 0 to 120.
inline constexpr NameTable kChromaticTable{kNoteCycle, 121};

struct Chord {
    // None until a root is chosen: the chord is then built on A's place, and its root is
    // neither named nor written nor heard.
    std::optional<Root> root;
    bool minor = false;
    bool seventhsEnabled = false;
    // The selected seventh button; it stays selected while sevenths are off.
    SeventhOption seventh = SeventhOption::None;

    friend bool operator==(const Chord&, const Chord&) = default;
};

// Semitones above A of the root: 0 to 11.
[[nodiscard]] std::int16_t rootIndex(const Chord& chord);
[[nodiscard]] std::int16_t thirdInterval(const Chord& chord);
[[nodiscard]] std::optional<std::int16_t> seventhInterval(const Chord& chord);
[[nodiscard]] ChordShape shapeOf(const Chord& chord);

// The chord's notes named from the chromatic table; the root is unnamed before it is chosen
// and the seventh empty without one.
[[nodiscard]] ChordNoteNames fixedNames(const Chord& chord);

// The marks that show the chord's named notes in the fixed spelling: on the keyboard and
// as the staff's fixed heads and signs.
[[nodiscard]] NotationMarks marksOf(const Chord& chord);

// The chord spelled as a theory book spells it, with the same rule for an unchosen root.
[[nodiscard]] SpelledChord spelledChordOf(const Chord& chord);

// What the chord sounds as; nothing before a root is chosen.
[[nodiscard]] std::optional<ChordPitches> pitchesOf(const Chord& chord);

} // namespace tonalith
