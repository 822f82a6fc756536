#include "notation/Chord.h"

namespace tonalith {

std::int16_t rootIndex(const Chord& chord) {
    return static_cast<std::int16_t>(chord.root.value_or(Root::A));
}

std::int16_t thirdInterval(const Chord& chord) {
    return chord.minor ? kMinorThird : kMajorThird;
}

std::optional<std::int16_t> seventhInterval(const Chord& chord) {
    return seventhInterval(chord.seventhsEnabled, chord.seventh);
}

ChordShape shapeOf(const Chord& chord) {
    return {
        .root = rootIndex(chord), .third = thirdInterval(chord), .seventh = seventhInterval(chord)};
}

ChordNoteNames fixedNames(const Chord& chord) {
    const std::int16_t root = rootIndex(chord);
    const std::optional<std::int16_t> seventh = seventhInterval(chord);
    return {.root = chord.root ? kChromaticTable.at(root) : std::string_view{},
            .third = kChromaticTable.at(add16(root, thirdInterval(chord))),
            .fifth = kChromaticTable.at(add16(root, kFifth)),
            .seventh = seventh ? kChromaticTable.at(add16(root, *seventh)) : std::string_view{}};
}

NotationMarks marksOf(const Chord& chord) {
    const ChordNoteNames names = fixedNames(chord);
    NotationMarks marks;
    for (std::string_view note : {names.root, names.third, names.fifth, names.seventh}) {
        marks.showNote(note);
    }
    return marks;
}

SpelledChord spelledChordOf(const Chord& chord) {
    SpelledChord spelled = spellChord(shapeOf(chord));
    if (!chord.root) {
        spelled.notes[0].reset();
    }
    return spelled;
}

std::optional<ChordPitches> pitchesOf(const Chord& chord) {
    if (!chord.root) {
        return std::nullopt;
    }
    return voiceChord(shapeOf(chord));
}

} // namespace tonalith
