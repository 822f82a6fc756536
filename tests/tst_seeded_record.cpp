// The seeded record the benchmarks measure: what the program itself would have kept after
// years of practice, read back through the record and the ids it keeps, and the same for
// the same seed.

#include "bench/SeededRecord.h"
#include "learning/RecordIds.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

using namespace tonalith;
using namespace tonalith::record;
namespace fs = std::filesystem;

namespace {

constexpr int kAnswers = 10'000;
constexpr Millis kDay = 86'400'000;
constexpr review::Day kToday{std::chrono::days{20'807}}; // 2026-12-20

bench::SeededPractice tenThousandAnswers() {
    bench::SeededPractice wanted;
    wanted.answers = kAnswers;
    wanted.secondLearner = true;
    wanted.today = kToday;
    return wanted;
}

// Runs from the epoch to the largest Millis value, so a query with it leaves no answer out because
// of its time.
Period always() {
    return {0, std::numeric_limits<Millis>::max()};
}

// Each id has to translate back into a value the program knows, the kind has to appear exactly
// once among the kinds of the answer's level, and the kind has to have that inversion. The three
// optionals are tested before they are dereferenced, so the order of the && terms matters.
bool readsBack(const Answer& answer) {
    const auto level = learning::chordLevelOfId(answer.level);
    const auto kind = learning::kindOfId(answer.question.kind);
    const auto inversion = learning::inversionOfId(answer.question.inversion);
    return learning::chordExerciseOfId(answer.exercise) && level && kind && inversion &&
           learning::rootOfId(answer.question.root) &&
           std::ranges::count(practice::kindsOf(*level), *kind) == 1 &&
           hasInversion(*kind, *inversion) && answer.question.asked.empty();
}

// The right answer in the exercise's own terms.
std::string expectedOf(const Answer& answer) {
    const Question& question = answer.question;
    // Dereferences the parsed exercise without a test, so call this only for an answer that has
    // passed readsBack.
    switch (*learning::chordExerciseOfId(answer.exercise)) {
    case practice::Exercise::HearAndName:
        return question.kind;
    case practice::Exercise::ReadAndName:
        return question.root + ":" + question.kind;
    case practice::Exercise::BuildTheChord:
        return answer.expected; // the keys, checked by the chord they make below
    case practice::Exercise::NameTheInversion:
        return question.inversion;
    }
    return {};
}

} // namespace

// Each test starts from a newly seeded file: init writes it and keeps the returned summary in
// seeded_, the test opens its own Record on that file and compares what it reads with the summary,
// and cleanup deletes the folder. No test depends on what another one left behind.
class TestSeededRecord : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(folder_.isValid());
        file_ = fs::path(folder_.path().toStdString()) / "record.sqlite";
        seeded_ = bench::seedRecord(file_, tenThousandAnswers());
    }

    void answersAreThoseThePracticeWindowRecords() {
        Record record(file_);
        const auto answers = record.answers(seeded_.first.id, always());
        QCOMPARE(static_cast<int>(answers.size()), kAnswers);
        QCOMPARE(seeded_.first.answers, kAnswers);
        int right = 0;
        for (const Answer& answer : answers) {
            // Has to come first in the loop: on failure QVERIFY2 returns from the test, so
            // expectedOf never sees an exercise id that does not parse.
            QVERIFY2(readsBack(answer), answer.exercise.c_str());
            QCOMPARE(answer.expected, expectedOf(answer));
            // The stored flag has to agree with the stored texts, for wrong answers as well as
            // right ones.
            QCOMPARE(answer.right, answer.expected == answer.given);
            QVERIFY(answer.milliseconds >= 1'000 && answer.milliseconds <= 15'000);
            QVERIFY(answer.time >= seeded_.first.practised.from);
            QVERIFY(answer.time < seeded_.first.practised.until);
            right += answer.right ? 1 : 0;
        }
        // With 10,000 answers, the right ones must number between 6,001 and 9,499: a learner who
        // makes mistakes but is well above guessing.
        QVERIFY(right > kAnswers * 6 / 10 && right < kAnswers * 95 / 100);
    }

    void everyExerciseAndInputIsPractised() {
        Record record(file_);
        std::set<std::string> exercises;
        std::set<Input> inputs;
        std::set<Attempt> attempts;
        for (const Answer& answer : record.answers(seeded_.first.id, always())) {
            exercises.insert(answer.exercise);
            inputs.insert(answer.input);
            attempts.insert(answer.attempt);
        }
        QCOMPARE(exercises.size(), practice::kAllExercises.size());
        QCOMPARE(inputs.size(), 3U);
        QCOMPARE(attempts.size(), 2U);
    }

    // The expected text of this exercise is a comma-separated list of key numbers. Recognising the
    // chord from those keys and comparing its kind and root with the question gives the
    // independent check that expectedOf cannot, since it returns the stored text for this
    // exercise.
    void buildingAnswersAreTheChordsKeys() {
        Record record(file_);
        for (const Answer& answer : record.answers(seeded_.first.id, always())) {
            if (answer.exercise != "build-on-keys") {
                continue;
            }
            KeySet keys;
            for (const auto& key : QString::fromStdString(answer.expected).split(',')) {
                keys.add(key.toInt());
            }
            const auto chord = chordOfKeys(keys);
            QVERIFY(chord.has_value());
            QCOMPARE(learning::kindId(chord->kind), answer.question.kind);
            QCOMPARE(learning::rootId(chord->root), answer.question.root);
        }
    }

