/*
 * Turns the practice record into a day's review, and that review into questions. todaysReviewOf
 * packs the stored cards, the recent mistakes and the level's chords into chord numbers and passes
 * them to the review; reviewPlan unpacks the numbers that come back and gives each chord a root to
 * be asked on. Both directions share one bit layout, so chordIdOf and chordOfId must change
 * together. A card or mistake that cannot be read as a chord is left out without an error.
 */
#include "learning/ReviewPlan.h"

#include "learning/AnswerRows.h"
#include "learning/RecordIds.h"

#include <algorithm>
#include <limits>
#include <random>

namespace tonalith::learning {
namespace {

using practice::Exercise;

// A chord's number: 2 bits for the exercise, 2 for the inversion, 4 for the root (12: none),
// the kind above them.
constexpr unsigned kInversionShift = 2;
constexpr unsigned kRootShift = 4;
constexpr unsigned kKindShift = 8;
constexpr review::ChordId kTwoBits = 3;
constexpr review::ChordId kFourBits = 15;
constexpr review::ChordId kNoRoot = 12;

// Gives the card an answer's text stands for, always in root position. An empty exercise matches
// neither branch and so gives nothing.
std::optional<ReviewedChord> chordAnswered(std::optional<Exercise> asked, std::string_view answer) {
    if (asked == Exercise::HearAndName) {
        if (const auto kind = kindOfId(answer)) {
            return ReviewedChord{.exercise = *asked, .kind = *kind, .root = std::nullopt};
        }
    } else if (asked == Exercise::ReadAndName) {
        // The text is a root's id, a colon and a kind's id. Without a colon the first substr takes
        // the whole text as the root and the kind stays empty, so nothing is returned.
        const auto colon = answer.find(':');
        const auto root = rootOfId(answer.substr(0, colon));
        const auto kind =
            colon == std::string_view::npos ? std::nullopt : kindOfId(answer.substr(colon + 1));
        if (root && kind) {
            return ReviewedChord{
                .exercise = *asked, .kind = *kind, .inversion = Inversion::Root, .root = root};
        }
    }
    // An inversion named says nothing of the chord's kind, and keys built may make none.
    return std::nullopt;
}

std::vector<review::ConfusionCount> confusionsOf(record::Record& record, record::LearnerId learner,
                                                 review::Day today) {
    // The period has no upper end, so mistakes made today count as well.
    const record::Period recent{.from = cardMillisOf(today - std::chrono::days{kWeakSpotDays}),
                                .until = std::numeric_limits<record::Millis>::max()};
    std::vector<review::ConfusionCount> counts;
    for (const record::Confusion& confusion : record.confusions(learner, recent)) {
        const std::optional<Exercise> exercise = chordExerciseOfId(confusion.exercise);
        // Both sides are read under the same exercise, and the pair is dropped unless both give a
        // chord: a count here links two cards that can each be asked.
        const auto asked = chordAnswered(exercise, confusion.expected);
        const auto answered = chordAnswered(exercise, confusion.given);
        if (asked && answered) {
            counts.push_back({chordIdOf(*asked), chordIdOf(*answered), confusion.count});
        }
    }
    return counts;
}

// Chords first brought in today leave fewer new ones for the rest of the day.
std::size_t introducedOn(const std::vector<review::ChordCard>& cards, review::Day today) {
    return static_cast<std::size_t>(std::ranges::count_if(cards, [today](const auto& card) {
        return card.card.reps == 1 && card.card.lastReview == today;
    }));
}

// Draws from the generator only for a chord without a root, so the roots a seed gives depend on
// the order in which chords are asked. The roots must not be empty: size() - 1 would wrap round to
// a huge number.
practice::ReviewQuestion questionOf(review::ChordId chordId, const std::vector<PitchClass>& roots,
                                    std::mt19937& random) {
    const ReviewedChord chord = chordOfId(chordId);
    std::uniform_int_distribution<std::size_t> anyRoot(0, roots.size() - 1);
    const PitchClass root = chord.root ? *chord.root : roots.at(anyRoot(random));
    return {.exercise = chord.exercise, .question = Chord{root, chord.kind, chord.inversion}};
}

} // namespace

// Exercise 1, inversion 1, a root 6 semitones above C and kind 2 give 1 + (1 << 2) + (6 << 4) + (2
// << 8) = 613.
review::ChordId chordIdOf(const ReviewedChord& chord) {
    const auto root =
        chord.root ? static_cast<review::ChordId>(chord.root->semitonesAboveC()) : kNoRoot;
    return static_cast<review::ChordId>(chord.exercise) |
           static_cast<review::ChordId>(indexOf(chord.inversion)) << kInversionShift |
           root << kRootShift | static_cast<review::ChordId>(indexOf(chord.kind)) << kKindShift;
}

// Undoes chordIdOf by shifting each field down and masking it: 613 >> 4 is 38, and 38 & 15 gives
// root 6 again. The kind has no mask, being the topmost field; a number past the last kind is read
// as the last one, where at() would otherwise throw.
ReviewedChord chordOfId(review::ChordId chordId) {
    const review::ChordId root = (chordId >> kRootShift) & kFourBits;
    return {.exercise = practice::kAllExercises.at(chordId & kTwoBits),
            .kind = kAllKinds.at(std::min<std::size_t>(chordId >> kKindShift, kKindCount - 1)),
            .inversion = kAllInversions.at((chordId >> kInversionShift) & kTwoBits),
            .root =
                root == kNoRoot ? std::nullopt : std::optional{PitchClass(static_cast<int>(root))}};
}

std::optional<review::ChordId> chordIdOf(const record::CardKey& key) {
    const auto exercise = chordExerciseOfId(key.exercise);
    const auto kind = kindOfId(key.kind);
    const auto inversion = inversionOfId(key.inversion);
    if (!exercise || !kind || !inversion) {
        return std::nullopt;
    }
    const auto root = rootOfId(key.root);
    // A root must be there exactly when the exercise asks for one. Otherwise two different numbers
    // could stand for one card.
    if (cardHasRoot(*exercise) != root.has_value()) {
        return std::nullopt;
    }
    return chordIdOf({*exercise, *kind, *inversion, root});
}

std::vector<review::ChordId> levelChords(practice::Level level, practice::RootRange roots,
                                         practice::Positions positions) {
    const std::vector<PitchClass> rootsAsked = practice::rootsOf(roots);
    // The pool with inversions is the one walked, since naming the inversion needs them whatever
    // positions were chosen. The other exercises take a question only if it is also in the chosen
    // pool.
    const auto every = practice::questionPool(level, roots, practice::Positions::WithInversions);
    const auto chosen = practice::questionPool(level, roots, positions);
    const auto asks = [&](Exercise exercise, const practice::Question& question) {
        const bool inverting = exercise == Exercise::NameTheInversion;
        return inverting || std::ranges::find(chosen, question) != chosen.end();
    };
    std::vector<review::ChordId> chords;
    for (const PitchClass root : rootsAsked) {
        for (const practice::Question& question : every) {
            for (const Exercise exercise : practice::kAllExercises) {
                // A card without a root would come up again on every root with the same number, so
                // it is made on the first root only. With C, D and E asked, such a card is added
                // on C and passed over on D and E.
                const bool rootAsked = cardHasRoot(exercise) || root == rootsAsked.front();
                if (question.root == root && rootAsked && asks(exercise, question)) {
                    chords.push_back(
                        chordIdOf({exercise, question.kind, question.inversion,
                                   cardHasRoot(exercise) ? std::optional{root} : std::nullopt}));
                }
            }
        }
    }
    return chords;
}

review::TodaysReview todaysReviewOf(record::Record& record, record::LearnerId learner,
                                    const ReviewChoices& choices, review::Day today) {
    std::vector<review::ChordCard> cards;
    for (const record::Card& card : record.cards(learner)) {
        if (const auto chordId = chordIdOf(card.key)) {
            cards.push_back({*chordId, memoryOf(card)});
        }
    }
    const std::vector<review::ConfusionCount> confusions = confusionsOf(record, learner, today);
    const std::vector<review::ChordId> level =
        levelChords(choices.level, choices.roots, choices.positions);
    review::ReviewLimits limits;
    // The count is unsigned, so no more is taken off than is there: with a limit of 5 and 7 chords
    // brought in today, 5 are subtracted and 0 remain.
    limits.newChords -= std::min(limits.newChords, introducedOn(cards, today));
    return review::todaysReview(cards, confusions, level, today, limits);
}

// Asks the due chords first, then the weak spots, then the new chords, all drawing roots from one
// generator.
practice::ReviewPlan reviewPlan(const review::TodaysReview& review, practice::RootRange roots,
                                std::uint32_t seed) {
    const std::vector<PitchClass> rootsAsked = practice::rootsOf(roots);
    std::mt19937 random(seed);
    practice::ReviewPlan plan;
    plan.nextDue = review.nextDue;
    const auto ask = [&](review::ChordId chordId) {
        plan.questions.push_back(questionOf(chordId, rootsAsked, random));
    };
    for (const review::ChordId chordId : review.due) {
        ask(chordId);
        // ask has just added exactly one question, so back() is this chord's. Only questions from
        // the due list are marked here.
        plan.questions.back().due = true;
    }
    for (const review::WeakSpot& spot : review.weakSpots) {
        ask(spot.chord);
        // A spot taken for itself is asked once, not twice in a row.
        if (spot.takenFor != spot.chord) {
            ask(spot.takenFor);
        }
    }
    std::ranges::for_each(review.newChords, ask);
    return plan;
}

} // namespace tonalith::learning
