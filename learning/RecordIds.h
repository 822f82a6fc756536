#pragma once

// The words the practice record stores for what was practised: short, stable, English ids
// that never change with the language shown, so that a record written today still reads the
// same after the program's texts change. Each maps back to the value it stands for.

#include "notation/ChordKinds.h"
#include "practice/KeyQuestion.h"
#include "practice/Question.h"

#include <optional>
#include <string>
#include <string_view>

namespace tonalith::learning {

[[nodiscard]] std::string_view exerciseId(practice::Exercise exercise);
[[nodiscard]] std::string_view exerciseId(practice::KeyExercise exercise);
[[nodiscard]] std::optional<practice::Exercise> chordExerciseOfId(std::string_view kept);
[[nodiscard]] std::optional<practice::KeyExercise> keyExerciseOfId(std::string_view kept);

[[nodiscard]] std::string_view levelId(practice::Level level);
[[nodiscard]] std::string_view levelId(practice::KeyLevel level);
[[nodiscard]] std::optional<practice::Level> chordLevelOfId(std::string_view kept);
[[nodiscard]] std::optional<practice::KeyLevel> keyLevelOfId(std::string_view kept);

[[nodiscard]] std::string_view kindId(ChordKind kind);
[[nodiscard]] std::optional<ChordKind> kindOfId(std::string_view kept);

[[nodiscard]] std::string_view inversionId(Inversion inversion);
[[nodiscard]] std::optional<Inversion> inversionOfId(std::string_view kept);

// A root as its pitch class, "0" for C to "11" for B: the record keeps what was played, and
// the learner's own naming spells it where it is shown.
[[nodiscard]] std::string rootId(PitchClass root);
[[nodiscard]] std::optional<PitchClass> rootOfId(std::string_view kept);

} // namespace tonalith::learning
