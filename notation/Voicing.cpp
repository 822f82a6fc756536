#include "notation/Voicing.h"

namespace tonalith {

ChordPitches voiceChord(const Chord& chord) {
    ChordPitches pitches;
    const int root = rootMidiNote(chord.root);
    for (const Interval& tone : rowOf(chord.kind).chordTones()) {
        pitches.notes.at(pitches.count++) = static_cast<std::uint8_t>(root + tone.semitones);
    }
    return pitches;
}

} // namespace tonalith
