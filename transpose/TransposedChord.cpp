#include "transpose/TransposedChord.h"

#include "notation/ChordSpelling.h"
#include "notation/Intervals.h"

#include <stdexcept>

namespace tonalith {

namespace {

// The seventh the transposed chord adds: only with sevenths enabled and one selected.
std::optional<std::int16_t> seventhInterval(const TransposeInputs& inputs) {
    if (!inputs.seventhsEnabled) {
        return std::nullopt;
    }
    if (inputs.seventh == SeventhOption::MajorSeventh) {
        return kMajorSeventh;
    }
    if (inputs.seventh == SeventhOption::MinorSeventh) {
        return kMinorSeventh;
    }
    return std::nullopt;
}

std::string_view transposedSeventh(const TransposeInputs& inputs) {
    const std::optional<std::int16_t> interval = seventhInterval(inputs);
    return interval ? kTransposedNoteTable.at(add16(inputs.rootIndex, *interval))
                    : std::string_view{};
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

void spellTransposedChord(const TransposeInputs& inputs, TransposedCaptions out) {
    const ChordNoteNames names = spelledNames(spellChord({.root = inputs.rootIndex,
                                                          .third = inputs.thirdInterval,
                                                          .seventh = seventhInterval(inputs)}));
    writeNotesCaption(out.notes, names);
    writeChordName(out.name, names.root, inputs.minor, inputs.seventhsEnabled, inputs.seventh);
}

} // namespace tonalith
