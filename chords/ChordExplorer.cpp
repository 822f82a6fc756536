/*
 * Holds the chord chosen and rewrites the display from it. A choice goes into chord_ first;
 * showChangedChord then copies it to the buttons and blanks the old transposed captions, and
 * showChord writes captions and marks and, with both keys shown, transposes. Spelling and naming
 * settings rewrite only the captions and marks already there. beforeKeys_ holds the chord from
 * before the held keys, and a choice made any other way drops it.
 */
#include "chords/ChordExplorer.h"

#include "notation/Captions.h"
#include "transpose/TransposedChord.h"

namespace tonalith {

void ChordExplorer::chooseRoot(PitchClass root) {
    chord_.root = root;
    showChangedChord();
}

// A box ticked or cleared describes the kind again, whatever kind was chosen by name.
void ChordExplorer::setMinor(bool minor) {
    chord_.kindBeyondButtons.reset();
    chord_.minor = minor;
    chord_ = withInversionKept(chord_);
    showChangedChord();
}

void ChordExplorer::setSeventhsEnabled(bool enabled) {
    chord_.kindBeyondButtons.reset();
    chord_.seventhsEnabled = enabled;
    // Ticking the box starts from the minor seventh even if another was chosen earlier; clearing
    // it leaves chord_.seventh as it was.
    if (enabled) {
        chord_.seventh = SeventhOption::MinorSeventh;
    }
    chord_ = withInversionKept(chord_);
    showChangedChord();
}

void ChordExplorer::chooseKind(ChordKind kind) {
    chord_ = withKind(chord_, kind);
    showChangedChord();
}

// An inversion the present kind lacks is ignored: the display stays as it is, and so does the
// chord to come back to.
void ChordExplorer::chooseInversion(Inversion inversion) {
    if (hasInversion(kindOf(chord_), inversion)) {
        chord_.inversion = inversion;
        showChangedChord();
    }
}

// Only the first chord of a run of held keys saves what was there before. With C shown, keys
// giving F and then G still lead back to C, because value_or keeps the C saved at F.
void ChordExplorer::chooseChord(const Chord& chord) {
    const BeforeKeys before = beforeKeys_.value_or(BeforeKeys{chord_, chordShown_});
    chord_.root = chord.root;
    chord_ = withKind(chord_, chord.kind);
    if (hasInversion(chord.kind, chord.inversion)) {
        chord_.inversion = chord.inversion;
    }
    showChangedChord();
    // Put back last, because showChangedChord has just cleared it.
    beforeKeys_ = before;
}

bool ChordExplorer::showChordBeforeKeys() {
    if (!beforeKeys_) {
        return false;
    }
    // A copy, since showChangedChord empties beforeKeys_ while its values are still needed. A
    // second call then finds nothing and returns false.
    const BeforeKeys before = *beforeKeys_;
    chord_ = before.chord;
    if (before.shown) {
        showChangedChord();
    } else {
        showNoChord();
    }
    return true;
}

// Changes nothing on the display: the chord from the keys stays, and the next chooseChord saves
// that one as the chord to come back to.
void ChordExplorer::letGoOfKeys() {
    beforeKeys_.reset();
}

// As at the start: the boxes as the chord has them, no captions and no marks.
void ChordExplorer::showNoChord() {
    // Must come first: it sets the boxes but also writes captions and marks and sets chordShown_,
    // which the lines below undo. chord_ keeps its value, so ticking a box later shows a chord on
    // the same root.
    showChangedChord();
    chordShown_ = false;
    display_.chosenRoot.reset();
    display_.chordName.clear();
    display_.chordNotes.clear();
    display_.transposedName.clear();
    display_.transposedNotes.clear();
    display_.marks = {};
    display_.spelledChord = {};
}

void ChordExplorer::chooseSeventh(SeventhOption seventh) {
    if (seventh == SeventhOption::None) {
        return;
    }
    chord_.seventh = seventh;
    chord_ = withInversionKept(chord_);
    showChangedChord();
}

void ChordExplorer::openKeyList(KeySide side) {
    keyList(side).open();
}

// One key alone only changes its list; the chord is transposed once both lists show a key.
void ChordExplorer::pickKey(KeySide side, int position) {
    keyList(side).select(position);
    if (bothKeysShown()) {
        transpose();
    }
}

KeyList& ChordExplorer::keyList(KeySide side) {
    return side == KeySide::From ? display_.fromKeys : display_.toKeys;
}

bool ChordExplorer::bothKeysShown() const {
    return display_.fromKeys.showsKey() && display_.toKeys.showsKey();
}

void ChordExplorer::togglePanel() {
    display_.panelWidened = !display_.panelWidened;
}

void ChordExplorer::transpose() {
    const std::optional<std::int16_t> moved =
        movedRoot(static_cast<std::int16_t>(positionOf(chordOf(chord_).root)),
                  display_.fromKeys.selected(), display_.toKeys.selected());
    // Without a moved root, transposedRoot_ and the captions stay untouched; after a change of
    // chord those are the blank ones showChangedChord left. The root is stored before the captions
    // are written because transposeInputs reads it.
    if (moved) {
        transposedRoot_ = *moved;
        writeTransposedCaptions();
    }
}

// The buttons show the chord's choices as they now are. A chord the learner chose while
// keys are held is the one to come back to.
void ChordExplorer::showChangedChord() {
    beforeKeys_.reset();
    display_.chosenRoot = chord_.root;
    display_.minorTicked = chord_.minor;
    display_.seventhsTicked = chord_.seventhsEnabled;
    display_.seventhChoiceShown = chord_.seventhsEnabled;
    display_.seventh = chord_.seventh;
    display_.kind = kindOf(chord_);
    display_.inversion = chord_.inversion;
    // Cleared before showChord, which fills them again only if both keys are shown and a root
    // results. Otherwise the captions of the previous chord would remain, and transposedPitches
    // would go by them.
    display_.transposedName.clear();
    display_.transposedNotes.clear();
    showChord();
}

void ChordExplorer::showChord() {
    chordShown_ = true;
    writeChordCaptions();
    showMarks();
    if (bothKeysShown()) {
        transpose();
    }
}

void ChordExplorer::writeChordCaptions() {
    const Spelling spelling = display_.theorySpelling ? Spelling::Theory : Spelling::FixedCycle;
    const ToneNames names = toneNames(spelledTonesOf(chord_, spelling), display_.naming);
    const Chord chord = chordOf(chord_);
    writeNotesCaption(display_.chordNotes, names, chord);
    writeChordName(display_.chordName, names, chord);
}

// The keyboard marks the same keys in both spellings.
void ChordExplorer::showMarks() {
    display_.marks = marksOf(chord_);
    // Emptied first, so that going back to the fixed cycle leaves no spelled chord behind.
    display_.spelledChord = {};
    if (display_.theorySpelling) {
        display_.marks.hideStaff();
        display_.spelledChord = spelledChordOf(chord_);
    }
}

// Only the root is remembered from the transposition; kind, inversion and naming are read as they
// are now, so a new naming needs no second move of the root.
TransposeInputs ChordExplorer::transposeInputs() const {
    return {.rootIndex = transposedRoot_,
            .kind = kindOf(chord_),
            .naming = display_.naming,
            .inversion = chord_.inversion};
}

void ChordExplorer::writeTransposedCaptions() {
    const TransposedCaptions captions{.notes = display_.transposedNotes,
                                      .name = display_.transposedName};
    if (display_.theorySpelling) {
        spellTransposedChord(transposeInputs(), captions);
    } else {
        nameTransposedChord(transposeInputs(), captions);
    }
}

void ChordExplorer::setTheorySpelling(bool enabled) {
    display_.theorySpelling = enabled;
    writeCaptionsAgain();
}

void ChordExplorer::setNoteNaming(NoteNaming naming) {
    display_.naming = naming;
    writeCaptionsAgain();
}

// Rewrites only what is already shown, so a setting changed while no chord is shown brings up no
// chord captions. It bypasses showChangedChord, which would forget the chord from before the keys.
void ChordExplorer::writeCaptionsAgain() {
    if (chordShown_) {
        writeChordCaptions();
        showMarks();
    }
    if (!display_.transposedNotes.empty()) {
        writeTransposedCaptions();
    }
}

std::optional<ChordPitches> ChordExplorer::chordPitches() const {
    return pitchesOf(chord_);
}

// An empty name means no transposition is shown, whatever root transposedRoot_ still holds.
// Otherwise the pitches come from the same inputs as the captions, so the two agree.
std::optional<ChordPitches> ChordExplorer::transposedPitches() const {
    if (display_.transposedName.empty()) {
        return std::nullopt;
    }
    return voiceChord(transposedChord(transposeInputs()));
}

} // namespace tonalith
