// The Progress window over a seeded record of ninety days: its charts and tables hold the
// seeded figures for each choice of days, in each language the program speaks, unclipped;
// the tables let Tab go on; the export writes answers that read back and a PDF of one page;
// the practice window offers it only with a record.

#include "app/controls/CalendarDays.h"
#include "app/controls/FiguresTable.h"
#include "app/controls/Translation.h"
#include "app/progress/ProgressCharts.h"
#include "app/progress/ProgressWindow.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/PracticeWindow.h"
#include "app/windows/RecordKeeper.h"
#include "tests/CsvSupport.h"
#include "tests/ProgressSeed.h"
#include "tests/WidgetTestSupport.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

using namespace tonalith;
using namespace tonalith::progress;
using progress_window::ProgressRole;

// Drives the real Progress window over one seeded record and compares what its charts, tables and
// files hold with figures recounted from the seed. initTestCase opens and fills the record once,
// and the tests then build their own windows over it, so none of them may change it; the test that
// adds a learner uses a separate file. Widgets are found by object name, which makes those names
// part of what is tested. Text is translated as a window is built, so a Language has to be
// installed before its window and outlive it.
Q_DECLARE_METATYPE(tonalith::progress::Stretch)

namespace {

// Finds a series by its shown name, or takes the chart's first one if the name is empty. The chart
// must exist in the window. The result is null if no series matches, or if the first match is of
// another type than the one asked for.
template <typename Series>
Series* seriesNamed(const ProgressWindow& window, const char* chart, const QString& name) {
    const auto* view = window.findChild<QChartView*>(chart);
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->name() == name || name.isEmpty()) {
            return qobject_cast<Series*>(series);
        }
    }
    return nullptr;
}

// Qt gives the offset in seconds and the seed takes minutes: 7200 becomes 120.
int utcOffsetNow() {
    return QDateTime::currentDateTime().offsetFromUtc() / 60;
}

// The translation of a language for as long as it lives.
class Language {
  public:
    explicit Language(const QString& code) {
        // English is the language of the source texts, so it needs no translator and the pointer
        // stays null.
        if (code != QLatin1String("en")) {
            translator_ = installTranslation(QLocale(code));
        }
    }
    ~Language() {
        if (translator_ != nullptr) {
            // Taken out of the application before it is deleted, so that no lookup can reach a
            // translator that is gone.
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
        }
    }
    // Neither copied nor moved: two objects holding the same translator would delete it twice.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    Language(Language&&) = delete;
    Language& operator=(Language&&) = delete;
    // Lets a test tell a translation that failed to load from one that is in use.
    [[nodiscard]] bool installed() const { return translator_ != nullptr; }

  private:
    QTranslator* translator_ = nullptr;
};

} // namespace

// The members are shared by all the tests. The folder is declared first and so outlives the keeper
// whose record lies in it.
class TestProgressWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void figuresOfEachStretch_data();
    void figuresOfEachStretch();
    void learnedShares();
    void chartsInThePalette_data();
    void chartsInThePalette();
    void everyControlNamed();
    void tabLeavesTheTables();
    void exportedAnswersReadBack();
    void summaryIsOnePage();
    void offeredOnlyWithARecord();
    void cleanupTestCase();

  private:
    QTemporaryDir folder_;
    std::unique_ptr<RecordKeeper> keeper_;
};

void TestProgressWindow::initTestCase() {
    test::quietOffscreenPlugin();
    keeper_ = std::make_unique<RecordKeeper>(folder_.filePath("record.sqlite").toStdString());
    // The record can be used only once the keeper is open, so this comes before the check and the
    // seeding.
    keeper_->open();
    QVERIFY(keeper_->record() != nullptr);
    // Seeded up to the window's own today and at this machine's offset, because the window reads
    // the clock itself and cannot be given a fixed day.
    test::seedPractice(*keeper_->record(), ProgressWindow::today(), utcOffsetNow());
}

void TestProgressWindow::figuresOfEachStretch_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Stretch>("stretch");
    QTest::addColumn<int>("days");
    const std::array<std::pair<Stretch, int>, 4> stretches = {
        {{Stretch::LastWeek, 7},
         {Stretch::LastMonth, 30},
         {Stretch::LastQuarter, 90},
         {Stretch::AllTime, test::kSeededDays}}};
    // Four languages by four stretches make sixteen rows. The suffix for all time keeps its name
    // apart from a fixed stretch that may have just as many days.
    for (const char* language : {"en", "de", "fr", "es"}) {
        for (const auto& [stretch, days] : stretches) {
            QTest::addRow("%s, %d days%s", language, days,
                          stretch == Stretch::AllTime ? " (all time)" : "")
                << QString::fromLatin1(language) << stretch << days;
        }
    }
}

