#include "NotationMarks.h"

namespace tonalith {

std::string_view markName(Mark mark) {
    static constexpr std::array<std::string_view, kMarkCount> names = {
        "Cnote",      "CsharpNote", "Dnote",      "DsharpNote", "Enote",      "FNote",
        "FsharpNote", "GNote",      "Gsharpnote", "ANote",      "AsharpNote", "BNote",
        "CStaff",     "BStaff",     "AStaff",     "GStaff",     "FStaff",     "EStaff",
        "Dstaff",     "CS",         "BF",         "GS",         "FS",         "DS",
    };
    return names[static_cast<std::size_t>(mark)];
}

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
