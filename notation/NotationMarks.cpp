#include "notation/NotationMarks.h"

namespace tonalith {

void NotationMarks::showNote(std::string_view name) {
    for (const NoteMarks& row : kNoteMarks) {
        if (row.name != name) {
            continue;
        }
        show(row.marker);
        show(row.head);
        if (row.sign) {
            show(*row.sign);
        }
    }
}

} // namespace tonalith
