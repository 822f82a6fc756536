#include "NoteNames.h"

namespace tonalith {

std::string notesCaption(std::string_view root, std::string_view third, std::string_view fifth,
                         std::string_view seventh) {
    std::string caption;
    caption.reserve(root.size() + third.size() + fifth.size() + seventh.size() +
                    3 * kNoteSeparator.size());
    for (std::string_view note : {root, third, fifth}) {
        caption.append(note).append(kNoteSeparator);
    }
    caption.append(seventh);
    return caption;
}

std::string chordName(std::string_view root, bool minor, bool sevenths, SeventhOption option) {
    std::string name(root);
    if (minor) {
        name += 'm';
    }
    if (sevenths) {
        name += option == SeventhOption::Seventh ? "7" : "Maj7";
    }
    return name;
}

} // namespace tonalith
