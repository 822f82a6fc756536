#pragma once

// Today's Review from the practice record: the learner's cards and most frequent mistakes
// as the review's chords, and its questions as the practice core asks them.

#include "practice/PracticeDisplay.h"
#include "record/Record.h"
#include "review/TodaysReview.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tonalith::learning {

// What a card is about, as the review numbers it: a chord in one exercise, its root only
// where the exercise asks it.
struct ReviewedChord {
    practice::Exercise exercise = practice::Exercise::HearAndName;
    ChordKind kind = ChordKind::Major;
    Inversion inversion = Inversion::Root;
    std::optional<PitchClass> root;
    friend bool operator==(const ReviewedChord&, const ReviewedChord&) = default;
};

[[nodiscard]] review::ChordId chordIdOf(const ReviewedChord& chord);
[[nodiscard]] ReviewedChord chordOfId(review::ChordId chordId);
[[nodiscard]] std::optional<review::ChordId> chordIdOf(const record::CardKey& key);

// Every card the level's chords make, in the order new chords are brought in: each chord on
// the range's first root in every exercise in turn, so that a day's new chords are heard,
// read, built and inverted alike; then the other roots, in the exercise that asks roots.
[[nodiscard]] std::vector<review::ChordId>
levelChords(practice::Level level, practice::RootRange roots, practice::Positions positions);

struct ReviewChoices {
    practice::Level level = practice::Level::MajorAndMinor;
    practice::RootRange roots = practice::RootRange::Natural;
    practice::Positions positions = practice::Positions::RootPosition;
};

// Mistakes older than this are taken as mended.
inline constexpr int kWeakSpotDays = 28;

// The review as the record has it today; each weak spot is asked beside what it was taken
// for, and a chord whose card has no root is asked on one of the range's, drawn with the
// seed.
[[nodiscard]] review::TodaysReview todaysReviewOf(record::Record& record, record::LearnerId learner,
                                                  const ReviewChoices& choices, review::Day today);
[[nodiscard]] practice::ReviewPlan reviewPlan(const review::TodaysReview& review,
                                              practice::RootRange roots, std::uint32_t seed);

} // namespace tonalith::learning
