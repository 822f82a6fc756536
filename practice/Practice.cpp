/*
 * Runs a session as a small state machine: ask() puts a question, an answer method checks phase
 * and exercise and hands a judgement to judge(), and next() moves on. Questions come from the
 * review queue while there is one, else from the test's schedule or the practice schedule. In
 * practice an answer reaches the statistics at once and the phase becomes Answered; in a test
 * judge() keeps the answer and asks again until endTest() records them together. Changing a choice
 * goes through restart(), which drops the test and makes a new schedule.
 */
#include "practice/Practice.h"

#include "notation/Texts.h"

#include <charconv>
#include <cstring>

namespace tonalith::practice {

std::string_view exerciseName(Exercise exercise) {
    switch (exercise) {
    case Exercise::HearAndName:
        return TONALITH_TEXT("Practice", "Hear and Name");
    case Exercise::ReadAndName:
        return TONALITH_TEXT("Practice", "Read and Name");
    case Exercise::BuildTheChord:
        return TONALITH_TEXT("Practice", "Build the Chord");
    case Exercise::NameTheInversion:
        return TONALITH_TEXT("Practice", "Name the Inversion");
    }
    return {};
}

namespace {

// Keys have no letters: where one of their names over their bass is the chord written, on
// this root and of this kind (E G# C is Eaug, but also Caug over E), the keys name it; else
// they name their preferred name.
Chord nameWritten(const Chord& played, PitchClass writtenRoot, ChordKind writtenKind) {
    const ChordsAlike names = chordsSoundingAs(played);
    for (const Chord& name : names.found()) {
        if (name.root == writtenRoot && name.kind == writtenKind) {
            return name;
        }
    }
    return played;
}

} // namespace

std::uint32_t runSeed(const char* fromEnvironment) {
    if (fromEnvironment != nullptr) {
        std::uint32_t seed = 0;
        const char* end = fromEnvironment + std::strlen(fromEnvironment);
        const auto [last, error] = std::from_chars(fromEnvironment, end, seed);
        // The whole text has to be one number that fits 32 bits: 42 is taken, while 42x stops
        // short of the end and 4294967296 overflows, and both fall back to a random seed.
        if (error == std::errc{} && last == end && last != fromEnvironment) {
            return seed;
        }
    }
    return std::random_device{}();
}

// Members are initialised in the order the class declares them, so newSchedule() can read seeds_,
// exercise_, level_, roots_ and positions_ only because they stand above schedule_.
Practice::Practice(std::uint32_t seed) : seeds_(seed), schedule_(newSchedule(true)) {
    ask();
}

void Practice::chooseExercise(Exercise exercise) {
    exercise_ = exercise;
    review_.reset();
    summary_.reset();
    restart();
}

void Practice::chooseLevel(Level level) {
    level_ = level;
    restart();
}

void Practice::chooseRoots(RootRange roots) {
    roots_ = roots;
    restart();
}

void Practice::choosePositions(Positions positions) {
    positions_ = positions;
    restart();
}

void Practice::answerKind(ChordKind kind) {
    if (phase_ != Phase::Asking ||
        (exercise_ != Exercise::HearAndName && exercise_ != Exercise::ReadAndName)) {
        return;
    }
    // In "Read and Name" root and kind may come in either order: whichever is given second finds
    // the other and judges, and until then the first can still be changed.
    chosenKind_ = kind;
    if (exercise_ == Exercise::HearAndName) {
        judge(judgeKind(question_, kind));
    } else if (chosenRoot_) {
        judge(judgeRootAndKind(question_, *chosenRoot_, kind));
    }
}

void Practice::answerRoot(PitchClass root) {
    if (phase_ != Phase::Asking || exercise_ != Exercise::ReadAndName) {
        return;
    }
    chosenRoot_ = root;
    if (chosenKind_) {
        judge(judgeRootAndKind(question_, root, *chosenKind_));
    }
}

void Practice::toggleKey(int key) {
    if (phase_ != Phase::Asking || exercise_ != Exercise::BuildTheChord) {
        return;
    }
    if (builtKeys_.contains(key)) {
        builtKeys_.remove(key);
    } else {
        builtKeys_.add(key);
    }
}

void Practice::check() {
    if (phase_ == Phase::Asking && exercise_ == Exercise::BuildTheChord && !builtKeys_.empty()) {
        judgeKeysBuilt();
    }
}

void Practice::judgeKeysBuilt() {
    // lowest() is dereferenced, so both callers first make sure that there are keys.
    Judgement judged =
        judgeKeys(question_, builtKeys_.pitchClasses(), pitchClassOfKey(*builtKeys_.lowest()));
    // The keys go into the judgement because ask() empties builtKeys_ for the next question, in a
    // test even before judge() returns.
    judged.keysBuilt = builtKeys_;
    judge(judged);
}

void Practice::answerInversion(Inversion inversion) {
    if (phase_ == Phase::Asking && exercise_ == Exercise::NameTheInversion) {
        chosenInversion_ = inversion;
        judge(judgeInversion(question_, inversion));
    }
}

KeysAnswer Practice::answerWithKeys(const KeySet& played) {
    if (phase_ != Phase::Asking || exercise_ == Exercise::NameTheInversion) {
        return KeysAnswer::NotAsked;
    }
    if (played.empty()) {
        return KeysAnswer::NoChord;
    }
    if (exercise_ == Exercise::BuildTheChord) {
        builtKeys_ = played;
        judgeKeysBuilt();
        return KeysAnswer::Taken;
    }
    const std::optional<Chord> chord = chordOfKeys(played);
    if (!chord) {
        return KeysAnswer::NoChord;
    }
    if (exercise_ == Exercise::HearAndName) {
        answerKind(chord->kind);
    } else {
        // Root and kind are set together and judged here: going through answerRoot() would judge
        // the new root with a kind chosen earlier.
        const Chord named = nameWritten(*chord, question_.root, question_.kind);
        chosenRoot_ = named.root;
        chosenKind_ = named.kind;
        judge(judgeRootAndKind(question_, named.root, named.kind));
    }
    return KeysAnswer::Taken;
}

void Practice::review(std::vector<ReviewQuestion> questions) {
    test_.reset();
    summary_.reset();
    review_ = ReviewQueue(std::move(questions));
    ask();
}

std::size_t Practice::reviewDueLeft() const {
    if (!review_) {
        return 0;
    }
    const bool askingDue = phase_ == Phase::Asking && review_->askedIsDue();
    return review_->dueLeft() + (askingDue ? 1 : 0);
}

void Practice::next() {
    if (phase_ == Phase::TestOver || phase_ == Phase::Answered) {
        ask();
    }
}

void Practice::startTest() {
    if (review_) {
        return;
    }
    summary_.reset();
    // A test already under way is replaced, and its answers are dropped unrecorded.
    test_ = Test{newSchedule(false), {}};
    ask();
}

bool Practice::stopTest() {
    if (!test_) {
        return false;
    }
    test_.reset();
    ask();
    return true;
}

const TestAnswer* Practice::lastTestAnswer() const {
    return test_ && !test_->answers.empty() ? &test_->answers.back() : nullptr;
}

int Practice::testQuestionNumber() const {
    return test_ ? test_->schedule.asked() : 0;
}

void Practice::restart() {
    test_.reset();
    schedule_ = newSchedule(true);
    ask();
}

void Practice::ask() {
    if (review_) {
        askReviewed();
    } else {
        question_ = schedule().next();
        phase_ = Phase::Asking;
    }
    // The number also rises when a review has nothing left to ask, which helps the display tell a
    // review that asked something from one that was empty at the start.
    ++questionsAsked_;
    chosenKind_.reset();
    chosenRoot_.reset();
    chosenInversion_.reset();
    builtKeys_ = {};
    judgement_.reset();
}

void Practice::askReviewed() {
    const std::optional<ReviewQuestion> asked = review_->next();
    if (!asked) {
        phase_ = Phase::ReviewOver;
        return;
    }
    exercise_ = asked->exercise;
    question_ = asked->question;
    phase_ = Phase::Asking;
}

void Practice::judge(Judgement judgement) {
    if (review_) {
        // Whether the question is a returned miss is read before answered() reports the result,
        // while it is still the current one.
        judgement.firstTry = !review_->isReturn();
        review_->answered(judgement.right);
    } else {
        judgement.firstTry = !schedule().isReturn();
        schedule().answered(judgement.right);
    }
    // Noted before the branch below, because the last answer ends the test and inTest would then
    // be false.
    noteJudged(judgement);
    if (!test_) {
        statistics_.record(exercise_, level_, question_, judgement);
        judgement_ = judgement;
        phase_ = Phase::Answered;
        return;
    }
    // The answer is stored before ask() overwrites question_. After the ninth answer asked() is 9
    // and a tenth question follows; after the tenth, 10 < 10 fails and the test ends.
    test_->answers.push_back({question_, judgement});
    if (test_->schedule.asked() < kTestLength) {
        ask();
        return;
    }
    endTest();
}

void Practice::noteJudged(const Judgement& judgement) {
    ++answersJudged_;
    lastJudged_ = JudgedAnswer{.exercise = exercise_,
                               .level = level_,
                               .question = question_,
                               .judgement = judgement,
                               .inTest = test_.has_value()};
}

void Practice::endTest() {
    TestSummary summary;
    for (const TestAnswer& answer : test_->answers) {
        // exercise_ and level_ still hold for every answer of the test, since changing either one
        // drops the test.
        statistics_.record(exercise_, level_, answer.question, answer.judgement);
        if (answer.judgement.right) {
            ++summary.right;
        } else {
            summary.missed.push_back(answer);
        }
    }
    summary_ = std::move(summary);
    test_.reset();
    phase_ = Phase::TestOver;
}

Schedule Practice::newSchedule(bool returningMisses) {
    // "Name the Inversion" needs inverted chords, so it overrides positions_ here without changing
    // the learner's choice.
    const Positions asked =
        exercise_ == Exercise::NameTheInversion ? Positions::WithInversions : positions_;
    // Each schedule takes the next number from seeds_, so the same seed and the same sequence of
    // calls give the same schedule seeds.
    return {questionPool(level_, roots_, asked), static_cast<std::uint32_t>(seeds_()),
            returningMisses};
}

} // namespace tonalith::practice
