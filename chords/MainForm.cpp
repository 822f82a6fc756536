/*
 * Turns each user action on the main window into a freshly built display. A handler typically
 * clears the marks and the transposed captions, changes the chord state, then has BuildChord name
 * the notes and write the captions and the staff. BuildChord ends by transposing again when both
 * key lists hold text. Form_Load has to run before the other handlers, and a view has to set the
 * input controls before it raises a handler.
 */
#include "MainForm.h"

#include "TransposedChord.h"

namespace tonalith {

namespace {
constexpr std::int16_t kMajorThird = 4;
constexpr std::int16_t kMinorThird = 3;
constexpr std::int16_t kFifth = 7;
constexpr std::int16_t kMinorSeventh = 10;
constexpr std::int16_t kMajorSeventh = 11;
constexpr std::int16_t kOctave = 12;
} // namespace

void MainForm::Form_Load() {
    // The interval is 0 until this runs, and a chord built then would name its root again as its
    // third.
    chord.ThirdInterval = kMajorThird;
}

void MainForm::Root_Click(Root root) {
    ClearNotation();
    blankTransposedCaptions();
    chord.RootIndex = static_cast<std::int16_t>(root);
    chord.RootName = kChromaticTable.at(chord.RootIndex);
    // The old seventh was named from the previous root, so it is dropped here and named again
    // below if sevenths are on show.
    chord.SeventhText = {};
    BuildChord();
    if (controls.Frame2Visible) {
        RefreshSeventh();
    }
}

void MainForm::Minor_Click() {
    ClearNotation();
    blankTransposedCaptions();
    chord.ThirdInterval = controls.Minor ? kMinorThird : kMajorThird;
    BuildChord();
}

void MainForm::Enable7_Click() {
    ClearNotation();
    blankTransposedCaptions();
    if (controls.Enable7) {
        controls.Frame2Visible = true;
        // Selected before the call because applySeventh names a seventh only when its button is
        // the selected one. An earlier Maj7 choice is thus replaced.
        controls.sevenths = SeventhOption::Seventh;
        Seventh_Click();
    } else {
        controls.Frame2Visible = false;
        chord.SeventhText = {};
        BuildChord();
    }
}

void MainForm::Seventh_Click() {
    applySeventh(SeventhOption::Seventh, kMinorSeventh);
}

void MainForm::Maj7_Click() {
    applySeventh(SeventhOption::Maj7, kMajorSeventh);
}

void MainForm::applySeventh(SeventhOption button, std::int16_t interval) {
    ClearNotation();
    blankTransposedCaptions();
    // On C (3) the minor seventh is entry 3 + 10 = 13. Root and interval are at most 11 each, so
    // the index stays within the table's 120.
    chord.SeventhText = controls.sevenths == button
                            ? kChromaticTable.at(add16(chord.RootIndex, interval))
                            : std::string_view{};
    BuildChord();
}

void MainForm::Combo1_DropDown() {
    controls.Combo1.dropDown();
}

void MainForm::Combo2_DropDown() {
    controls.Combo2.dropDown();
}

void MainForm::Combo1_Click() {
    transposeIfBothKeysShown();
}

void MainForm::Combo2_Click() {
    transposeIfBothKeysShown();
}

void MainForm::transposeIfBothKeysShown() {
    if (controls.Combo1.showsKey() && controls.Combo2.showsKey()) {
        Command2_Click();
    }
}

void MainForm::Command1_Click() {
    controls.panel.Command1_Click();
}

// Moving down by d semitones names the same chord as moving up by 12 - d; the added
// octave keeps the index positive.
void MainForm::Command2_Click() {
    // With equal keys neither branch runs, and the transposed captions stay as they are. From 2 to
    // 9, a C chord's root goes from 3 to 10; from 9 to 2 it goes to 3 - 7 + 12 = 8.
    const std::int16_t from = controls.Combo1.selected();
    const std::int16_t to = controls.Combo2.selected();
    if (from < to) {
        chord.ShiftUp = sub16(to, from);
        chord.RootIndex = add16(chord.RootIndex, chord.ShiftUp);
        BuildTransposedChord();
        // The root is shifted only while the transposed chord is built; left shifted, the next
        // transposition would start from the wrong chord.
        chord.RootIndex = sub16(chord.RootIndex, chord.ShiftUp);
    } else if (from > to) {
        chord.ShiftDown = sub16(from, to);
        chord.RootIndex = add16(sub16(chord.RootIndex, chord.ShiftDown), kOctave);
        BuildTransposedChord();
        chord.RootIndex = sub16(add16(chord.RootIndex, chord.ShiftDown), kOctave);
    }
}

void MainForm::BuildChord() {
    // On C (3) a major third is entry 7 and the fifth entry 10. Before a root is chosen the index
    // is 0, so both are named from A while the root name stays empty.
    chord.ThirdName = kChromaticTable.at(add16(chord.RootIndex, chord.ThirdInterval));
    chord.FifthName = kChromaticTable.at(add16(chord.RootIndex, kFifth));
    writeNotesCaption(controls.Label1, chord.RootName, chord.ThirdName, chord.FifthName,
                      chord.SeventhText);
    writeChordName(controls.Label2, chord.RootName, controls.Minor, controls.Enable7,
                   controls.sevenths);
    ShowChordOnStaff();
    if (!controls.Combo1.text().empty() && !controls.Combo2.text().empty()) {
        Command2_Click();
    }
}

void MainForm::RefreshSeventh() {
    if (controls.sevenths == SeventhOption::Seventh) {
        Seventh_Click();
    }
    if (controls.sevenths == SeventhOption::Maj7) {
        Maj7_Click();
    }
}

void MainForm::BuildTransposedChord() {
    const TransposeInputs inputs{chord.RootIndex, chord.ThirdInterval, controls.Minor,
                                 controls.Enable7, controls.sevenths};
    // Qualified because the member of the same name would otherwise hide the free function.
    tonalith::BuildTransposedChord(inputs, {controls.Label6, controls.Label5});
}

void MainForm::ClearNotation() {
    controls.marks.hideAll();
}

void MainForm::ShowChordOnStaff() {
    for (std::string_view note :
         {chord.RootName, chord.ThirdName, chord.FifthName, chord.SeventhText}) {
        controls.marks.showNote(note);
    }
}

// Needed before each rebuild: with equal or unset keys nothing rewrites these captions, and they
// would still name the previous chord's transposition.
void MainForm::blankTransposedCaptions() {
    controls.Label5.clear();
    controls.Label6.clear();
}

} // namespace tonalith
