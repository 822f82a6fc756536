// Review across days: FSRS-6 against a table from an independent implementation and
// against its formulas written out again here, the rating an answer earns, and the order
// of Today's Review.

#include "review/AnswerRating.h"
#include "review/Fsrs.h"
#include "review/TodaysReview.h"
#include "tests/RandomRun.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace tonalith::review;
using namespace std::chrono_literals;
using tonalith::test::RandomRun;

// Fixed histories, random histories and a hand-built deck are run through the review code, and the
// results are compared with table values or with a second calculation. reviewOnDueDays feeds a
// list of ratings to reviewed, carrying the card from one due day to the next. For random
// histories, model::next predicts the stability, difficulty and interval from the card as it stood
// before the review. The tests of the daily list build their cards with cardOf and call
// todaysReview directly. Cards and days are local to each test, so the tests can run in any order.
Q_DECLARE_METATYPE(tonalith::review::Rating)
Q_DECLARE_METATYPE(tonalith::review::Task)
Q_DECLARE_METATYPE(std::vector<tonalith::review::Rating>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A fixed day instead of the clock, so that a run gives the same days whenever it is made.
const Day kFirstDay = Day(std::chrono::days(20000));

// Rounded to four decimals, as the reference table gives them.
qint64 fourDecimals(double value) {
    // Whole numbers compare exactly, where QCOMPARE on the doubles would fail on digits the table
    // leaves out. 586.4835 becomes 5864835.
    return qRound64(value * 10000.0);
}

// Each review on the day the card falls due, from a new card; the intervals in days.
std::vector<int> reviewOnDueDays(const std::vector<Rating>& ratings, MemoryCard& card) {
    std::vector<int> intervals;
    Day today = kFirstDay;
    for (const Rating rating : ratings) {
        card = reviewed(card, rating, today);
        intervals.push_back(static_cast<int>((card.due - today).count()));
        // The next review falls on the due day, so the time that passes is the interval just
        // stored. Good on day 0 gives 3 days, and the next Good, on day 3, gives 14.
        today = card.due;
    }
    return intervals;
}

// FSRS-6 written out again from its published description, for the random history.
namespace model {

// By index as used below: 0 to 3 are the first stabilities by grade, 4 and 5 the first difficulty,
// 6 and 7 its later changes, 8 to 10 growth after a recall, 11 to 14 a lapse, 15 and 16 the Hard
// and Easy factors, 17 to 19 a second review on one day, and 20 the decay of recall. Changing one
// moves the expected values of the random test.
const std::vector<double> w = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                               0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                               1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// The factor is chosen so that recall is 0.9 when days equals stability: 1 + factor is then 0.9 to
// the power -1 / w[20], and raising it to -w[20] gives back 0.9. Stability must be above zero.
double recall(double days, double stability) {
    const double factor = std::pow(0.9, -1.0 / w[20]) - 1.0;
    return std::pow(1.0 + factor * days / stability, -w[20]);
}

// The result is not bounded here. Good gives 2.1181, but Easy gives about -4.77, which next clamps
// to 1 for a new card while difficulty uses it as it is.
double d0(int g) {
    return w[4] - std::exp(w[5] * (g - 1)) + 1.0;
}

// The step shrinks as d nears 10, and the result is then drawn slightly towards d0(4). After Good
// the step is zero, so only that pull is left: 2.1181 becomes about 2.1112.
double difficulty(double d, int g) {
    const double after = d - w[6] * (g - 3) * (10.0 - d) / 9.0;
    return std::clamp(w[7] * d0(4) + (1.0 - w[7]) * after, 1.0, 10.0);
}

// A card's stability and difficulty; a new card has s == 0.
struct Memory {
    double s;
    double d;
};

// A review after so many days, with grade g from 1 (Again) to 4 (Easy).
struct Review {
    double days;
    int g;
};

// Needs s above zero, since s is raised to negative powers and recall divides by it; next handles
// a new card itself.
double stability(const Memory& memory, const Review& review) {
    const auto [s, d] = memory;
    const auto [days, g] = review;
    if (days == 0.0) {
        // No day has passed, so recall plays no part. For Good the gain drops below 1 once s is
        // over about 2.12, and the bound at 1 then leaves s unchanged; Again and Hard have no such
        // bound and can lower it.
        const double gain = std::exp(w[17] * (g - 3 + w[18])) * std::pow(s, -w[19]);
        return std::clamp(s * (g >= 3 ? std::max(gain, 1.0) : gain), 0.001, 36500.0);
    }
    const double r = recall(days, s);
    if (g == 1) {
        const double lapse = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0) *
                             std::exp(w[14] * (1.0 - r));
        // The minimum with s keeps a lapse from raising stability. After a very long wait the
        // exponential grows enough for the formula alone to do so when s is small.
        return std::clamp(std::min(lapse, s), 0.001, 36500.0);
    }
    const double penalty = g == 2 ? w[15] : 1.0;
    const double bonus = g == 4 ? w[16] : 1.0;
    // Growth is larger the lower recall had sunk, and smaller for a high d or s. For s = 2.3065, d
    // = 2.1181 and Good after 3 days, recall is about 0.881 and s grows about sixfold to 13.83,
    // hence the 14 days in the table.
    return std::clamp(s * (1.0 + std::exp(w[8]) * (11.0 - d) * std::pow(s, -w[9]) *
                                     (std::exp(w[10] * (1.0 - r)) - 1.0) * penalty * bonus),
                      0.001, 36500.0);
}

struct Step {
    double s;
    double d;
    int interval;
};

Step next(const Memory& memory, const Review& review) {
    const auto [s, d] = memory;
    const int g = review.g;
    std::array<double, 5> stabilities{};
    std::array<int, 5> intervals{};
    // All four grades are worked out, whichever was given, because the interval of one grade
    // depends on those below it. Slot 0 stays unused so that a grade is its own index.
    for (int grade = 1; grade <= 4; ++grade) {
        stabilities.at(grade) = s == 0.0 ? w[grade - 1] : stability(memory, {review.days, grade});
        intervals.at(grade) = std::max(1, static_cast<int>(std::lround(stabilities.at(grade))));
    }
    for (int grade = 2; grade <= 4; ++grade) {
        // Each grade must wait at least a day longer than the one below. For a new card the
        // rounded stabilities 0, 1, 2 and 8 become 1, 2, 3 and 8 days. Stability itself is not
        // changed by this.
        intervals.at(grade) = std::max(intervals.at(grade), intervals.at(grade - 1) + 1);
    }
    const double nextD = s == 0.0 ? std::clamp(d0(g), 1.0, 10.0) : difficulty(d, g);
    // The cap comes after the spreading, which could otherwise push an interval past 36500 when
    // the grade below is already there.
    return {stabilities.at(g), nextD, std::min(intervals.at(g), 36500)};
}

} // namespace model