// The charts' series and the table of days hold each seeded day, the oldest first, in the
// language's words and numbers; nothing is clipped, at the scale the test runs at.
void TestProgressWindow::figuresOfEachStretch() {
    QFETCH(QString, language);
    QFETCH(Stretch, stretch);
    QFETCH(int, days);
    // Declared before the window, so that the window is built in this language and destroyed
    // before the translation goes.
    const Language speaking(language);
    QCOMPARE(speaking.installed(), language != QLatin1String("en"));
    ProgressWindow window(keeper_->record(), keeper_->learner());
    window.chooseStretch(stretch);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The series are looked up by their translated names, so a missing translation on either side
    // would leave a null pointer here.
    auto* answered = seriesNamed<QLineSeries>(window, "AnswersChart", answeredSeriesName());
    auto* share = seriesNamed<QLineSeries>(window, "AnswersChart", shareRightSeriesName());
    auto* median = seriesNamed<QLineSeries>(window, "TimesChart", medianSeriesName());
    QVERIFY(answered && share && median);
    QCOMPARE(answered->count(), days);
    const auto* table = window.findChild<FiguresTable*>("DaysTable");
    QCOMPARE(table->rowCount(), days);
    const QLocale locale = languageLocale();
    // Index into the share and median series, which have points only for days with answers, while
    // the count of answers has one for every day. If the second of three days is empty, the third
    // is point 2 of the answers but point 1 of the shares.
    int withAnswers = 0;
    for (int i = 0; i < days; ++i) {
        const int daysAgo = days - 1 - i;
        const int answers = test::answersOnDay(daysAgo);
        QCOMPARE(answered->at(i).y(), answers);
        QCOMPARE(table->item(i, 0)->text(), locale.toString(answers));
        QCOMPARE(table->verticalHeaderItem(i)->text(),
                 locale.toString(dateOf(ProgressWindow::today() - std::chrono::days{daysAgo}),
                                 QLocale::ShortFormat));
        if (answers > 0) {
            const int right = answers - answers / 3; // every third answer wrong
            // In percent: 4 right of 5 is 80.
            QCOMPARE(share->at(withAnswers).y(), 100.0 * right / answers);
            // The middle time, or the mean of the two middle ones, in whole milliseconds; the
            // chart shows it in seconds, so 1250 is drawn at 1.25.
            const int middle = (test::millisecondsOf(daysAgo, (answers - 1) / 2) +
                                test::millisecondsOf(daysAgo, answers / 2)) /
                               2;
            QCOMPARE(median->at(withAnswers).y(), middle / 1000.0);
            ++withAnswers;
        }
    }
    // Also shows that no extra point was drawn for a day without answers.
    QCOMPARE(share->count(), withAnswers);
    QCOMPARE(median->count(), withAnswers);
    const QString heading = QCoreApplication::translate("Progress", "Answered");
    // The heading for screen readers is a text of its own, apart from the one drawn.
    QCOMPARE(table->horizontalHeaderItem(0)->data(Qt::AccessibleTextRole).toString(), heading);
    // The word must differ from the English one in every other language, which proves that the
    // translation really took effect.
    QCOMPARE(heading == QLatin1String("Answered"), language == QLatin1String("en"));
    // A cell is read out together with its heading, since a bare number would say nothing to
    // someone who cannot see the column.
    QVERIFY(table->item(0, 0)->data(Qt::AccessibleTextRole).toString().contains(heading));

    QVERIFY2(test::clippedTexts(&window).isEmpty(),
             qPrintable(test::clippedTexts(&window).join(", ")));
    QVERIFY2(test::cutStatistics(&window).isEmpty(),
             qPrintable(test::cutStatistics(&window).join(", ")));
    // Drawn at the screen's own density: twice the pixels at twice the scale.
    const QPixmap shot = window.findChild<QChartView*>("AnswersChart")->grab();
    QCOMPARE(shot.devicePixelRatio(), window.devicePixelRatioF());
    // Rounded because the ratio may be a fraction: a view 601 wide at 1.5 gives 902 pixels.
    QCOMPARE(shot.width(), qRound(window.findChild<QChartView*>("AnswersChart")->width() *
                                  window.devicePixelRatioF()));
}

