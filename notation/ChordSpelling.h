#pragma once

// A chord's notes spelled, either way the program spells: from the fixed cycle, or as a
// theory book spells them, each note taking the letter of its interval above the root (the
// third two letters up, the fifth four, the seventh six) and the accidental that gives the
// interval its size. Spelled as in theory, a chord is also written on the staff stacked
// from its bass up, each tone on the next of its letters.

#include "notation/ChordKinds.h"
#include "notation/NoteNamer.h"
#include "notation/SpelledNote.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tonalith {

// A chord's tones, spelled, from the root up; a chord of fewer tones leaves the last empty.
using SpelledTones = std::array<std::optional<SpelledNote>, kMaxChordTones>;

[[nodiscard]] SpelledTones spelledTones(const Chord& chord, Spelling spelling);

// A chord's tones, or anything said of each, from its bass up in place of from its root up.
template <typename Tone>
[[nodiscard]] std::array<Tone, kMaxChordTones>
fromBass(const std::array<Tone, kMaxChordTones>& rootUp, const Chord& chord) {
    std::array<Tone, kMaxChordTones> bassUp{};
    for (std::size_t place = 0; place < rowOf(chord.kind).toneCount; ++place) {
        bassUp.at(place) = rootUp.at(toneFromBass(chord, place));
    }
    return bassUp;
}

// The staff's places, counted in steps (a line, then a space) up from its bottom line, E
// above middle C: middle C's ledger line is -2 and the top line, F, is 8.
inline constexpr int kBottomLineStep = 0;
inline constexpr int kTopLineStep = 8;

// One note of a chord written on the staff.
struct WrittenNote {
    SpelledNote spelling;
    std::int8_t step = 0;

    friend bool operator==(const WrittenNote&, const WrittenNote&) = default;
};

// A chord written from its bass up, where it sounds. The bass stands at the place of its
// letter from the B below middle C up to the A in the second space (an octave away where
// its accidental takes it out of that octave), each further note on the next of the
// chord's letters above the one below it. A tone the chord lacks is empty.
struct SpelledChord {
    std::array<std::optional<WrittenNote>, kMaxChordTones> notes;

    friend bool operator==(const SpelledChord&, const SpelledChord&) = default;
};

[[nodiscard]] SpelledChord spellChord(const Chord& chord);

// The MIDI note a written note sounds: its octave is that of its place on the staff.
[[nodiscard]] int writtenMidiNote(const WrittenNote& note);

// How many ledger lines the chord's notes need below the staff and above it.
struct LedgerLines {
    int below = 0;
    int above = 0;

    friend bool operator==(const LedgerLines&, const LedgerLines&) = default;
};

[[nodiscard]] LedgerLines ledgerLines(const SpelledChord& chord);

} // namespace tonalith
