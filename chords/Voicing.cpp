/*
 * Builds a chord's MIDI notes by stacking its intervals on the root's note.
 */
#include "chords/Voicing.h"

#include "notation/Intervals.h"

namespace tonalith {

ChordPitches voiceChord(std::int16_t semitonesAboveA, std::int16_t thirdInterval,
                        std::optional<std::int16_t> seventhInterval) {
    ChordPitches pitches;
    const int root = rootMidiNote(semitonesAboveA);
    const auto add = [&pitches, root](int interval) {
        pitches.notes.at(pitches.count++) = static_cast<std::uint8_t>(root + interval);
    };
    add(0);
    add(thirdInterval);
    add(kFifth);
    // Added last to keep the notes rising: C with 4 and 10 gives 60, 64, 67, 70.
    if (seventhInterval) {
        add(*seventhInterval);
    }
    return pitches;
}

} // namespace tonalith