// Most reviews come between the last one and twice its interval, early, on time or late,
// the same day among them; one in twenty after up to ten years away, when a lapse would
// come out more stable than it went in but for its bound.
int waitFor(const MemoryCard& card, std::mt19937& random) {
    if (std::uniform_int_distribution<int>(0, 19)(random) == 0) {
        return std::uniform_int_distribution<int>(0, 3650)(random);
    }
    const auto interval = static_cast<double>((card.due - card.lastReview).count());
    // The cast drops the fraction, so an interval of 1 gives a wait of 0 or 1 days, and 0 is a
    // second review on the same day.
    return static_cast<int>(std::uniform_real_distribution<double>(0.0, 2.0)(random) * interval);
}

// The tolerance is relative above 1 and absolute below it: about 5.9e-7 for 586, but 1e-9 for
// 0.212. A NaN compares false and so fails the test.
bool near(double value, double expected) {
    return std::abs(value - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

// Days from today to the day given; -1 for none.
long daysFrom(Day today, std::optional<Day> day) {
    return day ? (*day - today).count() : -1;
}

// A negative daysUntilDue makes the card overdue. The due day is set apart from the stability, so
// a test can choose the two independently. The values are given by position and must follow the
// order of MemoryCard's fields.
MemoryCard cardOf(double stability, int daysSinceReview, int daysUntilDue, Day today) {
    return {stability,
            5.0,
            today - std::chrono::days(daysSinceReview),
            today + std::chrono::days(daysUntilDue),
            3,
            0};
}

} // namespace

// Qt Test runs the private slots; one whose name ends in _data fills the table for the slot of the
// same name, which then runs once per row.
class TestReview : public QObject {
    Q_OBJECT

  private slots:
    void referenceHistories_data() {
        // A column's type must be known to Qt's meta-type system, which is why the vectors and
        // enums are declared at the top. The stability and difficulty columns hold the state after
        // the last rating.
        QTest::addColumn<std::vector<Rating>>("ratings");
        QTest::addColumn<std::vector<int>>("intervals");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        using enum Rating;
        QTest::newRow("good five times") << std::vector{Good, Good, Good, Good, Good}
                                         << std::vector{3, 14, 57, 196, 586} << 586.4835 << 2.0906;
        QTest::newRow("again, then good") << std::vector{Again, Good, Good, Good}
                                          << std::vector{1, 3, 8, 22} << 21.6078 << 6.3798;
        QTest::newRow("good, forgotten, good")
            << std::vector{Good, Again, Good, Good} << std::vector{3, 1, 3, 7} << 7.1829 << 7.3702;
        QTest::newRow("easy three times")
            << std::vector{Easy, Easy, Easy} << std::vector{8, 66, 397} << 396.775 << 1.0;
        QTest::newRow("hard, good, forgotten, good")
            << std::vector{Hard, Hard, Good, Again, Good} << std::vector{2, 4, 12, 1, 3} << 2.6563
            << 8.8964;
        QTest::newRow("first review: again")
            << std::vector{Again} << std::vector{1} << 0.212 << 6.4133;
        QTest::newRow("first review: hard")
            << std::vector{Hard} << std::vector{2} << 1.2931 << 5.1122;
        QTest::newRow("first review: good")
            << std::vector{Good} << std::vector{3} << 2.3065 << 2.1181;
        QTest::newRow("first review: easy") << std::vector{Easy} << std::vector{8} << 8.2956 << 1.0;
    }

    void referenceHistories() {
        QFETCH(std::vector<Rating>, ratings);
        QFETCH(std::vector<int>, intervals);
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        MemoryCard card;
        QCOMPARE(reviewOnDueDays(ratings, card), intervals);
        QCOMPARE(fourDecimals(card.stability), fourDecimals(stability));
        QCOMPARE(fourDecimals(card.difficulty), fourDecimals(difficulty));
        QCOMPARE(card.reps, static_cast<int>(ratings.size()));
        // Again on the first review is not a lapse, as nothing had been learned yet, so counting
        // starts at the second rating. The row "again, then good" expects 0 lapses.
        const auto forgotten = std::count(ratings.begin() + 1, ratings.end(), Rating::Again);
        QCOMPARE(card.lapses, static_cast<int>(forgotten));
    }

    // Reviews on the day due, early, late, after years away and twice on one day, each
    // checked against the formulas written out above.
    void randomHistoryFollowsTheFormulas() {
        RandomRun run(20000);
        std::vector<MemoryCard> cards(50);
        std::vector<Day> days(cards.size(), kFirstDay);
        std::uniform_int_distribution<std::size_t> anyCard(0, cards.size() - 1);
        std::uniform_int_distribution<int> anyGrade(1, 4);
        for (unsigned long n = 0; n < run.events; ++n) {
            MemoryCard& card = cards[anyCard(run.random)];
            const bool isNew = neverReviewed(card);
            const int wait = isNew ? 0 : waitFor(card, run.random);
            const Day today = isNew ? kFirstDay : card.lastReview + std::chrono::days(wait);
            const int grade = anyGrade(run.random);
            run.happened(QString("%1 days, grade %2").arg(wait).arg(grade));

            // The prediction starts from the card's own state and not from the model's last
            // result, so rounding differences do not add up over a history. It must be made before
            // card, a reference into the vector, is overwritten.
            const model::Step expected =
                model::next({card.stability, card.difficulty}, {static_cast<double>(wait), grade});
            const MemoryCard before = card;
            // The cast relies on Rating having the values 1 to 4 in the order Again, Hard, Good,
            // Easy.
            card = reviewed(card, static_cast<Rating>(grade), today);
            const int interval = static_cast<int>((card.due - today).count());
            QVERIFY2(near(card.stability, expected.s) && near(card.difficulty, expected.d) &&
                         interval == expected.interval,
                     qPrintable(run.failure(n, QString("S %1 D %2 in %3 days, expected %4 %5 %6")
                                                   .arg(card.stability)
                                                   .arg(card.difficulty)
                                                   .arg(interval)
                                                   .arg(expected.s)
                                                   .arg(expected.d)
                                                   .arg(expected.interval))));
            QCOMPARE(card.lastReview, today);
            QCOMPARE(card.reps, before.reps + 1);
            // Again on a card reviewed before counts as a lapse even when the wait was 0 days.
            QCOMPARE(card.lapses, before.lapses + (!isNew && grade == 1 ? 1 : 0));
        }
    }

    // Forgotten after a thousand days, a chord first forgotten would relearn to 0.228 days;
    // it keeps the 0.212 it had.
    void aLapseNeverRaisesStability() {
        const MemoryCard forgotten = reviewed(MemoryCard{}, Rating::Again, kFirstDay);
        const MemoryCard again =
            reviewed(forgotten, Rating::Again, kFirstDay + std::chrono::days(1000));
        QCOMPARE(again.stability, forgotten.stability);
        QCOMPARE(again.lapses, 1);
    }

    // Rounding to whole days moves the due day by half a day at most, and recall falls by
    // about 0.07 / S a day around it.
    void recallIsNinetyPercentOnTheDueDay_data() {
        QTest::addColumn<std::vector<Rating>>("ratings");
        using enum Rating;
        // A single Good would not fit here: its stability of 2.3065 rounds to 2 days, but the
        // interval is raised to 3 to stay above Hard's. Recall is then about 0.881, outside the
        // 0.017 allowed around 0.9.
        QTest::newRow("good twice") << std::vector{Good, Good};
        QTest::newRow("good five times") << std::vector{Good, Good, Good, Good, Good};
        QTest::newRow("easy") << std::vector{Easy};
        QTest::newRow("easy three times") << std::vector{Easy, Easy, Easy};
        QTest::newRow("forgotten and relearned") << std::vector{Good, Again, Good, Good, Good};
    }

    void recallIsNinetyPercentOnTheDueDay() {
        QFETCH(std::vector<Rating>, ratings);
        MemoryCard card;
        reviewOnDueDays(ratings, card);
        QCOMPARE(retrievability(card, card.lastReview), 1.0);
        const double onDueDay = retrievability(card, card.due);
        // Half a day at 0.07 / S a day is 0.035 / S; 0.04 leaves a little room for the curve.
        QVERIFY2(std::abs(onDueDay - kDesiredRetention) <= 0.04 / card.stability,
                 qPrintable(QString("%1 with S %2").arg(onDueDay).arg(card.stability)));
        QVERIFY(retrievability(card, card.due - std::chrono::days(1)) > onDueDay);
        QVERIFY(retrievability(card, card.due + std::chrono::days(1)) < onDueDay);
        QCOMPARE(retrievability(MemoryCard{}, kFirstDay), 0.0);
    }

    void answersAreRatedByRightnessAndPace_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<Task>("task");
        QTest::addColumn<Rating>("rating");
        QTest::newRow("wrong, at once") << false << 500 << Task::NameRead << Rating::Again;
        QTest::newRow("wrong, slowly") << false << 30000 << Task::NameRead << Rating::Again;
        // These rows fix both edges of Good: exactly half and exactly twice the pace still belong
        // to it, and one millisecond beyond either changes the rating.
        QTest::newRow("under half the pace") << true << 1999 << Task::NameRead << Rating::Easy;
        QTest::newRow("half the pace") << true << 2000 << Task::NameRead << Rating::Good;
        QTest::newRow("at the pace") << true << 4000 << Task::NameRead << Rating::Good;
        QTest::newRow("twice the pace") << true << 8000 << Task::NameRead << Rating::Good;
        QTest::newRow("over twice the pace") << true << 8001 << Task::NameRead << Rating::Hard;
        // The same 3900 ms would be Good for NameRead, whose half pace is 2000 ms. Easy here needs
        // a pace above 7800 ms.
        QTest::newRow("building takes longer") << true << 3900 << Task::BuildOnKeys << Rating::Easy;
        QTest::newRow("hearing takes the sound") << true << 2400 << Task::NameHeard << Rating::Easy;
        QTest::newRow("a progression takes longest")
            << true << 19000 << Task::NameProgression << Rating::Good;
    }

    void answersAreRatedByRightnessAndPace() {
        QFETCH(bool, right);
        QFETCH(int, milliseconds);
        QFETCH(Task, task);
        QFETCH(Rating, rating);
        QCOMPARE(ratingOf(right, std::chrono::milliseconds(milliseconds), task), rating);
    }

    // Chord 2 is less overdue than chord 1 but far less likely to be recalled.
    void todaysReviewAsksDueThenWeakSpotsThenNewChords() {
        const Day today = kFirstDay;
        // Time since review over stability is 1.1 for chord 1, 2 for chord 2 and about 1.03 for
        // chord 8, so the due order by lowest recall is 2, 1, 8. Chord 9 has a card but no review,
        // so it still counts as new.
        std::vector<ChordCard> cards = {
            {1, cardOf(100.0, 110, -10, today)}, {2, cardOf(2.0, 4, -2, today)},
            {3, cardOf(5.0, 4, 1, today)},       {4, cardOf(10.0, 5, 5, today)},
            {8, cardOf(30.0, 31, 0, today)},     {9, MemoryCard{}}};
        // Mistakes add up by the first chord: 6 has 2 + 3 = 5, most often with 9, and 5 has 3 + 1
        // = 4, most often with 6. Chord 7 falls to the limit of two, chord 2 has fewer than two
        // mistakes, and 3 paired with itself is no confusion.
        const std::vector<ConfusionCount> confusions = {{5, 6, 3}, {5, 7, 1}, {6, 5, 2},
                                                        {6, 9, 3}, {7, 8, 2}, {3, 3, 10},
                                                        {5, 6, 0}, {2, 12, 1}};
        const std::vector<ChordId> level = {1, 5, 9, 10, 11, 12, 13, 10};
        const ReviewLimits limits{.weakSpots = 2, .newChords = 2, .leastMistakes = 2};

        // The second pass takes the cards in reverse and expects the same answer, so the result
        // must not depend on their order.
        for (int order = 0; order < 2; ++order) {
            const TodaysReview review = todaysReview(cards, confusions, level, today, limits);
            QCOMPARE(review.due, (std::vector<ChordId>{2, 1, 8}));
            QCOMPARE(review.dueCount(), 3U);
            QCOMPARE(review.weakSpots, (std::vector<WeakSpot>{{6, 9, 5}, {5, 6, 4}}));
            QCOMPARE(review.newChords, (std::vector<ChordId>{9, 10}));
            // Chords 9 to 13, with the repeated 10 counted once. Chord 5 has no card but is not
            // counted, having confusions of its own; 12 is counted although it was given as a
            // wrong answer.
            QCOMPARE(review.neverAsked, 5U);
            QCOMPARE(daysFrom(today, review.nextDue), 1);
            // Two of the five reviewed cards, 3 and 4; chord 9 is left out of the share, or it
            // would be 2 of 6.
            QCOMPARE(review.likelyRecalled.value_or(-1.0), 0.4);
            std::reverse(cards.begin(), cards.end());
        }
    }

    void withNothingDueTheNextDueDayIsSaid() {
        const Day today = kFirstDay;
        const std::vector<ChordCard> cards = {{1, cardOf(9.0, 1, 8, today)},
                                              {2, cardOf(3.0, 1, 2, today)}};
        const TodaysReview review = todaysReview(cards, {}, {}, today);
        QVERIFY(review.due.empty());
        QVERIFY(review.weakSpots.empty());
        QVERIFY(review.newChords.empty());
        QCOMPARE(daysFrom(today, review.nextDue), 2);
        QCOMPARE(review.likelyRecalled.value_or(-1.0), 1.0);
        // With no cards both values are absent instead of zero, so a caller must check before
        // reading them.
        QVERIFY(!todaysReview({}, {}, {}, today).nextDue);
        QVERIFY(!todaysReview({}, {}, {}, today).likelyRecalled);
    }
};

// No application object is created, as these tests need no event loop. The .moc file is included
// because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestReview)
#include "tst_review.moc"