void TestProgressWindow::learnedShares() {
    ProgressWindow window(keeper_->record(), keeper_->learner());
    // The empty name takes the first series, which holds all the bars.
    auto* bars = seriesNamed<QBarSeries>(window, "LearnedChart", {});
    QVERIFY(bars != nullptr);
    // Major, minor and the dominant seventh; as a whole, in root position and in first
    // inversion.
    QCOMPARE(bars->count(), 3);
    const QList<QBarSet*> sets = bars->barSets();
    QCOMPARE(sets.at(0)->label(), wholeKindSetName());
    const QList<qreal> whole = {sets.at(0)->at(0), sets.at(0)->at(1), sets.at(0)->at(2)};
    // Per cent learned of major, minor and seventh: 2 of 2, 1 of 2 and 0 of 1.
    QCOMPARE(whole, (QList<qreal>{100, 50, 0}));
    QCOMPARE(sets.at(2)->at(1), 0.0); // minor, first inversion: forgotten
    const auto* table = window.findChild<FiguresTable*>("LearnedTable");
    QCOMPARE(table->rowCount(), 3);
    // Row 1 is minor: chords practised, chords learned and the share.
    QCOMPARE(table->item(1, 0)->text(), "2");
    QCOMPARE(table->item(1, 1)->text(), "1");
    QCOMPARE(table->item(1, 2)->text(), "50%");
    const auto* mistakes = window.findChild<FiguresTable*>("MistakesTable");
    // The table stops at a set number of rows, however many mistakes the record holds.
    QCOMPARE(static_cast<std::size_t>(mistakes->rowCount()),
             std::min(window.shown().mistakes.size(), progress_window::kMostMistakesShown));
    // Without this, an empty table over an empty list would pass the comparison above.
    QVERIFY(mistakes->rowCount() > 0);
}

void TestProgressWindow::chartsInThePalette_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    // The three colours of a row all differ, so a colour taken from the wrong role is noticed.
    QTest::newRow("light") << QColor(0xfa, 0xfa, 0xf5) << QColor(0x20, 0x20, 0x20)
                           << QColor(0x30, 0x60, 0xc0);
    QTest::newRow("dark") << QColor(0x1e, 0x1e, 0x22) << QColor(0xee, 0xee, 0xee)
                          << QColor(0xe0, 0x90, 0x30);
}

// A desktop's palette, dark or light, colours the charts' background, words and series, also
// when it changes while the window is open.
void TestProgressWindow::chartsInThePalette() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    ProgressWindow window(keeper_->record(), keeper_->learner());
    QPalette palette = window.palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, highlight);
    // Set after the charts were built, so they have to follow the change. No event loop runs
    // before the checks, which means they must do so at once.
    window.setPalette(palette);
    for (const char* name : {"AnswersChart", "TimesChart", "LearnedChart"}) {
        const QChart* chart = window.findChild<QChartView*>(name)->chart();
        QCOMPARE(chart->backgroundBrush().color(), base);
        QCOMPARE(chart->titleBrush().color(), text);
        for (const QAbstractAxis* axis : chart->axes()) {
            QCOMPARE(axis->labelsBrush().color(), text);
        }
    }
    // The highlight colour goes to the answers series and to the first set of bars, the one for
    // whole kinds.
    QCOMPARE(seriesNamed<QLineSeries>(window, "AnswersChart", answeredSeriesName())->color(),
             highlight);
    QCOMPARE(seriesNamed<QBarSeries>(window, "LearnedChart", {})->barSets().at(0)->color(),
             highlight);
}

void TestProgressWindow::everyControlNamed() {
    ProgressWindow window(keeper_->record(), keeper_->learner());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Goes through the window's own table of controls, so a row added there is tested without a
    // change here.
    for (const ControlRow& row : progress_window::kControls) {
        auto* made = window.findChild<QWidget*>(QString::fromUtf8(row.name));
        QVERIFY2(made != nullptr, row.name.data());
        // These kinds must carry an accessible name; of the other kinds only their presence is
        // checked.
        if (row.kind == ControlKind::Table || row.kind == ControlKind::Chart ||
            row.kind == ControlKind::Group || row.kind == ControlKind::PushButton) {
            QVERIFY2(!made->accessibleName().isEmpty(), row.name.data());
        }
    }
    for (const char* table : {"DaysTable", "LearnedTable", "MistakesTable"}) {
        QVERIFY(!window.findChild<QWidget*>(table)->accessibleDescription().isEmpty());
    }
    // A learner's name is shown as it is written, never as markup.
    const auto* learner = window.findChild<QLabel*>("Learner");
    QCOMPARE(learner->textFormat(), Qt::PlainText);
    // Runs of white space in the name are folded into single spaces before the comparison, as the
    // label shows them.
    QVERIFY(learner->text().contains(
        QString::fromStdString(std::string(test::kSeededLearner)).simplified()));
}

