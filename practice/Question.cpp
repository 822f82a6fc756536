/*
 * Works out which chords a level, a range of roots and a choice of positions allow to be asked,
 * and turns a single question into words, keys and marks. One table gives each level its name and
 * kinds, and questionPool crosses those kinds with the roots and the inversions. The functions
 * that write a chord's name or notes first spell its tones in the chosen spelling and only then
 * name them. Nothing here changes shared state, so the functions can be called in any order.
 */
#include "practice/Question.h"

#include "notation/Texts.h"

#include <algorithm>
#include <span>

namespace tonalith::practice {

namespace {

Spelling spellingOf(bool theorySpelling) {
    return theorySpelling ? Spelling::Theory : Spelling::FixedCycle;
}

// The kinds are a view, not a copy: the arrays they point into must last as long as the table, as
// the constants below do.
struct LevelRow {
    Level level;
    std::string_view name;
    std::span<const ChordKind> kinds;
};

using enum ChordKind;
constexpr std::array kMajorAndMinor = {Major, Minor};
constexpr std::array kSevenths = {Major, Minor, Seventh, MajorSeventh};
constexpr std::array kDiminishedAndAugmented = {Major, Minor, Diminished, Augmented};
constexpr std::array kSuspended = {Major, SuspendedSecond, SuspendedFourth};
constexpr std::array kAllTriads = {Major,     Minor,           Diminished,
                                   Augmented, SuspendedSecond, SuspendedFourth};
constexpr std::array kAllSevenths = {Seventh,           MajorSeventh,          MinorSeventh,
                                     MinorMajorSeventh, HalfDiminishedSeventh, DiminishedSeventh};
constexpr std::array kSixths = {Major, Minor, Sixth, MinorSixth};
// Taken by position, so reordering the start of kAllKinds changes which kinds this level asks.
constexpr std::span<const ChordKind> kFirstSix = std::span(kAllKinds).first(6);

// clang-format off
constexpr auto kLevels = std::to_array<LevelRow>({
    {Level::MajorAndMinor, TONALITH_TEXT("Practice", "Major and Minor"), kMajorAndMinor},
    {Level::Sevenths, TONALITH_TEXT("Practice", "Sevenths"), kSevenths},
    {Level::AllSixKinds, TONALITH_TEXT("Practice", "All Six Kinds"), kFirstSix},
    {Level::DiminishedAndAugmented, TONALITH_TEXT("Practice", "Diminished and Augmented"),
     kDiminishedAndAugmented},
    {Level::Suspended, TONALITH_TEXT("Practice", "Suspended"), kSuspended},
    {Level::AllTriads, TONALITH_TEXT("Practice", "All Triads"), kAllTriads},
    {Level::AllSevenths, TONALITH_TEXT("Practice", "All Sevenths"), kAllSevenths},
    {Level::Sixths, TONALITH_TEXT("Practice", "Sixths"), kSixths},
    {Level::EveryKind, TONALITH_TEXT("Practice", "Every Kind"), kAllKinds},
});
// clang-format on

const LevelRow& levelRow(Level level) {
    // The result of the search is dereferenced unchecked, so each Level must have a row in
    // kLevels.
    return *std::ranges::find(kLevels, level, &LevelRow::level);
}

} // namespace

std::string_view levelName(Level level) {
    return levelRow(level).name;
}

// The kinds come in the order of the level's row; byFamily is what groups them.
std::vector<ChordKind> kindsOf(Level level) {
    const std::span<const ChordKind> kinds = levelRow(level).kinds;
    return {kinds.begin(), kinds.end()};
}

KindFamily familyOf(ChordKind kind) {
    switch (kind) {
    case Major:
    case Minor:
    case Diminished:
    case Augmented:
    case SuspendedSecond:
    case SuspendedFourth:
        return KindFamily::Triads;
    case Sixth:
    case MinorSixth:
        return KindFamily::Sixths;
    // A kind added without a case of its own lands among the sevenths.
    default:
        return KindFamily::Sevenths;
    }
}

std::vector<ChordKind> byFamily(const std::vector<ChordKind>& kinds) {
    std::vector<ChordKind> grouped = kinds;
    // Families follow the order of KindFamily's values. The sort must be stable to keep the given
    // order within a family: Major stays ahead of Minor if it came first.
    std::ranges::stable_sort(grouped, {}, familyOf);
    return grouped;
}

std::string_view positionsName(Positions positions) {
    return positions == Positions::RootPosition ? TONALITH_TEXT("Practice", "Root Position")
                                                : TONALITH_TEXT("Practice", "With Inversions");
}

std::string_view rootRangeName(RootRange range) {
    return range == RootRange::Natural ? TONALITH_TEXT("Practice", "Natural Roots")
                                       : TONALITH_TEXT("Practice", "All Twelve Roots");
}

std::vector<PitchClass> rootsOf(RootRange range) {
    std::vector<PitchClass> roots;
    for (int aboveC = 0; aboveC < kSemitonesPerOctave; ++aboveC) {
        const PitchClass root(aboveC);
        // Natural roots are judged by the fixed-cycle spelling, whatever spelling names are later
        // shown in: the root 1 semitone above C needs an accidental and is left out.
        if (range == RootRange::AllTwelve || fixedCycleSpelling(root).alteration == 0) {
            roots.push_back(root);
        }
    }
    return roots;
}

// Ordered by root, then kind, then inversion. Seven roots and two kinds in root position make 14
// candidates, before those with another preferred name are dropped.
std::vector<Question> questionPool(Level level, RootRange range, Positions positions) {
    std::vector<Question> pool;
    for (PitchClass root : rootsOf(range)) {
        for (ChordKind kind : kindsOf(level)) {
            for (Inversion inversion : kAllInversions) {
                const Question question{root, kind, inversion};
                const bool asked = positions == Positions::WithInversions
                                       ? hasInversion(kind, inversion)
                                       : inversion == Inversion::Root;
                // The same notes can have two names, as C E G A can be a sixth chord on C or an
                // inverted minor seventh on A. A question stays only if preferredName gives it
                // back unchanged.
                if (asked && preferredName(question) == question) {
                    pool.push_back(question);
                }
            }
        }
    }
    return pool;
}

ChordChoice choiceOf(const Question& question) {
    ChordChoice choice;
    choice.root = question.root;
    choice = withKind(choice, question.kind);
    // Set after withKind, so that the question's inversion stands whatever that call leaves there.
    choice.inversion = question.inversion;
    return choice;
}

std::string chordName(const Question& question, bool theorySpelling, NoteNaming naming) {
    const SpelledTones tones = spelledTones(question, spellingOf(theorySpelling));
    // An empty bass stands for root position. Otherwise the inversion's index picks the tone in
    // the bass, and a kind without that tone makes at() or value() throw.
    const std::string_view bass =
        question.inversion == Inversion::Root
            ? std::string_view{}
            : noteName(tones.at(indexOf(question.inversion)).value(), naming);
    return chordSymbol(noteName(tones.front().value(), naming), question.kind, bass);
}

std::string chordNotes(const Question& question, bool theorySpelling, NoteNaming naming) {
    std::string notes;
    for (const std::optional<SpelledNote>& note :
         fromBass(spelledTones(question, spellingOf(theorySpelling)), question)) {
        // Places without a tone are skipped, and a space is added only once something is written,
        // so neither leaves a stray gap.
        if (note) {
            notes.append(notes.empty() ? "" : " ").append(noteName(*note, naming));
        }
    }
    return notes;
}

KeySet keysFromBass(const Chord& chord) {
    const PitchClass bass = bassOf(chord);
    // Counts up from kLowestBuildKey, which must be a C for the keys to match their pitch classes.
    const int bassKey = kLowestBuildKey + bass.semitonesAboveC();
    KeySet keys;
    // Each tone goes to its nearest key at or above the bass. C major in first inversion has E in
    // the bass, at 4; G is 3 above it and C is 8 above, giving kLowestBuildKey plus 4, 7 and 12.
    pitchClassesOf(chord).forEach(
        [&](PitchClass tone) { keys.add(bassKey + semitonesUp(bass, tone)); });
    return keys;
}

// Takes pitch classes, so the octave a key was played in has no effect on the marks; an empty set
// gives marks with no note shown.
NotationMarks marksOfKeys(PitchClassSet keys) {
    NotationMarks marks;
    keys.forEach([&marks](PitchClass key) { marks.showNote(key); });
    return marks;
}

} // namespace tonalith::practice
