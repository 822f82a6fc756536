/*
 * Writes a chord's two captions, its notes and its name, into strings the caller owns, replacing
 * what they held.
 */
#include "notation/NoteNames.h"

namespace tonalith {

void writeNotesCaption(std::string& caption, const ChordNoteNames& notes) {
    caption.clear();
    for (std::string_view note : {notes.root, notes.third, notes.fifth}) {
        caption.append(note).append(kNoteSeparator);
    }
    caption.append(notes.seventh);
}

void writeChordName(std::string& name, std::string_view root, bool minor, bool sevenths,
                    SeventhOption option) {
    name.assign(root);
    if (minor) {
        name += 'm';
    }
    // The option counts only here: a minor triad on A is "Am" whichever is selected.
    if (sevenths) {
        name += option == SeventhOption::MinorSeventh ? "7" : "Maj7";
    }
}

} // namespace tonalith
