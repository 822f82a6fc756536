/*
 * Turns judged practice answers into rows of string ids for the record, and converts memory cards
 * between their stored and their scheduling form. Both answerRow overloads start from rowWith,
 * which copies the circumstances and the verdict, and then add the exercise, level, question,
 * expected and given texts. Expected and given are written in the same format for an exercise, so
 * the two can be compared as strings. A question in a key is described by its cadence if it has
 * one, otherwise by its numerals. The functions keep no state between calls.
 */
#include "learning/AnswerRows.h"

#include "learning/RecordIds.h"
#include "notation/NoteNamer.h"

#include <algorithm>
#include <string_view>

namespace tonalith::learning {
namespace {

using practice::Exercise;
using practice::KeyExercise;

// The root is written as its pitch class number, so D minor gives "2:minor" whatever its
// inversion.
std::string rootAndKind(const Chord& chord) {
    return rootId(chord.root) + ":" + std::string(kindId(chord.kind));
}

// What was asked, in the ids the exercise's answers are given in.
std::string chordAnswerId(Exercise exercise, const Chord& chord) {
    // Only what the exercise asks for enters the id. For C major over E, HearAndName gives
    // "major", ReadAndName "0:major" and NameTheInversion "first-inversion".
    switch (exercise) {
    case Exercise::HearAndName:
        return std::string(kindId(chord.kind));
    case Exercise::ReadAndName:
        return rootAndKind(chord);
    case Exercise::BuildTheChord:
        return keysId(practice::keysFromBass(chord));
    case Exercise::NameTheInversion:
        return std::string(inversionId(chord.inversion));
    }
    // Reached only by a value outside the four enumerators. With no default case, a compiler can
    // warn when a new exercise is not handled.
    return {};
}

// Built keys are recorded as they were pressed, since they need not form a chord that has a name.
// The other exercises record the chord answered, or empty text when there was no answer, so the
// optional is tested before it is read.
std::string givenId(Exercise exercise, const practice::Judgement& judgement) {
    if (exercise == Exercise::BuildTheChord) {
        return keysId(judgement.keysBuilt);
    }
    return judgement.answered ? chordAnswerId(exercise, *judgement.answered) : std::string{};
}

// Figures without their slash, so that the id holds no separator of its own: V65, viio43.
std::string numeralId(const RomanNumeral& numeral) {
    // Typed lettering is asked for because an id needs plain digits, where the printed form raises
    // and lowers them.
    std::string text = numeralText(numeral, Lettering::Typed);
    std::erase(text, '/');
    return text;
}

// The hyphen is added before each numeral but the first, so one chord gives its bare numeral and
// an empty list gives empty text.
std::string numeralsId(const std::vector<RomanNumeral>& numerals) {
    std::string text;
    for (const RomanNumeral& numeral : numerals) {
        if (!text.empty()) {
            text += '-';
        }
        text += numeralId(numeral);
    }
    return text;
}

// Progressions that are not one of the four cadences share the id "progression", so that word does
// not tell which one was meant.
std::string_view cadenceId(ProgressionKind cadence) {
    switch (cadence) {
    case ProgressionKind::AuthenticCadence:
        return "authentic-cadence";
    case ProgressionKind::PlagalCadence:
        return "plagal-cadence";
    case ProgressionKind::HalfCadence:
        return "half-cadence";
    case ProgressionKind::DeceptiveCadence:
        return "deceptive-cadence";
    default:
        return "progression";
    }
}

// The naming and lettering are fixed here and not taken from the learner's settings, so the same
// key gets the same id for everyone.
std::string keyId(const Key& key) {
    return std::string(noteName(key.tonic(), NoteNaming::English, Lettering::Typed)) +
           (key.mode() == Mode::Major ? "-major" : "-minor");
}

std::vector<RomanNumeral> numeralsOf(const practice::KeyQuestion& question) {
    std::vector<RomanNumeral> numerals;
    for (const ChordInKey& chord : question.chords) {
        numerals.push_back(chord.numeral);
    }
    return numerals;
}

// A cadence takes precedence: its chords are then left out of the id, as the answer wanted is the
// cadence's name.
std::string keyExpected(const practice::KeyQuestion& question) {
    return question.cadence ? std::string(cadenceId(*question.cadence))
                            : numeralsId(numeralsOf(question));
}

// The choice follows what the judgement holds, not what the question asked. With no cadence and no
// numerals the text is empty.
std::string keyGiven(const practice::KeyJudgement& judgement) {
    return judgement.cadence ? std::string(cadenceId(*judgement.cadence))
                             : numeralsId(judgement.numerals);
}

record::Question questionOf(const Chord& chord) {
    record::Question question;
    question.root = rootId(chord.root);
    question.kind = kindId(chord.kind);
    question.inversion = inversionId(chord.inversion);
    return question;
}

// Fills only the part both kinds of answer share. The caller still has to set the exercise, level,
// question, expected and given.
record::Answer rowWith(const AnswerCircumstances& circumstances, record::LearnerId learner,
                       bool right, bool firstTry, bool inTest) {
    record::Answer row;
    row.learner = learner;
    row.time = circumstances.time;
    row.input = circumstances.input;
    row.right = right;
    row.attempt = firstTry ? record::Attempt::FirstTry : record::Attempt::Return;
    // The record keeps an int; at 32 bits that covers about 24 days of milliseconds.
    row.milliseconds = static_cast<int>(circumstances.taken.count());
    row.inTest = inTest;
    return row;
}

} // namespace

record::Answer answerRow(const practice::JudgedAnswer& answer,
                         const AnswerCircumstances& circumstances, record::LearnerId learner) {
    const practice::Judgement& judged = answer.judgement;
    record::Answer row =
        rowWith(circumstances, learner, judged.right, judged.firstTry, answer.inTest);
    row.exercise = exerciseId(answer.exercise);
    row.level = levelId(answer.level);
    row.question = questionOf(answer.question);
    row.expected = chordAnswerId(answer.exercise, answer.question);
    row.given = givenId(answer.exercise, judged);
    return row;
}

record::Answer answerRow(const practice::KeyJudgedAnswer& answer,
                         const AnswerCircumstances& circumstances, record::LearnerId learner) {
    const practice::KeyJudgement& judged = answer.judgement;
    record::Answer row =
        rowWith(circumstances, learner, judged.right, judged.firstTry, answer.inTest);
    row.exercise = exerciseId(answer.exercise);
    row.level = levelId(answer.level);
    // The root, kind and inversion can describe just one chord, so they are filled for a single
    // degree only. Other questions in a key leave them at their defaults and are told apart by the
    // asked text.
    if (answer.exercise == KeyExercise::NameTheDegree && answer.question.chords.size() == 1) {
        row.question = questionOf(answer.question.chords.front().chord());
    }
    // Has to come after the block above, which assigns the whole question and would wipe this
    // text.
    row.question.asked = keyQuestionId(answer.question);
    row.expected = keyExpected(answer.question);
    row.given = keyGiven(judged);
    return row;
}

// Naming on the staff is the exercise whose answer includes the root. In the others, chords of one
// kind and inversion share a card whatever their root.
bool cardHasRoot(Exercise exercise) {
    return exercise == Exercise::ReadAndName;
}

record::CardKey cardKeyOf(Exercise exercise, const practice::Question& asked,
                          record::LearnerId learner) {
    return {.learner = learner,
            .exercise = std::string(exerciseId(exercise)),
            .kind = std::string(kindId(asked.kind)),
            .inversion = std::string(inversionId(asked.inversion)),
            .root = cardHasRoot(exercise) ? rootId(asked.root) : std::string{}};
}

review::Task taskOf(Exercise exercise) {
    switch (exercise) {
    case Exercise::HearAndName:
        return review::Task::NameHeard;
    case Exercise::ReadAndName:
        return review::Task::NameRead;
    case Exercise::BuildTheChord:
        return review::Task::BuildOnKeys;
    case Exercise::NameTheInversion:
        return review::Task::NameInversion;
    }
    // A fallback for values outside the enumerators; the overload below does the same with
    // NameDegree.
    return review::Task::NameHeard;
}

review::Task taskOf(KeyExercise exercise) {
    switch (exercise) {
    case KeyExercise::NameTheDegree:
        return review::Task::NameDegree;
    case KeyExercise::NameTheCadence:
        return review::Task::NameCadence;
    case KeyExercise::HearTheProgression:
        return review::Task::NameProgression;
    }
    return review::Task::NameDegree;
}

// Keys are joined in the order forEach visits them, and an empty set gives empty text.
std::string keysId(const KeySet& keys) {
    std::string text;
    keys.forEach([&text](int key) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(key);
    });
    return text;
}

