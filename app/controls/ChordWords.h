#pragma once

// The words both windows, and their tests, use for the kinds, the inversions and the
// root buttons: what they read and the object names that find them.

#include "notation/ChordKinds.h"
#include "notation/PitchClass.h"

#include <QString>

namespace tonalith {

// A kind's and an inversion's full names in the learner's language ("Minor 7th", "First
// Inversion").
[[nodiscard]] QString kindText(ChordKind kind);
[[nodiscard]] QString inversionText(Inversion inversion);

// The object names of a kind's and an inversion's buttons and menu items: "Kind1" to
// "Kind14" in the order of the kinds, "RootPosition" to "ThirdInversion".
[[nodiscard]] QString kindObjectName(ChordKind kind);
[[nodiscard]] QString inversionObjectName(Inversion inversion);

// A root button's object name, the same in every window: the keys it stands for, "C",
// "CDb", "DEb", ... "GAb", "A", "ABb", "B".
[[nodiscard]] QString rootButtonObjectName(PitchClass root);

// What a screen reader hears of every root button beside its name.
[[nodiscard]] QString rootButtonDescription();

} // namespace tonalith
