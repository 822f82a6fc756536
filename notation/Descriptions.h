#pragma once

// What the keyboard and the staff show, in words a screen reader can say.

#include "notation/ChordSpelling.h"
#include "notation/NotationMarks.h"
#include "notation/NoteNamer.h"
#include "notation/Texts.h"

#include <array>
#include <string>
#include <string_view>

namespace tonalith {

// The words the descriptions are made of, in the learner's language and note names;
// English unless told otherwise. The English words are the only definition: a window
// translates each in the "SpokenWords" context. German names are spoken as they are written ("Cis",
// "Es"); the other traditions say the note, then its accidental ("Do sharp").
struct SpokenWords {
    NoteNaming naming = NoteNaming::English;
    // From a double flat up to a double sharp.
    std::array<std::string_view, 2 * kMaxAlteration + 1> alterations = {
        TONALITH_TEXT("SpokenWords", " double flat"), TONALITH_TEXT("SpokenWords", " flat"), "",
        TONALITH_TEXT("SpokenWords", " sharp"), TONALITH_TEXT("SpokenWords", " double sharp")};
    std::string_view marked = TONALITH_TEXT("SpokenWords", " marked");
    std::string_view noKeysMarked = TONALITH_TEXT("SpokenWords", "no keys marked");
    std::string_view noNotes = TONALITH_TEXT("SpokenWords", "no notes");
};

// A written note as a screen reader says it: "C", "C sharp", "E flat", "Es".
std::string spokenNote(SpelledNote note, const SpokenWords& words = {});

// One key as a screen reader says it, named from the fixed cycle: "C", "C sharp", "E flat".
std::string spokenKey(PitchClass key, const SpokenWords& words = {});

// The marked keys from C up to B, e.g. "C, E flat, G marked", or "no keys marked".
std::string describeKeyboard(const NotationMarks& marks, const SpokenWords& words = {});

// The written heads from D below the staff up to C, each with its sign, e.g.
// "D sharp, G, B flat", or "no notes". The staff writes E flat as D sharp.
std::string describeStaff(const NotationMarks& marks, const SpokenWords& words = {});

// A chord written in thirds, from the root up, as spelled: "D flat, F, A flat, C flat",
// "F double sharp"; "no notes" when it has none.
std::string describeSpelledChord(const SpelledChord& chord, const SpokenWords& words = {});

} // namespace tonalith
