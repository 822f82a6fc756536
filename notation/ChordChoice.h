#pragma once

// The chord a pupil builds with the main window's buttons, and everything the program shows
// or plays of it, derived from the note model (ChordKinds.h).

#include "notation/ChordKinds.h"
#include "notation/ChordSpelling.h"
#include "notation/NotationMarks.h"
#include "notation/NoteNamer.h"
#include "notation/Voicing.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tonalith {

// The seventh the chord adds when sevenths are enabled: a minor seventh ("7th") or a major
// seventh ("Major 7th"); none before either was chosen.
enum class SeventhOption : std::uint8_t { None, MinorSeventh, MajorSeventh };

// What the buttons say.
struct ChordChoice {
    // None until a root is chosen: the chord is then built on A's place, and its root is
    // neither named nor written nor heard.
    std::optional<PitchClass> root;
    bool minor = false;
    bool seventhsEnabled = false;
    // The selected seventh button; it stays selected while sevenths are off.
    SeventhOption seventh = SeventhOption::None;
    // A kind chosen by name that the buttons cannot describe (a diminished triad, a sixth
    // chord): while there is one, it is the chord's kind and both boxes are clear.
    std::optional<ChordKind> kindBeyondButtons;
    Inversion inversion = Inversion::Root;

    friend bool operator==(const ChordChoice&, const ChordChoice&) = default;
};

// The kind the check boxes and the seventh buttons describe. Sevenths enabled with neither
// button selected cannot be chosen: enabling them selects "7th".
[[nodiscard]] ChordKind kindOf(bool minor, std::optional<SeventhOption> seventh);
[[nodiscard]] ChordKind kindOf(const ChordChoice& choice);

// The buttons that describe a kind: whether it is minor and which seventh it adds. Only the
// first six kinds have buttons.
struct KindButtons {
    bool minor;
    std::optional<SeventhOption> seventh;
};
[[nodiscard]] std::optional<KindButtons> buttonsOf(ChordKind kind);

// The choice with this kind: by its buttons where it has them, else by name. An inversion the
// new kind lacks goes back to root position.
[[nodiscard]] ChordChoice withKind(ChordChoice choice, ChordKind kind);

// Root position where the choice's kind lacks its inversion.
[[nodiscard]] ChordChoice withInversionKept(ChordChoice choice);

// The chord the buttons build, on A's place before a root is chosen.
[[nodiscard]] Chord chordOf(const ChordChoice& choice);

// The chord's notes spelled; the root is empty before it is chosen.
[[nodiscard]] SpelledTones spelledTonesOf(const ChordChoice& choice, Spelling spelling);

// The marks that show the chord's notes in the fixed spelling: on the keyboard and as the
// staff's fixed heads and signs.
[[nodiscard]] NotationMarks marksOf(const ChordChoice& choice);

// The chord written as a theory book writes it, with the same rule for an unchosen root.
[[nodiscard]] SpelledChord spelledChordOf(const ChordChoice& choice);

// What the chord sounds as; nothing before a root is chosen.
[[nodiscard]] std::optional<ChordPitches> pitchesOf(const ChordChoice& choice);

} // namespace tonalith
