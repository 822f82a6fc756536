#include "transpose/TransposedChord.h"

#include <stdexcept>

namespace tonalith {

namespace {

std::string_view transposedSeventh(const TransposeInputs& in) {
    if (!in.seventhsEnabled) {
        return {};
    }
    if (in.seventh == SeventhOption::Maj7) {
        return kTransposedNoteTable.at(add16(in.rootIndex, 11));
    }
    if (in.seventh == SeventhOption::Seventh) {
        return kTransposedNoteTable.at(add16(in.rootIndex, 10));
    }
    return {};
}

} // namespace

void nameTransposedChord(const TransposeInputs& in, TransposedCaptions out) noexcept {
    try {
        const std::string_view root = kTransposedRootTable.at(in.rootIndex);
        const std::string_view third =
            kTransposedNoteTable.at(add16(in.rootIndex, in.thirdInterval));
        const std::string_view fifth = kTransposedNoteTable.at(add16(in.rootIndex, 7));
        const std::string_view seventh = transposedSeventh(in);
        writeNotesCaption(out.notes, root, third, fifth, seventh);
        writeChordName(out.name, root, in.minor, in.seventhsEnabled, in.seventh);
    } catch (const std::exception&) {
        // The naming has no error path of its own to show: it ends where it failed.
    }
}

} // namespace tonalith
