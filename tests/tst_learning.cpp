// The practice record as the practice core fills it: the row each judged answer makes,
// the card it reviews once a day, and today's review read back from a real file.

#include "learning/PracticeLog.h"
#include "learning/RecordIds.h"
#include "learning/ReviewPlan.h"
#include "practice/Judgement.h"
#include "practice/KeyPractice.h"
#include "practice/PracticeDisplay.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tonalith;
using namespace tonalith::practice;
using namespace std::chrono_literals;

// Turns judged answers into record rows, cards and reviews, and checks each against what the
// practice core should leave behind. Helpers build a chord, judge an answer to it and give it a
// time; the tests then hand that answer to answerRow for the bare row, or to a PracticeLog, and
// read cards, answers or today's review back from the record. The last tests go the other way and
// feed a finished plan to a PracticeScreen, which asks it. The record file is made anew for each
// test, so none relies on another's rows. Expected card states come from calling the scheduler,
// not from written-out numbers.
Q_DECLARE_METATYPE(tonalith::practice::Exercise)
Q_DECLARE_METATYPE(tonalith::record::Input)

namespace {

// A fixed day, so the schedules below come out the same whenever the tests run; the other days are
// counted from it.
constexpr review::Day kFirstDay = std::chrono::local_days{std::chrono::days{20'821}};

// Takes the root as a plain number of semitones above C, so 0 is C and 9 is A. Root position is
// the default.
Chord chord(int root, ChordKind kind, Inversion inversion = Inversion::Root) {
    return {PitchClass(root), kind, inversion};
}

// The judgement an exercise gives when `answered` is the chord named or built.
Judgement judged(Exercise exercise, const Question& asked, const Chord& answered) {
    // Each exercise looks only at the part of `answered` it asks for: by ear a wrong root or
    // inversion goes unnoticed, and naming the inversion ignores the kind.
    switch (exercise) {
    case Exercise::HearAndName:
        return judgeKind(asked, answered.kind);
    case Exercise::ReadAndName:
        return judgeRootAndKind(asked, answered.root, answered.kind);
    case Exercise::BuildTheChord: {
        // judgeKeys sees only pitch classes and the bass, so the octaves are lost to it. The keys
        // themselves are put on the judgement afterwards, as a session's judgement of a built
        // chord would carry them into the row.
        Judgement judgement =
            judgeKeys(asked, keysFromBass(answered).pitchClasses(), bassOf(answered));
        judgement.keysBuilt = keysFromBass(answered);
        return judgement;
    }
    case Exercise::NameTheInversion:
        return judgeInversion(asked, answered.inversion);
    }
    // Reached only by a value outside the four exercises; the switch has no default.
    return {};
}

// Fills in what a session would otherwise supply. The level is fixed and the answer is outside a
// test; a test that needs a return changes judgement.firstTry on the result.
JudgedAnswer answerTo(Exercise exercise, const Question& asked, const Chord& answered) {
    return {.exercise = exercise,
            .level = Level::MajorAndMinor,
            .question = asked,
            .judgement = judged(exercise, asked, answered),
            .inTest = false};
}

// The learner's local noon on the day, as real time: inside the day whatever the zone.
record::Millis noonOf(review::Day day) {
    // Twelve hours are 43,200,000 ms, added to the day's own milliseconds.
    return learning::cardMillisOf(day) + std::chrono::milliseconds(12h).count();
}

// Three seconds by mouse: for a right answer by ear this earns Good, which the card tests below
// count on.
learning::AnswerCircumstances quickly(review::Day day) {
    return {.input = record::Input::Mouse, .taken = 3000ms, .time = noonOf(day)};
}

} // namespace

// Qt Test runs each private slot as a test, feeds it the rows of the slot of the same name ending
// in _data, and calls init() and cleanup() around every row.
class TestLearning : public QObject {
    Q_OBJECT

  private slots:
    // The old file goes before the record is opened, so each test begins with no answers and no
    // cards. A new record must already hold a learner, since front() on an empty list is
    // undefined.
    void init() {
        QVERIFY(folder_.isValid());
        file_ = std::filesystem::path(folder_.filePath("record.sqlite").toStdString());
        std::filesystem::remove(file_);
        record_.emplace(file_);
        learner_ = record_->learners().front().id;
    }
    // Destroys the record before the next init() removes the file under it.
    void cleanup() { record_.reset(); }

    void chordAnswerRow_data() {
        // Exercise and record::Input can be column types because of the Q_DECLARE_METATYPE lines
        // at the top.
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<record::Input>("input");
        QTest::addColumn<bool>("returned");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("right");
        // The question is always C major in first inversion, the answer A minor.
        QTest::newRow("heard, by mouse")
            << Exercise::HearAndName << record::Input::Mouse << false << "major"
            << "minor" << false;
        QTest::newRow("read, by keyboard, at a return")
            << Exercise::ReadAndName << record::Input::Keyboard << true << "0:major"
            << "9:minor" << false;
        // The keys are MIDI numbers from the bass up: C major in first inversion is E 52, G 55, C
        // 60, and A minor in root position is A 57, C 60, E 64.
        QTest::newRow("built, on a MIDI keyboard")
            << Exercise::BuildTheChord << record::Input::Midi << false << "52,55,60"
            << "57,60,64" << false;
        QTest::newRow("inversion named")
            << Exercise::NameTheInversion << record::Input::Mouse << false << "first-inversion"
            << "root-position" << false;
    }
    void chordAnswerRow() {
        QFETCH(Exercise, exercise);
        QFETCH(record::Input, input);
        QFETCH(bool, returned);
        QFETCH(QString, expected);
        QFETCH(QString, given);
        QFETCH(bool, right);
        const Question asked = chord(0, ChordKind::Major, Inversion::First);
        JudgedAnswer answer = answerTo(exercise, asked, chord(9, ChordKind::Minor));
        // Set from the column in both directions, so the attempt checked below depends on this row
        // alone.
        answer.judgement.firstTry = !returned;
        // answerRow only converts and takes no record, so learner 7 need not exist in the file.
        const record::Answer row =
            learning::answerRow(answer, {input, 2345ms, 1'700'000'000'000}, 7);
        QCOMPARE(row.learner, 7);
        QCOMPARE(row.time, 1'700'000'000'000);
        QCOMPARE(row.exercise, learning::exerciseId(exercise));
        QCOMPARE(row.level, "major-and-minor");
        // The question is spelled the same for all four exercises; only `expected` and `given`
        // change form with what was asked.
        QCOMPARE(row.question, (record::Question{"0", "major", "first-inversion", ""}));
        QCOMPARE(QString::fromStdString(row.expected), expected);
        QCOMPARE(QString::fromStdString(row.given), given);
        QCOMPARE(row.right, right);
        QCOMPARE(row.input, input);
        QCOMPARE(row.attempt, returned ? record::Attempt::Return : record::Attempt::FirstTry);
        QCOMPARE(row.milliseconds, 2345);
        QVERIFY(!row.inTest);
    }

    // A right answer by another name of the same keys is recorded as given, and right.
    void sameNotesRecordedAsGiven() {
        // A minor seventh is A C E G and C sixth is C E G A, the same four pitch classes. The row
        // must therefore carry the judgement's verdict: comparing the two texts would call this
        // answer wrong.
        const JudgedAnswer answer = answerTo(
            Exercise::ReadAndName, chord(9, ChordKind::MinorSeventh), chord(0, ChordKind::Sixth));
        const record::Answer row = learning::answerRow(answer, quickly(kFirstDay), 1);
        QVERIFY(row.right);
        QCOMPARE(row.expected, "9:minor-seventh");
        QCOMPARE(row.given, "0:sixth");
    }

    // `exercise` is an index into kAllKeyExercises, and `asked` is a piece of text the question's
    // id must contain.
    void keyAnswerRow_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("asked");
        QTest::newRow("degree") << 0 << "@";
        QTest::newRow("cadence") << 1 << "-cadence@";
        QTest::newRow("progression") << 2 << "-";
    }
    // Each exercise in a key, answered as a session asks it, in a test.
    void keyAnswerRow() {
        QFETCH(int, exercise);
        QFETCH(QString, asked);
        KeyPractice session(11);
        session.chooseExercise(kAllKeyExercises.at(static_cast<std::size_t>(exercise)));
        session.startTest();
        // Copied before any answer is given, so the checks further down still have the question
        // that was asked.
        const KeyQuestion question = session.question();
        if (question.cadence) {
            session.answerCadence(*question.cadence);
        }
        for (const ChordInKey& chord : question.chords) {
            session.answerNumeral(chord.numeral);
        }
        // However many calls the answer took, the whole question counts as one judged answer.
        QCOMPARE(session.answersJudged(), 1);
        const record::Answer row =
            learning::answerRow(*session.lastJudged(), quickly(kFirstDay), 1);
        QVERIFY(row.inTest);
        QVERIFY(row.right);
        QCOMPARE(row.exercise, learning::exerciseId(session.exercise()));
        QCOMPARE(row.question.asked, learning::keyQuestionId(question));
        QVERIFY2(QString::fromStdString(row.question.asked).contains(asked),
                 row.question.asked.c_str());
        QVERIFY(row.question.asked.ends_with("@C-major"));
        QCOMPARE(row.given, row.expected);
        // The id of a key question is its right answer followed by the key, so the two columns can
        // be checked against each other.
        QCOMPARE(row.question.asked, row.expected + "@C-major");
        // Only the first exercise, a single degree, fills in the chord's kind; cadences and
        // progressions leave it empty.
        QCOMPARE(row.question.kind.empty(), exercise != 0);
    }

    void keyQuestionIdSpellsNumeralAndKey() {
        const Key eFlat = *Key::of(flat(Letter::E), Mode::Major);
        const std::vector<ChordInKey> chords = chordsAskedIn(KeyLevel::WithSevenths, eFlat);
        // Searched by degree and kind, so the test does not depend on where the level lists the
        // dominant seventh.
        const auto dominant = std::ranges::find_if(chords, [](const ChordInKey& chord) {
            return chord.numeral.degree == 5 && chord.numeral.kind == ChordKind::Seventh;
        });
        QVERIFY(dominant != chords.end());
        // In first inversion a seventh chord is figured 65, so the fifth degree gives V65, with
        // the key's flat spelled as b.
        const KeyQuestion question{eFlat, {inverted(*dominant, Inversion::First)}, std::nullopt};
        QCOMPARE(learning::keyQuestionId(question), "V65@Eb-major");
    }

    // The first answer of a day reviews the card; the rest of that day's answers to it,
    // returns or not, leave it; the next day's first reviews it again.
    void cardReviewedOnceADay() {
        learning::PracticeLog log(*record_, learner_);
        const Question asked = chord(2, ChordKind::Minor);
        const JudgedAnswer right = answerTo(Exercise::HearAndName, asked, asked);
        JudgedAnswer wrong = answerTo(Exercise::HearAndName, asked, chord(2, ChordKind::Major));
        QCOMPARE(log.record(right, quickly(kFirstDay), kFirstDay), record::Recorded::Written);
        // A default MemoryCard stands for a chord never reviewed; reviewing it once as Good gives
        // the state the log should have stored.
        const review::MemoryCard good = review::reviewed({}, review::Rating::Good, kFirstDay);
        // Comparing whole vectors also proves there is just one card: the wrong answers below are
        // to D minor too, and add none for the D major they name.
        QCOMPARE(cardsNow(), std::vector{good});
        wrong.judgement.firstTry = false;
        log.record(wrong, quickly(kFirstDay), kFirstDay);
        QCOMPARE(cardsNow(), std::vector{good});
        const review::Day next = kFirstDay + std::chrono::days{1};
        // firstTry is still false here, yet the card is reviewed as Again: what counts is being
        // the first answer of the day, not the first try.
        log.record(wrong, quickly(next), next);
        QCOMPARE(cardsNow(), std::vector{review::reviewed(good, review::Rating::Again, next)});
        // The card was reviewed twice, but all three answers are kept. The range ends one
        // millisecond after the last answer so as to take it in.
        QCOMPARE(record_->answers(learner_, {0, noonOf(next) + 1}).size(), 3U);
    }

    // The card's rating follows the exercise's pace: 4 s to read, 8 s to build.
    void ratingByTheExercisesPace_data() {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("rating");
        // The same 9 s is more than twice the 4 s reading pace, and Hard, but close to the 8 s
        // building pace, and Good; 17 s is more than twice that and Hard again.
        QTest::newRow("read in 1.9 s: easy") << Exercise::ReadAndName << 1 << 4;
        QTest::newRow("read in 9 s: hard") << Exercise::ReadAndName << 9 << 2;
        QTest::newRow("built in 9 s: good") << Exercise::BuildTheChord << 9 << 3;
        QTest::newRow("built in 17 s: hard") << Exercise::BuildTheChord << 17 << 2;
    }
    void ratingByTheExercisesPace() {
        QFETCH(Exercise, exercise);
        QFETCH(int, seconds);
        QFETCH(int, rating);
        learning::PracticeLog log(*record_, learner_);
        const Question asked = chord(7, ChordKind::Major);
        log.record(answerTo(exercise, asked, asked),
                   {record::Input::Mouse, std::chrono::seconds(seconds), noonOf(kFirstDay)},
                   kFirstDay);
        // The cast is unchecked, so the rating column must hold a real Rating value: 2 Hard, 3
        // Good, 4 Easy.
        QCOMPARE(cardsNow(),
                 std::vector{review::reviewed({}, static_cast<review::Rating>(rating), kFirstDay)});
        // The root is kept only where the exercise asks it.
        QCOMPARE(record_->cards(learner_).front().key.root.empty(),
                 exercise != Exercise::ReadAndName);
    }

    // Chords answered Good on the first day are not due the next day, and all are due on the
    // day the scheduler gives.
    void dueCountAfterAFirstDay() {
        learning::PracticeLog log(*record_, learner_);
        // The two chords differ in kind, not in root, because a card for naming by ear does not
        // keep the root.
        for (const ChordKind kind : {ChordKind::Major, ChordKind::Minor}) {
            const Question asked = chord(0, kind);
            log.record(answerTo(Exercise::HearAndName, asked, asked), quickly(kFirstDay),
                       kFirstDay);
        }
        const review::Day due = review::reviewed({}, review::Rating::Good, kFirstDay).due;
        // The next check needs this: were the cards due the very next day, a count of nought there
        // would be wrong.
        QVERIFY(due > kFirstDay + std::chrono::days{1});
        // Reads the record afresh on each call, so the same stored answers can be seen from
        // several days.
        const auto dueOn = [this](review::Day day) {
            return learning::todaysReviewOf(*record_, learner_, {}, day);
        };
        QCOMPARE(dueOn(kFirstDay + std::chrono::days{1}).dueCount(), 0U);
        QCOMPARE(dueOn(kFirstDay + std::chrono::days{1}).nextDue, due);
        QCOMPARE(dueOn(due).dueCount(), 2U);
        // The ten new chords a day count those brought in on the first day.
        QCOMPARE(dueOn(kFirstDay).newChords.size(), review::kNewChordsADay - 2);
        // No chord was first answered on this later day, so the full allowance is open again.
        QCOMPARE(dueOn(due).newChords.size(), review::kNewChordsADay);
    }

    // Today's review through the record: the chord due first, then the weak spot beside
    // what it was taken for, then new chords of the level in its order.
    void reviewOrderFromTheRecord() {
        learning::PracticeLog log(*record_, learner_);
        const Question cMajor = chord(0, ChordKind::Major);
        const Question aMinor = chord(9, ChordKind::Minor);
        // One second is quick enough for Easy, which puts this card's next day beyond the three
        // days waited below.
        log.record(answerTo(Exercise::ReadAndName, cMajor, cMajor),
                   {record::Input::Mouse, 1s, noonOf(kFirstDay)}, kFirstDay);
        // The first miss reviews the card as Again; the second, on the same day, leaves the card
        // but adds a second confusion of minor with major, which makes the weak spot.
        for (int time = 0; time < 2; ++time) {
            log.record(answerTo(Exercise::HearAndName, aMinor, cMajor), quickly(kFirstDay),
                       kFirstDay);
        }
        const review::Day today = kFirstDay + std::chrono::days{3};
        const ReviewPlan plan = learning::reviewPlan(
            learning::todaysReviewOf(*record_, learner_, {}, today), RootRange::Natural, 5);
        QVERIFY(plan.questions.size() >= 4);
        // The root is left out, since a card by ear has none and the plan has to choose one; the
        // loop at the end checks that choice.
        const auto isKind = [](const ReviewQuestion& question, Exercise exercise, ChordKind kind) {
            return question.exercise == exercise && question.question.kind == kind &&
                   question.question.inversion == Inversion::Root;
        };
        QVERIFY(isKind(plan.questions.at(0), Exercise::HearAndName, ChordKind::Minor));
        QVERIFY(plan.questions.at(0).due);
        // Minor comes twice running: first as the due card, then, no longer marked due, as the
        // weak spot, with major after it as what it was taken for.
        QVERIFY(!plan.questions.at(1).due);
        QVERIFY(isKind(plan.questions.at(1), Exercise::HearAndName, ChordKind::Minor));
        QVERIFY(isKind(plan.questions.at(2), Exercise::HearAndName, ChordKind::Major));
        // C major by ear was never asked, only answered: it is new, and the level's first.
        QVERIFY(isKind(plan.questions.at(3), Exercise::HearAndName, ChordKind::Major));
        QVERIFY(isKind(plan.questions.at(4), Exercise::BuildTheChord, ChordKind::Major));
        const auto natural = practice::rootsOf(RootRange::Natural);
        for (const ReviewQuestion& question : plan.questions) {
            QVERIFY(std::ranges::find(natural, question.question.root) != natural.end());
            QVERIFY(!(question.exercise == Exercise::ReadAndName &&
                      question.question == cMajor)); // reviewed Easy, not due yet
        }
    }

    // Starts from the ids of the widest level, range and positions, so every id it lists must
    // survive being made a chord and read back.
    void chordIdsGoBothWays() {
        for (const review::ChordId id : learning::levelChords(
                 Level::EveryKind, RootRange::AllTwelve, Positions::WithInversions)) {
            QCOMPARE(learning::chordIdOf(learning::chordOfId(id)), id);
        }
    }

    // The session asks the review's questions in order, each in its exercise, brings a miss
    // back after two others, and says how many are left and when it is over.
    void sessionAsksTheReview() {
        PracticeScreen screen(3, SoundAvailable{});
        // The first two questions are marked due and the last two are not, so dueLeft starts at 2.
        // The day at the end is when the next card falls due.
        screen.review({{{Exercise::ReadAndName, chord(2, ChordKind::Minor), true},
                        {Exercise::HearAndName, chord(0, ChordKind::Major), true},
                        {Exercise::NameTheInversion, chord(7, ChordKind::Major, Inversion::First)},
                        {Exercise::BuildTheChord, chord(5, ChordKind::Major)}},
                       kFirstDay + std::chrono::days{2}});
        // A reference, so the checks below follow the session as the screen moves it on.
        const Practice& session = screen.session();
        QCOMPARE(session.exercise(), Exercise::ReadAndName);
        QCOMPARE(screen.display().review->dueLeft, 2U);
        QVERIFY(!screen.display().startTestShown);
        QVERIFY(screen.display().choices.reviewing);
        // Reading asks for both root and kind, and the root goes in first. D is right here; only
        // the kind that follows is wrong.
        screen.answerRoot(PitchClass(2));
        screen.answerKind(ChordKind::Major); // wrong: back after two others, still due
        QCOMPARE(screen.display().review->dueLeft, 2U);
        screen.next();
        QCOMPARE(session.exercise(), Exercise::HearAndName);
        screen.answerKind(ChordKind::Major);
        QCOMPARE(screen.display().review->dueLeft, 1U);
        screen.next();
        QCOMPARE(session.exercise(), Exercise::NameTheInversion);
        // The review's choices stay the learner's, whatever the question's exercise.
        QVERIFY(screen.display().choices.positionsEnabled);
        screen.answerInversion(Inversion::First);
        screen.next();
        // Hearing and the inversion were the two others, so the missed D minor comes back ahead of
        // the chord to build.
        QCOMPARE(session.exercise(), Exercise::ReadAndName);
        QCOMPARE(session.question(), chord(2, ChordKind::Minor));
        screen.answerRoot(PitchClass(2));
        screen.answerKind(ChordKind::Minor);
        QVERIFY(!session.judgement()->firstTry);
        screen.next();
        QCOMPARE(session.exercise(), Exercise::BuildTheChord);
        QCOMPARE(screen.display().review->dueLeft, 0U);
        // F 53, A 57 and C 60 make F major in root position. Toggling keys judges nothing until
        // check() is called.
        for (const int key : {53, 57, 60}) {
            screen.toggleKey(key);
        }
        screen.check();
        QVERIFY(screen.display().nextEnabled);
        screen.next();
        QCOMPARE(session.phase(), Phase::ReviewOver);
        QCOMPARE(screen.display().prompt.kind, PromptKind::ReviewOver);
        QCOMPARE(screen.display().attention.target, Attention::ReviewOver);
        QVERIFY(screen.display().review->over);
        QVERIFY(screen.display().review->asked);
        QCOMPARE(screen.display().review->nextDue, kFirstDay + std::chrono::days{2});
        QVERIFY(!screen.display().nextEnabled);
        QVERIFY(!screen.display().answers.enabled);
        // Four questions and one return.
        QCOMPARE(session.answersJudged(), 5);
        // Choosing an exercise ends the review, and the display then has no review part at all.
        screen.chooseExercise(Exercise::HearAndName);
        QVERIFY(!session.reviewing());
        QVERIFY(!screen.display().review);
    }

    // With no questions the session is over at once. `asked` tells this apart from a review that
    // was worked through, and without a next day there is none to show.
    void emptyReviewHasNothingToAsk() {
        PracticeScreen screen(3, SoundAvailable{});
        screen.review({});
        QCOMPARE(screen.session().phase(), Phase::ReviewOver);
        QVERIFY(!screen.display().review->asked);
        QVERIFY(!screen.display().review->nextDue);
    }

  private:
    // Gives the stored cards in the scheduler's own type, so they compare directly with what
    // reviewed() returns. The tests using it hold one card, so the order does not matter.
    std::vector<review::MemoryCard> cardsNow() {
        std::vector<review::MemoryCard> cards;
        for (const record::Card& card : record_->cards(learner_)) {
            cards.push_back(learning::memoryOf(card));
        }
        return cards;
    }

    // Declared before the record, and so destroyed after it: the folder is deleted only once the
    // record is gone.
    QTemporaryDir folder_;
    std::filesystem::path file_;
    // Optional so that init() can open a new record for each test and cleanup() can close it.
    std::optional<record::Record> record_;
    record::LearnerId learner_ = 0;
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLearning)
#include "tst_learning.moc"