// The part before the "@" is the same text the row stores as expected: "V65@Eb-major" goes with an
// expected "V65".
std::string keyQuestionId(const practice::KeyQuestion& question) {
    return keyExpected(question) + "@" + keyId(question.key);
}

// A card with no last review gets the default day, 1970-01-01, because the scheduling form has no
// optional there.
review::MemoryCard memoryOf(const record::Card& card) {
    return {.stability = card.stability,
            .difficulty = card.difficulty,
            .lastReview = card.lastReview ? dayOfCardMillis(*card.lastReview) : review::Day{},
            .due = dayOfCardMillis(card.due),
            .reps = card.reps,
            .lapses = card.lapses};
}

// The reverse of memoryOf, with the key passed in because the memory holds only scheduling values.
// A card never reviewed is stored without a last review, so the placeholder day does not reach the
// record as a real date. Other days convert exactly: day 20000 becomes 1,728,000,000,000 ms and
// divides back to 20000.
record::Card cardOf(const record::CardKey& key, const review::MemoryCard& memory) {
    return {.key = key,
            .stability = memory.stability,
            .difficulty = memory.difficulty,
            .lastReview = review::neverReviewed(memory)
                              ? std::nullopt
                              : std::optional{cardMillisOf(memory.lastReview)},
            .due = cardMillisOf(memory.due),
            .reps = memory.reps,
            .lapses = memory.lapses};
}

} // namespace tonalith::learning