    void tenYearsUpToToday() {
        // Each evening where the machine is, up to fourteen hours from UTC.
        const Millis today = bench::seeded::millisOf(kToday);
        // Both the first day and today count, so 3650 days of practice lie only 3649 days apart.
        const Millis firstDay = today - 3649 * kDay;
        QVERIFY(seeded_.first.practised.from > firstDay - kDay);
        // The slack is wider after the day than before it: 20:00 local time at twelve hours behind
        // UTC is already 08:00 UTC on the following day.
        QVERIFY(seeded_.first.practised.from < firstDay + 2 * kDay);
        QVERIFY(seeded_.first.practised.until > today - kDay);
        QVERIFY(seeded_.first.practised.until < today + 2 * kDay);
        Record record(file_);
        QCOMPARE(record.days(seeded_.first.id, always(), 0).size(), 3650U);
    }

    void cardsForEveryChordPractised() {
        Record record(file_);
        const auto cards = record.cards(seeded_.first.id);
        QCOMPARE(seeded_.first.cards, static_cast<int>(cards.size()));
        std::set<std::tuple<std::string, std::string, std::string, std::string>> keys;
        for (const Card& card : cards) {
            keys.emplace(card.key.exercise, card.key.kind, card.key.inversion, card.key.root);
        }
        // The set drops duplicates, so equal sizes mean that no two cards share a key.
        QCOMPARE(keys.size(), cards.size());
        decltype(keys) asked;
        // Each chord asked, and no other, has its card: every root of it where the exercise
        // asks the root, one card for all roots otherwise.
        for (const auto level : practice::kAllLevels) {
            for (const auto& chord : practice::questionPool(level, practice::RootRange::AllTwelve,
                                                            practice::Positions::WithInversions)) {
                const std::string kind(learning::kindId(chord.kind));
                const std::string inversion(learning::inversionId(chord.inversion));
                for (const auto exercise : practice::kAllExercises) {
                    // With an empty root, the twelve roots of a chord fall together into one
                    // entry. One kind in one inversion therefore gives twelve entries for
                    // ReadAndName and one for each other exercise. Chords that several levels
                    // share are also merged by the set.
                    const bool byRoot = exercise == practice::Exercise::ReadAndName;
                    asked.emplace(std::string(learning::exerciseId(exercise)), kind, inversion,
                                  byRoot ? learning::rootId(chord.root) : "");
                }
            }
        }
        QVERIFY(keys == asked);
        QVERIFY(cards.size() > 500);
        const Millis today = bench::seeded::millisOf(kToday);
        for (const Card& card : cards) {
            QCOMPARE(card.key.root.empty(), card.key.exercise != "name-on-staff");
            // Reviews and due dates fall on whole UTC days. value() throws if a card has no last
            // review, so the plain dereference on the next line is reached only when there is one.
            QVERIFY(card.due % kDay == 0 && card.lastReview.value() % kDay == 0);
            QVERIFY(*card.lastReview <= today && *card.lastReview < card.due);
            QVERIFY(card.lapses <= card.reps && card.stability > 0);
        }
        const auto due = record.dueCards(seeded_.first.id, today);
        // Some cards must be due today and some not, so a query that returned nothing or
        // everything would fail.
        QVERIFY(!due.empty() && due.size() < cards.size());
    }

    void aSecondLearnerBeganAYearAgo() {
        Record record(file_);
        const auto learners = record.learners();
        QCOMPARE(learners.size(), 2U);
        QCOMPARE(learners.back().name, std::string("Noor"));
        QCOMPARE(seeded_.second->id, learners.back().id);
        const auto answers = record.answers(seeded_.second->id, always());
        QCOMPARE(static_cast<int>(answers.size()), kAnswers / 10);
        // A year of 365 days, with one day to spare for the time of day.
        QVERIFY(seeded_.second->practised.from > seeded_.first.practised.until - 366 * kDay);
        // A tenth of the answers still has to yield as many cards as the first learner has.
        QCOMPARE(static_cast<int>(record.cards(seeded_.second->id).size()), seeded_.first.cards);
    }

    // Both files are seeded from identical settings, and the first learner's answers and cards are
    // compared whole, not just counted.
    void theSameSeedMakesTheSameRecord() {
        const fs::path again = fs::path(folder_.path().toStdString()) / "again.sqlite";
        bench::seedRecord(again, tenThousandAnswers());
        Record first(file_);
        Record second(again);
        QCOMPARE(second.answers(1, always()), first.answers(1, always()));
        QCOMPARE(second.cards(1), first.cards(1));
    }

    // Removes the folder rather than the one file, so again.sqlite goes with it.
    void cleanup() { fs::remove_all(file_.parent_path()); }

  private:
    QTemporaryDir folder_;
    fs::path file_;
    bench::SeededRecord seeded_;
};

QTEST_GUILESS_MAIN(TestSeededRecord)
#include "tst_seeded_record.moc"
