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
    // The keys built, each in its octave, where keys answered.
    KeySet keysBuilt{};
    // Whether this was the question's first asking, not a miss come back.
    bool firstTry = true;
    // A right answer that named the chord asked by another name of the same notes, over the
    // same bass ("Am7/C" for C6).
    std::optional<Chord> sameNotesAs{};
};

// A kind names a chord heard: it is right for the chord asked and for any chord that sounds
// as it does over the same bass. A root and a kind name a chord written: on the staff the
// letters decide, so another name of the same keys is right only where its letters are
// those written (C6 for Am7, both A C E G; never Bdim7 for Fdim7, F Ab Cb Ebb).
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
