#include "transpose/TransposedChord.h"

#include "notation/Intervals.h"

#include <stdexcept>

namespace tonalith {

namespace {

std::string_view transposedSeventh(const TransposeInputs& inputs) {
    if (!inputs.seventhsEnabled) {
        return {};
    }
    if (inputs.seventh == SeventhOption::MajorSeventh) {
        return kTransposedNoteTable.at(add16(inputs.rootIndex, kMajorSeventh));
    }
    if (inputs.seventh == SeventhOption::MinorSeventh) {
        return kTransposedNoteTable.at(add16(inputs.rootIndex, kMinorSeventh));
    }
    return {};
}

} // namespace

void nameTransposedChord(const TransposeInputs& inputs, TransposedCaptions out) noexcept {
    try {
        const std::string_view root = kTransposedRootTable.at(inputs.rootIndex);
        const std::string_view third =
            kTransposedNoteTable.at(add16(inputs.rootIndex, inputs.thirdInterval));
        const std::string_view fifth = kTransposedNoteTable.at(add16(inputs.rootIndex, kFifth));
        const std::string_view seventh = transposedSeventh(inputs);
        writeNotesCaption(out.notes,
                          {.root = root, .third = third, .fifth = fifth, .seventh = seventh});
        writeChordName(out.name, root, inputs.minor, inputs.seventhsEnabled, inputs.seventh);
    } catch (const std::exception&) {
        // The naming has no error path of its own to show: it ends where it failed.
    }
}

} // namespace tonalith
