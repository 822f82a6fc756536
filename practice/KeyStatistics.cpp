/*
 * Judges answers to questions in a key and keeps the counts a learner's tables are filled from.
 * The judge functions compare an answer with its question and return a KeyJudgement;
 * KeyStatistics::record then passes both to three KeyFigures: those of the exercise, of the
 * exercise at its level, and of everything together. Each KeyFigures keeps its own totals, streaks
 * and maps, and its queries read the maps in the order NumeralOrder gives.
 */
#include "practice/KeyStatistics.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace tonalith::practice {

KeyJudgement judgeNumerals(const KeyQuestion& question, const std::vector<RomanNumeral>& named) {
    KeyJudgement judgement;
    judgement.numerals = named;
    // Lists of different lengths are unequal, so naming three of four chords is wrong even when
    // those three are right.
    judgement.right = std::ranges::equal(question.chords, named, {}, &ChordInKey::numeral);
    return judgement;
}

KeyJudgement judgeCadence(const KeyQuestion& question, ProgressionKind named) {
    KeyJudgement judgement;
    judgement.cadence = named;
    judgement.right = question.cadence == named;
    return judgement;
}

bool NumeralOrder::operator()(const RomanNumeral& left, const RomanNumeral& right) const {
    return std::tuple(left.degree, indexOf(left.kind), indexOf(left.inversion)) <
           std::tuple(right.degree, indexOf(right.kind), indexOf(right.inversion));
}

bool KeyFigures::PairOrder::operator()(const NumeralPair& left, const NumeralPair& right) const {
    const NumeralOrder less;
    // NumeralOrder only tells less from not less, so the first numerals are tested both ways; when
    // neither comes before the other, the named ones decide.
    if (less(left.first, right.first) || less(right.first, left.first)) {
        return less(left.first, right.first);
    }
    return less(left.second, right.second);
}

void KeyFigures::record(const KeyQuestion& question, const KeyJudgement& judgement) {
    if (!judgement.firstTry) {
        return;
    }
    ++total_.asked;
    total_.right += judgement.right ? 1 : 0;
    streak_ = judgement.right ? streak_ + 1 : 0;
    bestStreak_ = std::max(bestStreak_, streak_);
    // A cadence answer counts under its cadence and returns, so its two chords leave the counts by
    // numeral alone.
    if (question.cadence && judgement.cadence) {
        Tally& tally = byCadence_.at(cadenceIndex(*question.cadence));
        ++tally.asked;
        tally.right += judgement.right ? 1 : 0;
        ++cadencesNamed_.at(cadenceIndex(*question.cadence)).at(cadenceIndex(*judgement.cadence));
        return;
    }
    // Only places with both a chord and a name are counted: with four chords and three names,
    // three numerals are tallied while total_ counts one wrong question.
    const std::size_t named = std::min(question.chords.size(), judgement.numerals.size());
    for (std::size_t place = 0; place < named; ++place) {
        const RomanNumeral& asked = question.chords.at(place).numeral;
        const RomanNumeral& answer = judgement.numerals.at(place);
        Tally& tally = byNumeral_[asked];
        ++tally.asked;
        tally.right += asked == answer ? 1 : 0;
        ++numeralsNamed_[{asked, answer}];
    }
}

Tally KeyFigures::ofNumeral(const RomanNumeral& numeral) const {
    const auto found = byNumeral_.find(numeral);
    return found != byNumeral_.end() ? found->second : Tally{};
}

int KeyFigures::confusions(const RomanNumeral& asked, const RomanNumeral& named) const {
    const auto found = numeralsNamed_.find({asked, named});
    return found != numeralsNamed_.end() ? found->second : 0;
}

std::vector<NumeralMistake> KeyFigures::frequentMistakes(std::size_t most) const {
    std::vector<NumeralMistake> found;
    for (const auto& [pair, times] : numeralsNamed_) {
        if (pair.first != pair.second) {
            found.push_back({.asked = pair.first, .named = pair.second, .times = times});
        }
    }
    // The map hands out pairs by the numeral asked, then the one named, and the stable sort keeps
    // that order among equal counts.
    std::ranges::stable_sort(found, std::ranges::greater{}, &NumeralMistake::times);
    // The smaller size is taken because resize would otherwise pad a short list with empty
    // mistakes.
    found.resize(std::min(found.size(), most));
    return found;
}

std::vector<RomanNumeral> KeyFigures::numeralsAsked() const {
    std::vector<RomanNumeral> asked;
    for (const auto& [numeral, tally] : byNumeral_) {
        asked.push_back(numeral);
    }
    return asked;
}

std::vector<RomanNumeral> KeyFigures::numeralsAskedOrNamed() const {
    std::set<RomanNumeral, NumeralOrder> seen;
    for (const auto& [pair, times] : numeralsNamed_) {
        seen.insert(pair.first);
        seen.insert(pair.second);
    }
    return {seen.begin(), seen.end()};
}

void KeyStatistics::record(KeyExercise exercise, KeyLevel level, const KeyQuestion& question,
                           const KeyJudgement& judgement) {
    const auto exerciseIndex = static_cast<std::size_t>(exercise);
    // Each of the three keeps its own streak: a miss in one exercise ends the streak of all_ but
    // not that of another exercise.
    for (KeyFigures* figures : {&byExercise_.at(exerciseIndex),
                                &byLevel_.at(exerciseIndex).at(levelIndex(level)), &all_}) {
        figures->record(question, judgement);
    }
}

} // namespace tonalith::practice
