#include "practice/Statistics.h"

#include <algorithm>

namespace tonalith::practice {

Judgement judgeKind(const Question& question, ChordKind answer) {
    return judgeRootAndKind(question, question.root, answer);
}

Judgement judgeRootAndKind(const Question& question, PitchClass root, ChordKind kind) {
    const Question answered{root, kind};
    return {
        .right = answered == question, .takenFor = kind, .answeredKeys = pitchClassesOf(answered)};
}

Judgement judgeKeys(const Question& question, PitchClassSet keys) {
    const std::optional<Question> built = chordWithPitchClasses(keys);
    return {.right = keys == pitchClassesOf(question),
            .takenFor = built ? std::optional{built->kind} : std::nullopt,
            .answeredKeys = keys};
}

std::string answerText(const Judgement& judgement, bool theorySpelling, NoteNaming naming) {
    if (const std::optional<Question> chord = chordWithPitchClasses(judgement.answeredKeys)) {
        return chordName(*chord, theorySpelling, naming);
    }
    std::string keys;
    judgement.answeredKeys.forEach([&keys, naming](PitchClass key) {
        keys.append(keys.empty() ? "" : " ").append(cycleName(key, naming));
    });
    return keys;
}

std::optional<int> percentRight(const KindTally& tally) {
    if (tally.asked == 0) {
        return std::nullopt;
    }
    return tally.rightAtFirstTry * 100 / tally.asked;
}

void Statistics::record(const Question& question, const Judgement& judgement) {
    KindTally& kind = byKind_.at(indexOf(question.kind));
    if (judgement.firstTry) {
        for (KindTally* tally : {&total_, &kind}) {
            ++tally->asked;
            tally->rightAtFirstTry += judgement.right ? 1 : 0;
        }
    }
    streak_ = judgement.right ? streak_ + 1 : 0;
    bestStreak_ = std::max(bestStreak_, streak_);
    const std::size_t column = judgement.takenFor ? indexOf(*judgement.takenFor) : kNoChord;
    ++confusions_.at(indexOf(question.kind)).at(column);
}

int Statistics::confusions(ChordKind asked, std::optional<ChordKind> takenFor) const {
    return confusions_.at(indexOf(asked)).at(takenFor ? indexOf(*takenFor) : kNoChord);
}

} // namespace tonalith::practice
