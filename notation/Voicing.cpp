#include "notation/Voicing.h"

#include "notation/Intervals.h"

namespace tonalith {

ChordPitches voiceChord(const ChordShape& shape) {
    ChordPitches pitches;
    const int root = rootMidiNote(shape.root);
    const auto add = [&pitches, root](int interval) {
        pitches.notes.at(pitches.count++) = static_cast<std::uint8_t>(root + interval);
    };
    add(0);
    add(shape.third);
    add(kFifth);
    if (shape.seventh) {
        add(*shape.seventh);
    }
    return pitches;
}

} // namespace tonalith
