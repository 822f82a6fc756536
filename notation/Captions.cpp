/*
 * Writes a chord's captions from tone names listed root up, which callers get from toneNames and
 * pass on unrotated.
 */
#include "notation/Captions.h"

namespace tonalith {

namespace {

constexpr std::size_t kAlwaysSeparated = 3;

} // namespace

// A missing tone keeps its empty view, so later tones hold their places.
ToneNames toneNames(const SpelledTones& tones, NoteNaming naming) {
    ToneNames names{};
    for (std::size_t i = 0; i < tones.size(); ++i) {
        if (tones.at(i)) {
            names.at(i) = noteName(*tones.at(i), naming);
        }
    }
    return names;
}

void writeNotesCaption(std::string& caption, const ToneNames& rootUp, const Chord& chord) {
    const ToneNames names = fromBass(rootUp, chord);
    caption.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        caption.append(names.at(i));
        if (i < kAlwaysSeparated) {
            caption.append(kNoteSeparator);
        }
    }
}

// The inversion's index is also the bass tone's place counted from the root, so names already
// turned to start at the bass would give a wrong root and bass.
void writeChordName(std::string& name, const ToneNames& rootUp, const Chord& chord) {
    const std::string_view bass = chord.inversion == Inversion::Root
                                      ? std::string_view()
                                      : rootUp.at(indexOf(chord.inversion));
    writeChordSymbol(name, rootUp.front(), chord.kind, bass);
}

} // namespace tonalith
