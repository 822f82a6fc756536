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
    chordBuilt_ = true;
    writeChordCaptions();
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

void ChordExplorer::writeChordCaptions() {
    ChordNoteNames names{.root = chord_.rootName,
                         .third = chord_.thirdName,
                         .fifth = chord_.fifthName,
                         .seventh = chord_.seventhName};
    if (display_.theorySpelling) {
        names = spelledNames(spelledChordOnDisplay());
    }
    writeNotesCaption(display_.chordNotes, names);
    writeChordName(display_.chordName, names.root, chord_.minor, chord_.seventhsEnabled,
                   display_.seventh);
}

void ChordExplorer::buildTransposedChord() {
    transposedRoot_ = chord_.rootIndex;
    writeTransposedCaptions();
}

void ChordExplorer::writeTransposedCaptions() {
    const TransposeInputs inputs{transposedRoot_, chord_.thirdInterval, chord_.minor,
                                 chord_.seventhsEnabled, display_.seventh};
    const TransposedCaptions captions{.notes = display_.transposedNotes,
                                      .name = display_.transposedName};
    if (display_.theorySpelling) {
        spellTransposedChord(inputs, captions);
    } else {
        nameTransposedChord(inputs, captions);
    }
}

void ChordExplorer::setTheorySpelling(bool enabled) {
    display_.theorySpelling = enabled;
    if (chordBuilt_) {
        writeChordCaptions();
        clearNotation();
        showChordOnStaff();
    }
    if (!display_.transposedNotes.empty()) {
        writeTransposedCaptions();
    }
}

void ChordExplorer::clearNotation() {
    display_.marks.hideAll();
    display_.spelledChord = {};
}

// The keyboard marks the same keys in both spellings.
void ChordExplorer::showChordOnStaff() {
    for (std::string_view note :
         {chord_.rootName, chord_.thirdName, chord_.fifthName, chord_.seventhName}) {
        display_.marks.showNote(note);
    }
    if (display_.theorySpelling) {
        display_.marks.hideStaff();
        display_.spelledChord = spelledChordOnDisplay();
    }
}

// The notes the fixed names show, spelled by interval: the seventh is the one named, and
// before a root is chosen the root stays unnamed and unwritten, as in the fixed names.
SpelledChord ChordExplorer::spelledChordOnDisplay() const {
    std::optional<std::int16_t> seventh;
    if (const std::optional<std::int16_t> named = semitonesAboveA(chord_.seventhName)) {
        seventh = static_cast<std::int16_t>((*named - chord_.rootIndex + kOctave) % kOctave);
    }
    SpelledChord chord =
        spellChord({.root = chord_.rootIndex, .third = chord_.thirdInterval, .seventh = seventh});
    if (chord_.rootName.empty()) {
        chord.notes[0].reset();
    }
    return chord;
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
