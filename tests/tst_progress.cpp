// The Progress core over a seeded record of ninety days: every day of a stretch with its
// figures, how much of each kind is learned, the confusions of all time, and the answers as
// comma-separated values.

#include "progress/AnswersCsv.h"
#include "progress/Progress.h"
#include "tests/CsvSupport.h"
#include "tests/ProgressSeed.h"

#include <QTemporaryDir>
#include <QTest>
#include <map>

using namespace tonalith;
using namespace tonalith::progress;
using namespace std::chrono;

// Checks progressOf and the export to comma-separated values against figures recounted from the
// same seed that fills the record. A test that needs a record builds its own Seeded, which opens a
// new file in a temporary folder and, unless told otherwise, fills it with practice up to kToday.
// The offset given to Seeded must match the one given to progressOf, or answers near midnight fall
// on a neighbouring day. The time and escaping tests need no record and run once for each row that
// their data slot adds.
Q_DECLARE_METATYPE(tonalith::progress::Stretch)

namespace {

// Fixed, so that no expected figure depends on the day the tests run.
const review::Day kToday = review::Day{days{20'807}}; // 2026-12-20

struct Seeded {
    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it: the record is gone by the time the
    // folder is removed.
    std::unique_ptr<record::Record> record;
    explicit Seeded(int utcOffsetMinutes, bool practised = true) {
        record = std::make_unique<record::Record>(folder.filePath("record.sqlite").toStdString());
        if (practised) {
            test::seedPractice(*record, kToday, utcOffsetMinutes);
        }
    }
};

// Counts back from today, which is day 0: a stretch of 7 adds up days 0 to 6.
int answersSeeded(int stretchDays) {
    int sum = 0;
    for (int daysAgo = 0; daysAgo < stretchDays; ++daysAgo) {
        sum += test::answersOnDay(daysAgo);
    }
    return sum;
}

// Averages the two middle answers by index, which are the same one for an odd count: 5 answers
// give index 2 twice, 4 give 1 and 2. The average is cut to whole milliseconds. A day without
// answers has no median, so callers must leave it out; here both indices would come to 0.
int medianSeeded(int daysAgo) {
    const int answers = test::answersOnDay(daysAgo);
    const int lower = test::millisecondsOf(daysAgo, (answers - 1) / 2);
    const int upper = test::millisecondsOf(daysAgo, answers / 2);
    return (lower + upper) / 2;
}

} // namespace

class TestProgress : public QObject {
    Q_OBJECT

  private slots:
    void everyDayOfTheStretch_data();
    void everyDayOfTheStretch();
    void learnedShareByKindAndInversion();
    void mistakesOfAllTimeMostFrequentFirst();
    void emptyRecordShowsTodayOnly();
    void weakestChordsFirst();
    void isoTimeWithOffset_data();
    void isoTimeWithOffset();
    void fieldsEscaped_data();
    void fieldsEscaped();
    void answersReadBack();
};

void TestProgress::everyDayOfTheStretch_data() {
    // The column names and types have to match the QFETCH lines of the test, which looks its
    // values up by name.
    QTest::addColumn<Stretch>("stretch");
    QTest::addColumn<int>("utcOffsetMinutes");
    QTest::addColumn<int>("days");
    QTest::newRow("week, UTC+1") << Stretch::LastWeek << 60 << 7;
    QTest::newRow("30 days, UTC-5") << Stretch::LastMonth << -300 << 30;
    QTest::newRow("90 days, UTC+9") << Stretch::LastQuarter << 540 << 90;
    QTest::newRow("all time, UTC-5") << Stretch::AllTime << -300 << test::kSeededDays;
}

// Answers up to near midnight land on the learner's own day, whatever the offset.
void TestProgress::everyDayOfTheStretch() {
    QFETCH(Stretch, stretch);
    QFETCH(int, utcOffsetMinutes);
    QFETCH(int, days);
    Seeded seeded(utcOffsetMinutes);
    const ProgressDisplay shown =
        progressOf(*seeded.record, {1, stretch, kToday, utcOffsetMinutes});
    // A failed QCOMPARE leaves the test at once, so the loop below never reads past the end of the
    // days.
    QCOMPARE(shown.days.size(), static_cast<std::size_t>(days));
    QCOMPARE(shown.first, kToday - std::chrono::days{days - 1});
    QCOMPARE(shown.last, kToday);
    for (int i = 0; i < days; ++i) {
        const DayFigures& day = shown.days.at(static_cast<std::size_t>(i));
        // The days run from oldest to newest while the seed counts backwards: of 7 days, i = 0 is
        // 6 days ago and i = 6 is today.
        const int daysAgo = days - 1 - i;
        const int answers = test::answersOnDay(daysAgo);
        QCOMPARE(day.day, kToday - std::chrono::days{daysAgo});
        QCOMPARE(day.answered, answers);
        // Every third answer is seeded wrong, rounded down: of 5 answers 1 is wrong and 4 are
        // right, of 2 none is wrong.
        QCOMPARE(day.rightFirstTry, answers - answers / 3);
        // A day without practice stays in the list with a median of 0.
        QCOMPARE(day.medianMilliseconds, answers == 0 ? 0 : medianSeeded(daysAgo));
        // Without answers there is no share at all, which keeps a day off apart from a day with
        // everything wrong.
        QCOMPARE(day.shareRight().has_value(), answers > 0);
    }
    QCOMPARE(shown.answered(), answersSeeded(days));
}

void TestProgress::learnedShareByKindAndInversion() {
    Seeded seeded(0);
    const ProgressDisplay shown = progressOf(*seeded.record, {1, Stretch::LastWeek, kToday, 0});
    // The numbers are the chords practised and how many of them are learned. They are the sums of
    // the rows by inversion below: minor has 1 of 1 in root position and 0 of 1 in first
    // inversion, which makes 1 of 2.
    const std::vector<Learned> byKind = {{ChordKind::Major, std::nullopt, 2, 2},
                                         {ChordKind::Minor, std::nullopt, 2, 1},
                                         {ChordKind::Seventh, std::nullopt, 1, 0}};
    QCOMPARE(shown.byKind, byKind);
    const std::vector<Learned> byInversion = {{ChordKind::Major, Inversion::Root, 1, 1},
                                              {ChordKind::Major, Inversion::First, 1, 1},
                                              {ChordKind::Minor, Inversion::Root, 1, 1},
                                              {ChordKind::Minor, Inversion::First, 1, 0},
                                              {ChordKind::Seventh, Inversion::Root, 1, 0}};
    QCOMPARE(shown.byInversion, byInversion);
    QCOMPARE(shown.byKind.at(1).share(), 0.5);
    // Sixty days on, nothing reviewed since is above the line any more.
    const ProgressDisplay later =
        progressOf(*seeded.record, {1, Stretch::LastWeek, kToday + std::chrono::days{60}, 0});
    for (const Learned& kind : later.byKind) {
        QCOMPARE(kind.learned, 0);
    }
}

void TestProgress::mistakesOfAllTimeMostFrequentFirst() {
    Seeded seeded(0);
    // Counts each pair of expected and given chord over the whole seed, although the display below
    // is asked for the last week only: mistakes do not follow the stretch.
    std::map<std::pair<std::string, std::string>, int> expected;
    for (int daysAgo = 0; daysAgo < test::kSeededDays; ++daysAgo) {
        for (int index = 0; index < test::answersOnDay(daysAgo); ++index) {
            const record::Answer answer = test::seededAnswer(kToday, daysAgo, index, 0);
            if (!answer.right) {
                ++expected[{answer.expected, answer.given}];
            }
        }
    }
    const ProgressDisplay shown = progressOf(*seeded.record, {1, Stretch::LastWeek, kToday, 0});
    // Compared before the loop, because looking up an unknown pair in the map would add it with a
    // count of 0.
    QCOMPARE(shown.mistakes.size(), expected.size());
    for (std::size_t i = 0; i < shown.mistakes.size(); ++i) {
        const Mistake& mistake = shown.mistakes.at(i);
        QVERIFY(mistake.expected != mistake.given);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(mistake.count, (expected[{mistake.expected, mistake.given}]));
        // Equal counts may come in either order. The first mistake has nothing before it, and i -
        // 1 would wrap round there.
        QVERIFY(i == 0 || shown.mistakes.at(i - 1).count >= mistake.count);
    }
}

void TestProgress::emptyRecordShowsTodayOnly() {
    Seeded seeded(0, false);
    // With no first answer to start from, all time shrinks to today alone, its figures left at
    // their defaults.
    const ProgressDisplay shown = progressOf(*seeded.record, {1, Stretch::AllTime, kToday, 0});
    QCOMPARE(shown.days.size(), std::size_t{1});
    QCOMPARE(shown.days.front(), (DayFigures{kToday}));
    QVERIFY(shown.byKind.empty());
    QVERIFY(shown.mistakes.empty());
}

void TestProgress::weakestChordsFirst() {
    Seeded seeded(0);
    const ProgressDisplay shown = progressOf(*seeded.record, {1, Stretch::LastWeek, kToday, 0});
    // Exactly two chords by inversion have nothing learned, minor in first inversion and the
    // seventh in root position. By kind only the seventh has, so two zeros cannot come from that
    // list.
    const std::vector<Learned> weak = weakest(shown, 2);
    QCOMPARE(weak.size(), std::size_t{2});
    for (const Learned& chord : weak) {
        QCOMPARE(chord.learned, 0);
    }
}

void TestProgress::isoTimeWithOffset_data() {
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("iso");
    // The braces give the value the column's exact type; a plain literal may be a different
    // integer type, which the row would reject.
    QTest::newRow("UTC") << qint64{0} << 0 << "1970-01-01T00:00:00.000+00:00";
    QTest::newRow("summer in Berlin")
        << qint64{1'782'000'000'250} << 120 << "2026-06-21T02:00:00.250+02:00";
    QTest::newRow("New York, the day before")
        << qint64{1'782'000'000'250} << -240 << "2026-06-20T20:00:00.250-04:00";
    QTest::newRow("India, half an hour")
        << qint64{1'782'000'000'250} << 330 << "2026-06-21T05:30:00.250+05:30";
}

void TestProgress::isoTimeWithOffset() {
    QFETCH(qint64, time);
    QFETCH(int, offset);
    QFETCH(QString, iso);
    QCOMPARE(QString::fromStdString(isoTime(time, offset)), iso);
}

void TestProgress::fieldsEscaped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "major"
                           << "major";
    // A comma, a quote or a line break puts the whole field in quotes, and a quote inside is
    // doubled; other text passes unchanged.
    QTest::newRow("comma") << "48,52,55"
                           << R"("48,52,55")";
    QTest::newRow("quote") << R"(say "hi")"
                           << R"("say ""hi""")";
    QTest::newRow("line break") << "two\nlines"
                                << "\"two\nlines\"";
    QTest::newRow("umlaut") << "Jürgen"
                            << "Jürgen";
}

void TestProgress::fieldsEscaped() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(QString::fromStdString(csvField(text.toStdString())), field);
}

void TestProgress::answersReadBack() {
    Seeded seeded(60);
    const std::vector<record::Answer> answers =
        seeded.record->answers(1, {0, progress::millisOf(kToday + std::chrono::days{2})});
    QCOMPARE(answers.size(), static_cast<std::size_t>(answersSeeded(test::kSeededDays)));
    const std::string text =
        answersCsv(test::kSeededLearner, answers, [](record::Millis) { return 60; });
    const std::vector<test::CsvRow> rows = test::parsedCsv(text);
    // One row more than there are answers, for the headings.
    QCOMPARE(rows.size(), answers.size() + 1);
    const std::vector<std::string_view> columns = csvColumns();
    QCOMPARE(rows.front(), test::CsvRow(columns.begin(), columns.end()));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const test::CsvRow& row = rows.at(i + 1);
        const record::Answer& answer = answers.at(i);
        // Checked for each row before the fields are read by their position.
        QCOMPARE(row.size(), columns.size());
        QCOMPARE(row.at(0), std::string(test::kSeededLearner));
        QCOMPARE(row.at(1), isoTime(answer.time, 60));
        QCOMPARE(row.at(5), answer.question.kind);
        QCOMPARE(row.at(9), answer.given);
        QCOMPARE(row.at(11), std::string(answer.right ? "yes" : "no"));
        QCOMPARE(row.at(13), std::to_string(answer.milliseconds));
    }
}

// Needs no display: only a core application is made.
QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
