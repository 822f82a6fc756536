#pragma once

#include "chords/ChordState.h"
#include "chords/Voicing.h"
#include "notation/ChordSpelling.h"
#include "notation/NotationMarks.h"
#include "transpose/KeyList.h"
#include "transpose/TransposePanel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tonalith {

// The twelve roots, named as the chord names them; each is worth its semitones above A.
enum class Root : std::int16_t { A, BFlat, B, C, CSharp, D, EFlat, E, F, FSharp, G, GSharp };

// The two key lists of the transposition panel.
enum class KeySide : std::uint8_t { From, To };

// Everything the main window shows.
struct ChordDisplay {
    std::optional<Root> chosenRoot;
    std::string chordName;
    std::string chordNotes;
    std::string transposedName;
    std::string transposedNotes;
    bool seventhChoiceShown = false;
    SeventhOption seventh = SeventhOption::None;
    KeyList fromKeys;
    KeyList toKeys;
    NotationMarks marks;
    TransposePanel panel;
    // Spelled as in music theory: the captions spell by interval, and the staff shows
    // `spelledChord` stacked in thirds in place of its fixed heads and signs.
    bool theorySpelling = false;
    SpelledChord spelledChord; // empty in the fixed spelling
};

// The chord a pupil is exploring, with no user interface: each operation answers one user
// action and rebuilds the whole display, so the last build is what stays. Operations call
// on one another in a fixed order, and that order is part of what the pupil sees.
class ChordExplorer {
  public:
    ChordExplorer();

    // A root button was pressed.
    void chooseRoot(Root root);
    // "Minor" was ticked or cleared.
    void setMinor(bool minor);
    // "Enable Sevenths" was ticked or cleared.
    void setSeventhsEnabled(bool enabled);
    // "7th" or "Major 7th" became the selected seventh.
    void chooseSeventh(SeventhOption seventh);
    // A key list is about to drop down.
    void openKeyList(KeySide side);
    // A key was picked from a key list.
    void pickKey(KeySide side, int position);
    // The panel's show/hide button was pressed.
    void togglePanel();
    // The panel's Transpose button was pressed.
    void transpose();
    // The spelling of music theory was switched on or off: the chord and the transposed
    // chord on display are named and written again at once.
    void setTheorySpelling(bool enabled);

    [[nodiscard]] const ChordDisplay& display() const { return display_; }
    // What the chord on display sounds as; nothing before a root is chosen.
    [[nodiscard]] std::optional<ChordPitches> chordPitches() const;
    // What the chord the panel names sounds as; nothing while the panel names none.
    [[nodiscard]] std::optional<ChordPitches> transposedPitches() const;
    // The chord as built, for inspection: the view shows display() alone.
    [[nodiscard]] const ChordState& chord() const { return chord_; }

  private:
    void buildChord();
    void refreshSeventh();
    void buildTransposedChord();
    void clearNotation();
    void showChordOnStaff();
    void writeChordCaptions();
    void writeTransposedCaptions();
    [[nodiscard]] SpelledChord spelledChordOnDisplay() const;

    void blankTransposedCaptions();
    void applySeventh(std::int16_t interval);
    void transposeIfBothKeysShown();
    KeyList& keyList(KeySide side);
    [[nodiscard]] std::optional<std::int16_t> seventhInterval() const;

    ChordState chord_;
    ChordDisplay display_;
    std::int16_t transposedRoot_ = 0; // semitones above A of the chord the panel last named
    bool chordBuilt_ = false;         // the captions and marks show a chord
};

} // namespace tonalith
