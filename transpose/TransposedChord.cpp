#include "transpose/TransposedChord.h"

#include "notation/ChordSpelling.h"
#include "notation/Intervals.h"

#include <stdexcept>

namespace tonalith {

namespace {

std::optional<std::int16_t> seventhInterval(const TransposeInputs& inputs) {
    return seventhInterval(inputs.seventhsEnabled, inputs.seventh);
}

std::string_view transposedSeventh(const TransposeInputs& inputs) {
    const std::optional<std::int16_t> interval = seventhInterval(inputs);
    return interval ? kTransposedNoteTable.at(add16(inputs.rootIndex, *interval))
                    : std::string_view{};
}

} // namespace

std::optional<std::int16_t> movedRoot(std::int16_t root, std::int16_t fromKey, std::int16_t toKey) {
    if (fromKey < toKey) {
        return add16(root, sub16(toKey, fromKey));
    }
    if (fromKey > toKey) {
        return add16(sub16(root, sub16(fromKey, toKey)), kOctave);
    }
    return std::nullopt;
}

void nameTransposedChord(const TransposeInputs& inputs, TransposedCaptions out) noexcept {
    try {
        const std::string_view root = kTransposedRootTable.at(inputs.rootIndex);
        const std::string_view third =
            kTransposedNoteTable.at(add16(inputs.rootIndex, inputs.thirdInterval));
        const std::string_view fifth = kTransposedNoteTable.at(add16(inputs.rootIndex, kFifth));
        const std::string_view seventh = transposedSeventh(inputs);
        const ChordNoteNames names = renamed(
            inputs.naming, {.root = root, .third = third, .fifth = fifth, .seventh = seventh});
        writeNotesCaption(out.notes, names);
        writeChordName(out.name, names.root, inputs.minor, inputs.seventhsEnabled, inputs.seventh);
    } catch (const std::exception&) {
        // The naming has no error path of its own to show: it ends where it failed.
    }
}

void spellTransposedChord(const TransposeInputs& inputs, TransposedCaptions out) {
    const ChordNoteNames names =
        renamed(inputs.naming, spelledNames(spellChord({.root = inputs.rootIndex,
                                                        .third = inputs.thirdInterval,
                                                        .seventh = seventhInterval(inputs)})));
    writeNotesCaption(out.notes, names);
    writeChordName(out.name, names.root, inputs.minor, inputs.seventhsEnabled, inputs.seventh);
}

} // namespace tonalith
