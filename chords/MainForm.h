#pragma once

#include "ChordState.h"
#include "KeyList.h"
#include "NotationMarks.h"
#include "TransposePanel.h"

#include <cstdint>
#include <string>

namespace tonalith {

// The twelve root buttons; each one's value is its root index (semitones above A).
enum class Root : std::int16_t { A, ABb, B, C, CDb, D, DEb, E, F, FGb, G, GAb };

// The state of the main window's controls that the handlers read and write. A view sets
// the input controls as the user changes them, raises the matching handler, then shows
// the outputs.
struct FormControls {
    // inputs
    bool Minor = false;
    bool Enable7 = false;
    SeventhOption sevenths = SeventhOption::None; // the Seventh / Maj7 group
    KeyList Combo1;
    KeyList Combo2;
    // outputs
    bool Frame2Visible = false;
    std::string Label1; // notes of the chord
    std::string Label2; // name of the chord
    std::string Label5; // name of the transposed chord
    std::string Label6; // notes of the transposed chord
    NotationMarks marks;
    TransposePanel panel;
};

// Everything the main window computes, with no user interface: the chord state, the
// window's controls and its event handlers. Handlers call one another directly and each
// rebuilds the whole display, so the last build is what stays.
class MainForm {
  public:
    ChordState chord;
    FormControls controls;

    void Form_Load();
    void Root_Click(Root root);
    void Minor_Click();
    void Enable7_Click();
    void Seventh_Click();
    void Maj7_Click();
    void Combo1_DropDown();
    void Combo2_DropDown();
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();

  private:
    void BuildChord();
    void RefreshSeventh();
    void BuildTransposedChord();
    void ClearNotation();
    void ShowChordOnStaff();

    void blankTransposedCaptions();
    void applySeventh(SeventhOption button, std::int16_t interval);
    void transposeIfBothKeysShown();
};

} // namespace tonalith
