#pragma once

// How answers are judged: right or not, and what an answer stood for.

#include "notation/Texts.h"
#include "practice/Question.h"

#include <optional>
#include <string>
#include <string_view>

namespace tonalith::practice {

// How a question was answered.
struct Judgement {
    bool right = false;
    // The chord the answer named or built; none for built keys that make no chord of the
    // kinds.
    std::optional<Chord> answered;
    // The keys the answer stands for: the chord named, or the keys built.
    PitchClassSet answeredKeys;
    // Whether this was the question's first asking, not a miss come back.
    bool firstTry = true;
    // A right answer that named the chord asked by another name of the same notes, over the
    // same bass ("Am7/C" for C6).
    std::optional<Chord> sameNotesAs{};
};

// A kind, or a root and a kind, is right for the chord asked and for any chord that sounds
// as it does.
[[nodiscard]] Judgement judgeKind(const Question& question, ChordKind answer);
[[nodiscard]] Judgement judgeRootAndKind(const Question& question, PitchClass root, ChordKind kind);
// Keys built are right when they are the chord's pitch classes, in any octaves, with the
// chord's bass as the lowest key: the root for a chord asked in root position.
[[nodiscard]] Judgement judgeKeys(const Question& question, PitchClassSet keys, PitchClass bass);
[[nodiscard]] Judgement judgeInversion(const Question& question, Inversion answer);

// What an answer of no keys reads as.
inline constexpr std::string_view kNoKeys = TONALITH_TEXT("Practice", "no keys");

// What an answer stood for, spelled as in music theory: the chord it named or built
// ("Ebm7"), else the keys built ("C D E"); empty for no keys.
[[nodiscard]] std::string answerText(const Judgement& judgement,
                                     NoteNaming naming = NoteNaming::English);

} // namespace tonalith::practice