void TestProgressWindow::tabLeavesTheTables() {
    ProgressWindow window(keeper_->record(), keeper_->learner());
    window.show();
    // Keyboard focus is given only within the active window, so the test waits for that before it
    // presses keys.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const char* name : {"DaysTable", "LearnedTable", "MistakesTable"}) {
        auto* table = window.findChild<QWidget*>(name);
        // By default a Qt table keeps both keys to move between its cells, which would trap
        // someone who works by keyboard.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Focus is put back before each key, because the key before it has moved it away.
            table->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), table);
            QTest::keyClick(table, key);
            QVERIFY2(QApplication::focusWidget() != table, name);
        }
    }
}

void TestProgressWindow::exportedAnswersReadBack() {
    ProgressWindow window(keeper_->record(), keeper_->learner());
    const QString file = folder_.filePath("answers.csv");
    // Works on a window that was never shown.
    QVERIFY(window.exportAnswers(file));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const std::vector<test::CsvRow> rows = test::parsedCsv(bytes.toStdString());
    int seeded = 0;
    for (int daysAgo = 0; daysAgo < test::kSeededDays; ++daysAgo) {
        seeded += test::answersOnDay(daysAgo);
    }
    // One row for each seeded answer and one for the headings.
    QCOMPARE(rows.size(), static_cast<std::size_t>(seeded + 1));
    QCOMPARE(rows.at(0).at(1), "time");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).at(0), std::string(test::kSeededLearner));
        // Only the form is checked, not the exact text, because the offset written depends on the
        // time zone of the machine.
        const QDateTime time =
            QDateTime::fromString(QString::fromStdString(rows.at(i).at(1)), Qt::ISODateWithMs);
        QVERIFY(time.isValid());
    }
    // A file that cannot be created, here for want of its folder, is reported by the return value.
    QVERIFY(!window.exportAnswers(folder_.filePath("no folder/answers.csv")));
}

void TestProgressWindow::summaryIsOnePage() {
    ProgressWindow window(keeper_->record(), keeper_->learner());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString file = folder_.filePath("summary.pdf");
    QVERIFY(window.exportSummary(file));
    QFile written(file);
    // Opened afresh, so the whole document has to be on disk by the time the export returns.
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    // The character after the word tells a page from the tree of pages, whose type is written with
    // an s at the end and must not be counted.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
             1);
    QVERIFY(pdf.size() > 10'000); // the charts are in it
}

void TestProgressWindow::offeredOnlyWithARecord() {
    // Declared before both practice windows, which hold its address, so that it outlives them.
    ChordPlayer silent;
    {
        PracticeWindow practice(
            &silent, [] { return NoteNaming::English; }, 1);
        practice.show();
        // Without a keeper the button still exists and is only hidden.
        QVERIFY(!practice.findChild<QPushButton*>("ShowProgress")->isVisible());
    }
    // A file of its own, so that the learner added below never enters the record the other tests
    // share.
    auto* keeper = new RecordKeeper(folder_.filePath("practice.sqlite").toStdString());
    PracticeWindow practice(
        &silent, [] { return NoteNaming::English; }, 1, nullptr, keeper);
    practice.show();
    auto* button = practice.findChild<QPushButton*>("ShowProgress");
    QVERIFY(button->isVisible());
    QVERIFY(!button->accessibleName().isEmpty());
    button->click();
    // From the library the practice window opens, not the window linked into this test.
    auto* progress = practice.findChild<QWidget*>("frmProgress");
    QVERIFY(progress != nullptr);
    QVERIFY(progress->isVisible());
    button->click();
    // The second click brings back the window already made; hidden ones would be counted too.
    QCOMPARE(practice.findChildren<QWidget*>("frmProgress").size(), 1);
    // Another learner chosen in the practice window is shown at once.
    const record::AddedLearner ben = keeper->record()->addLearner("Ben");
    QCOMPARE(ben.problem, record::NameProblem::None);
    keeper->chooseLearner(ben.id);
    // Waits, since the label may change only once events have been handled. The context is the
    // full class name, under which the window's texts are looked up.
    QTRY_COMPARE(progress->findChild<QLabel*>("Learner")->text(),
                 QCoreApplication::translate("tonalith::ProgressWindow", "Learner: %1").arg("Ben"));
}

// Runs after all the tests and lists by name any window they left behind.
void TestProgressWindow::cleanupTestCase() {
    QCOMPARE(test::windowsLeftOver(), QStringList());
}

// Widgets and charts need a full application, unlike the tests of the core.
QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
