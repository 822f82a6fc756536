/*
 * Turns a chord into rising MIDI notes, each less than or exactly an octave above the one before.
 */
#include "notation/Voicing.h"

namespace tonalith {

ChordPitches voiceChord(const Chord& chord) {
    ChordPitches pitches;
    const ChordKindRow& row = rowOf(chord.kind);
    int below = rootMidiNote(bassOf(chord));
    pitches.notes.at(pitches.count++) = static_cast<std::uint8_t>(below);
    for (std::size_t place = 1; place < row.toneCount; ++place) {
        const PitchClass tone = toneOf(chord, row.tones.at(toneFromBass(chord, place)));
        const int gap = semitonesUp(pitchClassOfMidi(below), tone);
        // A gap of 0 would repeat the note below, so it becomes 12. From C at 60, E is 4 up: 64.
        below += gap == 0 ? kSemitonesPerOctave : gap;
        pitches.notes.at(pitches.count++) = static_cast<std::uint8_t>(below);
    }
    return pitches;
}

} // namespace tonalith
