#include "chords/ChordExplorer.h"

#include "notation/Intervals.h"
#include "transpose/TransposedChord.h"

namespace tonalith {

ChordExplorer::ChordExplorer() {
    chord_.thirdInterval = kMajorThird;
}

void ChordExplorer::chooseRoot(Root root) {
    clearNotation();
    blankTransposedCaptions();
    display_.chosenRoot = root;
    chord_.rootIndex = static_cast<std::int16_t>(root);
    chord_.rootName = kChromaticTable.at(chord_.rootIndex);
    chord_.seventhName = {};
    buildChord();
    if (display_.seventhChoiceShown) {
        refreshSeventh();
    }
}

void ChordExplorer::setMinor(bool minor) {
    chord_.minor = minor;
    clearNotation();
    blankTransposedCaptions();
    chord_.thirdInterval = minor ? kMinorThird : kMajorThird;
    buildChord();
}

void ChordExplorer::setSeventhsEnabled(bool enabled) {
    chord_.seventhsEnabled = enabled;
    clearNotation();
    blankTransposedCaptions();
    display_.seventhChoiceShown = enabled;
    if (enabled) {
        chooseSeventh(SeventhOption::MinorSeventh);
    } else {
        chord_.seventhName = {};
        buildChord();
    }
}

void ChordExplorer::chooseSeventh(SeventhOption seventh) {
    display_.seventh = seventh;
    switch (seventh) {
    case SeventhOption::MinorSeventh:
        applySeventh(kMinorSeventh);
        break;
    case SeventhOption::MajorSeventh:
        applySeventh(kMajorSeventh);
        break;
    case SeventhOption::None:
        break;
    }
}

void ChordExplorer::applySeventh(std::int16_t interval) {
    clearNotation();
    blankTransposedCaptions();
    chord_.seventhName = kChromaticTable.at(add16(chord_.rootIndex, interval));
    buildChord();
}

void ChordExplorer::openKeyList(KeySide side) {
    keyList(side).open();
}

void ChordExplorer::pickKey(KeySide side, int position) {
    keyList(side).select(position);
    transposeIfBothKeysShown();
}

KeyList& ChordExplorer::keyList(KeySide side) {
    return side == KeySide::From ? display_.fromKeys : display_.toKeys;
}

void ChordExplorer::transposeIfBothKeysShown() {
    if (display_.fromKeys.showsKey() && display_.toKeys.showsKey()) {
        transpose();
    }
}

void ChordExplorer::togglePanel() {
    display_.panel.toggle();
}

// Moving down by d semitones names the same chord as moving up by 12 - d; the added
// octave keeps the index positive.
void ChordExplorer::transpose() {
    const std::int16_t fromKey = display_.fromKeys.selected();
    const std::int16_t toKey = display_.toKeys.selected();
    if (fromKey < toKey) {
        chord_.shiftUp = sub16(toKey, fromKey);
        chord_.rootIndex = add16(chord_.rootIndex, chord_.shiftUp);
        buildTransposedChord();
        chord_.rootIndex = sub16(chord_.rootIndex, chord_.shiftUp);
    } else if (fromKey > toKey) {
        chord_.shiftDown = sub16(fromKey, toKey);
        chord_.rootIndex = add16(sub16(chord_.rootIndex, chord_.shiftDown), kOctave);
        buildTransposedChord();
        chord_.rootIndex = sub16(add16(chord_.rootIndex, chord_.shiftDown), kOctave);
    }
}

void ChordExplorer::buildChord() {
    chord_.thirdName = kChromaticTable.at(add16(chord_.rootIndex, chord_.thirdInterval));
    chord_.fifthName = kChromaticTable.at(add16(chord_.rootIndex, kFifth));
    writeNotesCaption(display_.chordNotes, {.root = chord_.rootName,
                                            .third = chord_.thirdName,
                                            .fifth = chord_.fifthName,
                                            .seventh = chord_.seventhName});
    writeChordName(display_.chordName, chord_.rootName, chord_.minor, chord_.seventhsEnabled,
                   display_.seventh);
    showChordOnStaff();
    if (!display_.fromKeys.text().empty() && !display_.toKeys.text().empty()) {
        transpose();
    }
}

void ChordExplorer::refreshSeventh() {
    if (display_.seventh != SeventhOption::None) {
        chooseSeventh(display_.seventh);
    }
}

void ChordExplorer::buildTransposedChord() {
    transposedRoot_ = chord_.rootIndex;
    const TransposeInputs inputs{chord_.rootIndex, chord_.thirdInterval, chord_.minor,
                                 chord_.seventhsEnabled, display_.seventh};
    nameTransposedChord(inputs,
                        {.notes = display_.transposedNotes, .name = display_.transposedName});
}

void ChordExplorer::clearNotation() {
    display_.marks.hideAll();
}

void ChordExplorer::showChordOnStaff() {
    for (std::string_view note :
         {chord_.rootName, chord_.thirdName, chord_.fifthName, chord_.seventhName}) {
        display_.marks.showNote(note);
    }
}

void ChordExplorer::blankTransposedCaptions() {
    display_.transposedName.clear();
    display_.transposedNotes.clear();
}

std::optional<std::int16_t> ChordExplorer::seventhInterval() const {
    if (!chord_.seventhsEnabled || display_.seventh == SeventhOption::None) {
        return std::nullopt;
    }
    return display_.seventh == SeventhOption::MajorSeventh ? kMajorSeventh : kMinorSeventh;
}

std::optional<ChordPitches> ChordExplorer::chordPitches() const {
    if (!display_.chosenRoot) {
        return std::nullopt;
    }
    return voiceChord({chord_.rootIndex, chord_.thirdInterval, seventhInterval()});
}

std::optional<ChordPitches> ChordExplorer::transposedPitches() const {
    if (display_.transposedName.empty()) {
        return std::nullopt;
    }
    return voiceChord({transposedRoot_, chord_.thirdInterval, seventhInterval()});
}

} // namespace tonalith
