#include "notation/NoteNames.h"

namespace tonalith {

void writeNotesCaption(std::string& caption, std::string_view root, std::string_view third,
                       std::string_view fifth, std::string_view seventh) {
    caption.clear();
    for (std::string_view note : {root, third, fifth}) {
        caption.append(note).append(kNoteSeparator);
    }
    caption.append(seventh);
}

void writeChordName(std::string& name, std::string_view root, bool minor, bool sevenths,
                    SeventhOption option) {
    name.assign(root);
    if (minor) {
        name += 'm';
    }
    if (sevenths) {
        name += option == SeventhOption::Seventh ? "7" : "Maj7";
    }
}

} // namespace tonalith
