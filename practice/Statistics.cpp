#include "practice/Statistics.h"

#include <algorithm>

namespace tonalith::practice {

namespace {

// A name is right for the chord asked and for any chord that sounds as it does. Without a
// root, only the kind is asked: it is taken on whichever root makes it right. A chord
// named wrongly is taken over the bass asked where it has that note, else in root position.
Judgement judgeName(const Question& question, std::optional<PitchClass> root, ChordKind kind) {
    if (kind == question.kind && root.value_or(question.root) == question.root) {
        return {.right = true, .answered = question, .answeredKeys = pitchClassesOf(question)};
    }
    const ChordsAlike others = chordsSoundingAs(question);
    for (const Chord& alike : others.found()) {
        if (alike.kind == kind && root.value_or(alike.root) == alike.root) {
            return {.right = true,
                    .answered = alike,
                    .answeredKeys = pitchClassesOf(alike),
                    .sameNotesAs = alike};
        }
    }
    const Chord named{root.value_or(question.root), kind};
    const Chord answered = withBass(named, bassOf(question)).value_or(named);
    return {.right = false, .answered = answered, .answeredKeys = pitchClassesOf(answered)};
}

} // namespace

Judgement judgeKind(const Question& question, ChordKind answer) {
    return judgeName(question, std::nullopt, answer);
}

Judgement judgeRootAndKind(const Question& question, PitchClass root, ChordKind kind) {
    return judgeName(question, root, kind);
}

Judgement judgeKeys(const Question& question, PitchClassSet keys) {
    const bool right = keys == pitchClassesOf(question);
    return {.right = right,
            .answered = right ? std::optional{question} : chordWithPitchClasses(keys),
            .answeredKeys = keys};
}

Judgement judgeInversion(const Question& question, Inversion answer) {
    const Chord answered{question.root, question.kind, answer};
    return {.right = answer == question.inversion,
            .answered = answered,
            .answeredKeys = pitchClassesOf(answered)};
}

std::string answerText(const Judgement& judgement, NoteNaming naming) {
    if (judgement.answered) {
        return chordName(*judgement.answered, true, naming);
    }
    std::string keys;
    judgement.answeredKeys.forEach([&keys, naming](PitchClass key) {
        keys.append(keys.empty() ? "" : " ").append(cycleName(key, naming));
    });
    return keys;
}

Confusion confusionOf(const Question& question, const Judgement& judgement) {
    if (judgement.right) {
        return {.taken = TakenFor::Kind, .kind = question.kind};
    }
    if (!judgement.answered) {
        return {.taken = TakenFor::NoChord};
    }
    if (judgement.answered->root != question.root) {
        return {.taken = TakenFor::WrongRoot};
    }
    return {.taken = TakenFor::Kind, .kind = judgement.answered->kind};
}

std::optional<int> percentRight(const Tally& tally) {
    if (tally.asked == 0) {
        return std::nullopt;
    }
    // Half up in whole numbers: (100 right / asked) + 1/2, all over twice the questions.
    constexpr int kHundred = 100;
    return (tally.right * 2 * kHundred + tally.asked) / (2 * tally.asked);
}

std::size_t Figures::columnOf(const Confusion& confusion) {
    switch (confusion.taken) {
    case TakenFor::Kind:
        return indexOf(confusion.kind);
    case TakenFor::WrongRoot:
        return kWrongRootColumn;
    case TakenFor::NoChord:
        break;
    }
    return kNoChordColumn;
}

void Figures::record(const Question& question, const Judgement& judgement, bool inversionNamed) {
    if (!judgement.firstTry) {
        return;
    }
    for (Tally* tally : {&total_, &byKind_.at(indexOf(question.kind)),
                         &byInversion_.at(indexOf(question.inversion))}) {
        ++tally->asked;
        tally->right += judgement.right ? 1 : 0;
    }
    if (inversionNamed && judgement.answered) {
        ++inversionsNamed_.at(indexOf(question.inversion))
              .at(indexOf(judgement.answered->inversion));
    }
    const Confusion confusion = confusionOf(question, judgement);
    rootMistakes_ += confusion.taken == TakenFor::WrongRoot ? 1 : 0;
    ++confusions_.at(indexOf(question.kind)).at(columnOf(confusion));
    streak_ = judgement.right ? streak_ + 1 : 0;
    bestStreak_ = std::max(bestStreak_, streak_);
}

void Statistics::record(Exercise exercise, const Question& question, const Judgement& judgement) {
    const bool inversionNamed = exercise == Exercise::NameTheInversion;
    byExercise_.at(static_cast<std::size_t>(exercise)).record(question, judgement, inversionNamed);
    all_.record(question, judgement, inversionNamed);
}

} // namespace tonalith::practice
