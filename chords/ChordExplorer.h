#pragma once

#include "notation/ChordChoice.h"
#include "notation/ChordSpelling.h"
#include "notation/NotationMarks.h"
#include "notation/NoteNamer.h"
#include "transpose/KeyList.h"
#include "transpose/TransposedChord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tonalith {

// The two key lists of the transposition panel.
enum class KeySide : std::uint8_t { From, To };

// Everything the main window shows.
struct ChordDisplay {
    std::optional<PitchClass> chosenRoot;
    std::string chordName;
    std::string chordNotes;
    std::string transposedName;
    std::string transposedNotes;
    bool minorTicked = false;
    bool seventhsTicked = false;
    bool seventhChoiceShown = false;
    SeventhOption seventh = SeventhOption::None;
    // The chord's kind and inversion, as the menu checks them.
    ChordKind kind = ChordKind::Major;
    Inversion inversion = Inversion::Root;
    KeyList fromKeys;
    KeyList toKeys;
    NotationMarks marks;
    // The window is widened to uncover the transposition panel.
    bool panelWidened = false;
    // Spelled as in music theory: the captions spell by interval, and the staff shows
    // `spelledChord` stacked in thirds in place of its fixed heads and signs.
    bool theorySpelling = false;
    SpelledChord spelledChord; // empty in the fixed spelling
    // The tradition every note and chord is named in.
    NoteNaming naming = NoteNaming::English;
};

// The chord a pupil is exploring, with no user interface. It holds the chord as one value;
// each operation answers one user action by changing that value and showing it again.
//
// What is shown follows these rules, each part of what the pupil sees:
// - Every action that changes the chord first blanks the transposed captions, then shows
//   the chord again: its captions, then its marks, then, while both key lists show a key,
//   the chord moved from the one key to the other.
// - Equal keys leave the transposed captions as they were.
// - Before a root is chosen the chord is built on A's place with its root unnamed.
// - Nothing is shown before the first action that builds a chord.
class ChordExplorer {
  public:
    // A root button was pressed.
    void chooseRoot(PitchClass root);
    // "Minor" was ticked or cleared.
    void setMinor(bool minor);
    // "Enable Sevenths" was ticked or cleared; ticking always selects "7th".
    void setSeventhsEnabled(bool enabled);
    // A kind was chosen by name: the boxes show it where they can, else both are clear.
    void chooseKind(ChordKind kind);
    // An inversion was chosen; one the kind lacks changes nothing.
    void chooseInversion(Inversion inversion);
    // A chord was played on an instrument: its root, kind and inversion are chosen as the
    // root buttons, the boxes and the menu would choose them, at once.
    void chooseChord(const Chord& chord);
    // The keys now held on the instrument form no chord: what was shown before the first of
    // them went down is shown again, as the chord only some of them formed is not
    // what they play. False, changing nothing, while these keys have chosen no chord.
    bool showChordBeforeKeys();
    // Every key of the instrument was let go: the chord shown now is the one the next keys
    // come back to.
    void letGoOfKeys();
    // "7th" or "Major 7th" became the selected seventh. None selects no button, and
    // changes nothing.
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
    // The learner chose the tradition notes are named in: the captions on display are
    // named again at once.
    void setNoteNaming(NoteNaming naming);

    [[nodiscard]] const ChordDisplay& display() const { return display_; }
    [[nodiscard]] const ChordChoice& chord() const { return chord_; }
    // What the chord on display sounds as; nothing before a root is chosen.
    [[nodiscard]] std::optional<ChordPitches> chordPitches() const;
    // What the chord the panel names sounds as; nothing while the panel names none.
    [[nodiscard]] std::optional<ChordPitches> transposedPitches() const;

  private:
    void showChangedChord();
    void showChord();
    void writeChordCaptions();
    void showMarks();
    void writeTransposedCaptions();
    void writeCaptionsAgain();
    [[nodiscard]] TransposeInputs transposeInputs() const;
    KeyList& keyList(KeySide side);
    [[nodiscard]] bool bothKeysShown() const;

    // The chord shown before the keys held began to choose chords.
    struct BeforeKeys {
        ChordChoice chord;
        bool shown = false;
    };
    void showNoChord();

    ChordChoice chord_;
    ChordDisplay display_;
    std::optional<BeforeKeys> beforeKeys_; // none while the keys held have chosen nothing
    std::int16_t transposedRoot_ = 0;      // the root index of the chord the panel last named
    bool chordShown_ = false;
};

} // namespace tonalith
