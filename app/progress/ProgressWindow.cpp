/*
 * Shows one learner's practice figures for a chosen stretch of days in a window built from a table
 * of control rows. Construction makes the controls, lays them out and connects them; showProgress
 * then reads the record into shown_, and the labels, charts and tables are filled from there.
 * Choosing another stretch or learner changes one field and runs showProgress again. mistakes_
 * keeps the confusions together with the learner they were read for, so a change of days doesn't
 * read them again. Export asks for a file and hands it to the writer of the answers or of the
 * summary, which draws these same charts.
 */
#include "app/progress/ProgressWindow.h"

#include "app/controls/CalendarDays.h"
#include "app/controls/ChordWords.h"
#include "app/controls/Controls.h"
#include "app/controls/FiguresTable.h"
#include "app/controls/Translation.h"
#include "app/progress/ProgressCharts.h"
#include "learning/RecordIds.h"
#include "notation/NoteNamer.h"
#include "practice/KeyQuestion.h"
#include "practice/Question.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <span>

namespace tonalith {

using namespace progress;
using progress_window::Place;
using progress_window::ProgressRole;

namespace {

// This is both the smallest size a chart may shrink to and the measure by which resizeEvent
// decides whether two fit in a row.
constexpr QSize kLeastChart(300, 240);
// As large as the figures want where the screen allows.
constexpr QSize kOpeningSize(900, 760);
constexpr double kPerCent = 100;
constexpr double kMillisPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;

// Smooth lines and text, at any device pixel ratio.
QWidget* chartView(QWidget* parent) {
    // The view puts the chart in its own scene and so has charge of deleting it; chart() reaches
    // it through the view.
    auto* view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setRenderHint(QPainter::TextAntialiasing);
    return view;
}

QString progressText(std::string_view text) {
    return translated(text, progress_window::kContext);
}

// Rows of one line each may all take the first one's height, which spares measuring
// thousands of them (ten years of days took 75 ms).
enum class RowHeights : std::uint8_t { EachItsOwn, AllTheFirstRows };

// A table sized to its contents measures every row at each cell written: while it is being
// filled it measures nothing, and once filled it measures each row once.
class Filling {
  public:
    // Fixed headers don't measure their contents, so the table can be written cell by cell at
    // little cost. The destructor puts measuring back, hence the object has to live just as long
    // as the filling does.
    explicit Filling(FiguresTable* table, RowHeights heights = RowHeights::EachItsOwn)
        : table_(table), heights_(heights) {
        table_->setUpdatesEnabled(false);
        for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()}) {
            header->setSectionResizeMode(QHeaderView::Fixed);
        }
    }
    ~Filling() {
        // Columns get their widths before the rows are measured, since a wrapped text's height
        // depends on the width it has.
        table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        QHeaderView* rows = table_->verticalHeader();
        // The rows stay Fixed here, because a header's default size applies to Fixed rows but not
        // to those sized to their contents. An empty table has no first row to measure and takes
        // the other way.
        if (heights_ == RowHeights::AllTheFirstRows && table_->rowCount() > 0) {
            rows->setDefaultSectionSize(table_->firstRowHeight());
        } else {
            rows->setSectionResizeMode(QHeaderView::ResizeToContents);
        }
        table_->setUpdatesEnabled(true);
    }
    // A copy would have a destructor of its own, which would start the measuring while the table
    // was still being filled.
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;
    Filling(Filling&&) = delete;
    Filling& operator=(Filling&&) = delete;

  private:
    // Not owned; the table must outlive the filling.
    FiguresTable* table_;
    RowHeights heights_;
};

// The row count comes first, since labels beyond the count are dropped. The loops that fill the
// cells take their number of rows from it too.
void setRowHeadings(QTableWidget* table, const QStringList& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    table->setVerticalHeaderLabels(rows);
}

// The words broken at the blank nearest their middle, so that neither line is long.
QString inTwoLines(QString words) {
    qsizetype best = -1;
    for (qsizetype at = words.indexOf(QLatin1Char(' ')); at >= 0;
         at = words.indexOf(QLatin1Char(' '), at + 1)) {
        // Twice the blank's position is compared with the length, which avoids halving. "Right at
        // first try" has 18 letters and blanks at 5, 8 and 14, giving distances 8, 2 and 10, so it
        // breaks after "at". On a tie the earlier blank stays.
        if (best < 0 || std::abs(words.size() - 2 * at) < std::abs(words.size() - 2 * best)) {
            best = at;
        }
    }
    // Words without a blank stay on one line.
    if (best >= 0) {
        words[best] = QLatin1Char('\n');
    }
    return words;
}

// Headings break their words in two lines, to keep the tables narrow enough to be read
// whole; a screen reader hears them in one line.
void setColumnHeadings(QTableWidget* table, const QStringList& columns) {
    table->setColumnCount(static_cast<int>(columns.size()));
    for (int column = 0; column < columns.size(); ++column) {
        const QString& words = columns.at(column);
        auto* heading = new QTableWidgetItem(inTwoLines(words));
        // setCell reads the unbroken words back from this role, so the columns must have their
        // headings before a cell is written.
        heading->setData(Qt::AccessibleTextRole, words);
        heading->setToolTip(words);
        table->setHorizontalHeaderItem(column, heading);
    }
}

// A cell is heard with its row and its column: "20/12/2026, Answered: 5".
void setCell(QTableWidget* table, int row, int column, const QString& shown) {
    // Both headings must exist already, as their items are used without a check. The three texts
    // go into one call of arg, which replaces them in a single pass, so a per cent sign within a
    // heading or a figure isn't taken for a place to fill.
    auto* item = new QTableWidgetItem(shown);
    item->setTextAlignment(Qt::AlignCenter);
    item->setData(
        Qt::AccessibleTextRole,
        ProgressWindow::tr("%1, %2: %3")
            .arg(table->verticalHeaderItem(row)->text(),
                 table->horizontalHeaderItem(column)->data(Qt::AccessibleTextRole).toString(),
                 shown));
    table->setItem(row, column, item);
}

// A share is a fraction of one: 0.756 is shown as 76%. No share gives a dash, which keeps a day
// without answers apart from a day with none right.
QString percentText(std::optional<double> share) {
    return share
               ? ProgressWindow::tr("%1%").arg(languageLocale().toString(kPerCent * *share, 'f', 0))
               : QStringLiteral("–");
}

// The divisor is a double, so the fraction survives: 2345 ms gives 2.345 and is shown as 2.3 s,
// with the decimal mark of the language.
QString secondsText(int milliseconds) {
    return ProgressWindow::tr("%1 s").arg(
        languageLocale().toString(milliseconds / kMillisPerSecond, 'f', 1));
}

// Chord exercises are tried first, then key exercises. An id that is neither is shown as it is
// kept, so its row still says something.
QString exerciseText(std::string_view exerciseId) {
    if (const auto exercise = learning::chordExerciseOfId(exerciseId)) {
        return translated(practice::exerciseName(*exercise), text_context::kPractice);
    }
    if (const auto exercise = learning::keyExerciseOfId(exerciseId)) {
        return translated(practice::keyExerciseName(*exercise), text_context::kPractice);
    }
    return QString::fromStdString(std::string(exerciseId));
}

// An answer in the record's words, named as the learner reads it where the record's word is
// one of a kind, an inversion or a root with a kind; as the record keeps it otherwise.
QString answerText(const std::string& answer) {
    if (const auto kind = learning::kindOfId(answer)) {
        return kindText(*kind);
    }
    if (const auto inversion = learning::inversionOfId(answer)) {
        return inversionText(*inversion);
    }
    // The text before the first colon must be a root and all that follows it a kind. If either
    // half isn't known, the whole answer is shown unchanged rather than half translated.
    const auto colon = answer.find(':');
    if (colon != std::string::npos) {
        const auto root = learning::rootOfId(std::string_view(answer).substr(0, colon));
        const auto kind = learning::kindOfId(std::string_view(answer).substr(colon + 1));
        if (root && kind) {
            return QString::fromUtf8(cycleName(*root, namingOfLanguage())) + QLatin1Char(' ') +
                   kindText(*kind);
        }
    }
    return QString::fromStdString(answer);
}

} // namespace

ProgressWindow::ProgressWindow(record::Record* record, record::LearnerId learner, QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record), learner_(learner) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(progressText(progress_window::kTitle));
    setAccessibleName(windowTitle());
    // Must come before the controls are made, since the chart rows among them need it to become
    // chart views.
    setChartMaker(chartView);
    controls_.emplace(this, progress_window::kControls, progress_window::kContext);
    titleCharts();
    // The steps from here build on each other: arrange also sets dayCharts_, which resizeEvent
    // uses without a check, and showProgress writes into controls that must already exist.
    arrange();
    fillStretches();
    connectControls();
    dressCharts();
    showProgress();
    const QScreen* shownOn = screen();
    // Each side is cut down by itself: where 1280 by 720 is available, the window opens at 900 by
    // 720.
    resize(shownOn != nullptr ? kOpeningSize.boundedTo(shownOn->availableSize()) : kOpeningSize);
}

void ProgressWindow::titleCharts() {
    for (const ControlRow& row : progress_window::kControls) {
        if (row.kind == ControlKind::Chart) {
            chart(static_cast<ProgressRole>(row.role))->setTitle(progressText(row.caption));
        }
    }
}

QChart* ProgressWindow::chart(ProgressRole role) const {
    return control<QChartView>(role)->chart();
}

// Along the top the learner, the days and Export; under them, scrolling, the totals' words
// and a group for each figure: its charts, the words that say what its table holds, and the
// table.
// The learner's words take the room left; the choice of days has its label beside it.
void ProgressWindow::addAtTop(QHBoxLayout* top, const ControlRow& row, QWidget* made) {
    if (row.kind == ControlKind::Choice) {
        auto* label = new QLabel(progressText(row.caption), this);
        label->setObjectName(made->objectName() + QStringLiteral("Label"));
        // As the label's buddy, the choice gets the focus from the label's shortcut key, and its
        // name for a screen reader.
        label->setBuddy(made);
        top->addWidget(label);
    }
    top->addWidget(made);
    if (row.kind == ControlKind::SizedLabel) {
        top->addStretch();
    }
}

// A group's charts go side by side in one row of their own, the rest one under the other.
void ProgressWindow::addInGroup(QVBoxLayout* inGroup, QHBoxLayout*& charts, const ControlRow& row,
                                QWidget* made) {
    // `charts` is the caller's own pointer, passed by reference: null means that the group has no
    // row of charts yet. The first chart makes the row, at that place in the group, and the
    // following ones join it.
    if (row.kind != ControlKind::Chart) {
        inGroup->addWidget(made);
        return;
    }
    made->setMinimumSize(kLeastChart);
    if (charts == nullptr) {
        charts = new QHBoxLayout;
        inGroup->addLayout(charts);
        // Keeps the first row of charts made in the whole window; rows of later groups don't
        // replace it, so resizeEvent turns that one alone.
        dayCharts_ = dayCharts_ == nullptr ? charts : dayCharts_;
    }
    charts->addWidget(made);
}

void ProgressWindow::arrange() {
    auto* whole = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    whole->addLayout(top);
    auto* figures = new QWidget;
    figures->setObjectName(QStringLiteral("Figures"));
    auto* inFigures = new QVBoxLayout(figures);
    QVBoxLayout* inGroup = nullptr;
    QHBoxLayout* charts = nullptr;
    // The order of the control rows is the order on screen. A group's row must come before the
    // rows of its contents, because inGroup is null until a group has been met.
    for (const ControlRow& row : progress_window::kControls) {
        QWidget* made = control(static_cast<ProgressRole>(row.role));
        switch (static_cast<Place>(row.part)) {
        case Place::Top:
            addAtTop(top, row, made);
            break;
        case Place::Figures:
            inFigures->addWidget(made);
            if (row.kind == ControlKind::Group) {
                inGroup = new QVBoxLayout(made);
                // Without this, the next group's charts would land in the row of the group before.
                charts = nullptr;
            }
            break;
        default:
            addInGroup(inGroup, charts, row, made);
            break;
        }
    }
    // Takes up spare height, so that the groups stay together at the top of a tall window.
    inFigures->addStretch();
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("FiguresScroller"));
    scroller->setAccessibleName(tr("Figures"));
    scroller->setWidgetResizable(true);
    // The scroll area takes ownership of the figures, which were made without a parent.
    scroller->setWidget(figures);
    whole->addWidget(scroller);
    for (ProgressRole role :
         {ProgressRole::DaysTable, ProgressRole::LearnedTable, ProgressRole::MistakesTable}) {
        // With a fixed height policy the layout neither stretches nor squeezes the tables; what
        // doesn't fit is reached by scrolling the whole page.
        control(role)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}

// An item's position stands for its Stretch: kStretches, kAllStretches and the enum's values must
// keep the same order, or the choice would show one stretch and read another.
void ProgressWindow::fillStretches() {
    auto* stretches = control<QComboBox>(ProgressRole::Stretch);
    for (std::string_view words : progress_window::kStretches) {
        stretches->addItem(progressText(words));
    }
    stretches->setCurrentIndex(static_cast<int>(stretch_));
}

void ProgressWindow::connectControls() {
    // The signal `activated` comes from the user's choice and not from setCurrentIndex, so
    // chooseStretch can set the box without being called again.
    connect(
        control<QComboBox>(ProgressRole::Stretch), &QComboBox::activated, this,
        [this](int index) { chooseStretch(kAllStretches.at(static_cast<std::size_t>(index))); });
    connect(control<QPushButton>(ProgressRole::Export), &QPushButton::clicked, this,
            &ProgressWindow::chooseExport);
}

review::Day ProgressWindow::today() {
    return todayHere();
}

// Callers outside this library invoke it by name, so renaming it would break them at run time and
// not when building.
void ProgressWindow::showLearner(qint64 learner) {
    learner_ = learner;
    showProgress();
}

void ProgressWindow::chooseStretch(Stretch stretch) {
    stretch_ = stretch;
    control<QComboBox>(ProgressRole::Stretch)->setCurrentIndex(static_cast<int>(stretch));
    showProgress();
}

void ProgressWindow::showProgress() {
    // The confusions of all time are the same whatever the days: their table is filled
    // again only for another learner.
    const bool anotherLearner = !mistakes_ || mistakes_->first != learner_;
    // The comparison above has to come first: reading stores this learner in mistakes_, after
    // which no change could be seen. Without a record mistakes_ stays unset, and the table is
    // filled each time.
    readProgress();
    showTotals();
    showDays();
    showLearned();
    if (anotherLearner) {
        showMistakes();
    }
    // Colours go on last, since they cover the series that were just filled.
    dressCharts();
}

void ProgressWindow::readProgress() {
    // Without a record the window shows today alone, with no answers, so that the dates in the
    // totals and the days table still have a day to name.
    if (record_ == nullptr) {
        shown_ = {};
        shown_.stretch = stretch_;
        shown_.first = shown_.last = today();
        shown_.days = {DayFigures{today()}};
        return;
    }
    if (!mistakes_ || mistakes_->first != learner_) {
        mistakes_.emplace(learner_, mistakesOf(*record_, learner_));
    }
    // Minutes to add to UTC for local time: two hours ahead is 7200 seconds, thus 120.
    const int offset = QDateTime::currentDateTime().offsetFromUtc() / kSecondsPerMinute;
    shown_ = progressOf(*record_, {learner_, stretch_, today(), offset, false});
    // The line above replaces shown_ as a whole, so the kept confusions are put back after it.
    shown_.mistakes = mistakes_->second;
}

// The substitute is given when there is no record, when the learner isn't in it, or when the name
// is empty. The exports use the same words.
QString ProgressWindow::learnerName() const {
    record::Record* record = record_;
    if (record != nullptr) {
        for (const record::Learner& learner : record->learners()) {
            if (learner.id == learner_ && !learner.name.empty()) {
                return QString::fromStdString(learner.name);
            }
        }
    }
    return tr("Learner not named");
}

// The dates come from shown_, so readProgress must have run for the current stretch before the
// words are asked for.
QString ProgressWindow::stretchWords() const {
    const QLocale locale = languageLocale();
    return tr("%1 (%2 to %3)")
        .arg(progressText(progress_window::kStretches.at(static_cast<std::size_t>(stretch_))),
             locale.toString(dateOf(shown_.first), QLocale::ShortFormat),
             locale.toString(dateOf(shown_.last), QLocale::ShortFormat));
}

QString ProgressWindow::totalsWords() const {
    const int answered = shown_.answered();
    const int right = shown_.rightFirstTry();
    // The cast keeps the division from being one of whole numbers: 30 right of 40 gives 0.75 and
    // 75%, not 0. With nothing answered there is no division at all.
    const QString share =
        answered > 0 ? percentText(static_cast<double>(right) / answered) : QStringLiteral("–");
    return tr("%1: %2 questions answered, %3 right at first try (%4).")
        .arg(stretchWords(), languageLocale().toString(answered), languageLocale().toString(right),
             share);
}

void ProgressWindow::showTotals() {
    // A name kept with a line break still reads on one line.
    say(control<QLabel>(ProgressRole::Learner), tr("Learner: %1").arg(learnerName().simplified()));
    say(control<QLabel>(ProgressRole::Totals), totalsWords());
}

void ProgressWindow::showDays() {
    showAnswers(chart(ProgressRole::AnswersChart), shown_);
    showTimes(chart(ProgressRole::TimesChart), shown_);
    auto* table = control<FiguresTable>(ProgressRole::DaysTable);
    {
        // The inner block ends the filling, and so sizes the rows, before fit() is called below.
        const Filling filling(table, RowHeights::AllTheFirstRows);
        const QLocale locale = languageLocale();
        QStringList days;
        for (const DayFigures& day : shown_.days) {
            days << locale.toString(dateOf(day.day), QLocale::ShortFormat);
        }
        // Clearing removes cells and headings but keeps the table's dimensions, which the two
        // calls for headings then set anew. Cells come last because they read the headings.
        table->clear();
        setRowHeadings(table, days);
        QStringList columns;
        for (std::string_view words : progress_window::kDayColumns) {
            columns << progressText(words);
        }
        setColumnHeadings(table, columns);
        for (int row = 0; row < table->rowCount(); ++row) {
            const DayFigures& day = shown_.days.at(static_cast<std::size_t>(row));
            setCell(table, row, 0, locale.toString(day.answered));
            setCell(table, row, 1, locale.toString(day.rightFirstTry));
            setCell(table, row, 2, percentText(day.shareRight()));
            // The median is a plain number that can't say "none", so the count of answers decides
            // whether there is a time to show.
            setCell(table, row, 3,
                    day.answered > 0 ? secondsText(day.medianMilliseconds) : QStringLiteral("–"));
        }
    }
    table->setAccessibleDescription(control<QLabel>(ProgressRole::DaysAxes)->text());
    table->fit();
}

// Within the class this method hides the function of the same name that fills the chart, which is
// why the call names its namespace in full.
void ProgressWindow::showLearned() {
    ::tonalith::showLearned(chart(ProgressRole::LearnedChart), shown_);
    auto* table = control<FiguresTable>(ProgressRole::LearnedTable);
    {
        const Filling filling(table);
        QStringList kinds;
        for (const Learned& kind : shown_.byKind) {
            kinds << kindText(kind.kind);
        }
        table->clear();
        setRowHeadings(table, kinds);
        QStringList columns;
        for (std::string_view words : progress_window::kLearnedColumns) {
            columns << progressText(words);
        }
        // The inversions' headings follow those of kLearnedColumns, which must be three: the cells
        // below are written from column 3 on, so the inversion at index 1 goes to column 4.
        for (const Inversion inversion : kAllInversions) {
            columns << inversionText(inversion);
        }
        setColumnHeadings(table, columns);
        const QLocale locale = languageLocale();
        for (int row = 0; row < table->rowCount(); ++row) {
            const Learned& kind = shown_.byKind.at(static_cast<std::size_t>(row));
            setCell(table, row, 0, locale.toString(kind.cards));
            setCell(table, row, 1, locale.toString(kind.learned));
            setCell(table, row, 2, percentText(kind.share()));
            for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
                // byInversion needn't hold a chord for each kind and inversion. A missing pair
                // shows a dash, as does one whose share has no value.
                const auto found =
                    std::ranges::find_if(shown_.byInversion, [&](const Learned& chord) {
                        return chord.kind == kind.kind && chord.inversion == kAllInversions.at(i);
                    });
                setCell(
                    table, row, static_cast<int>(3 + i),
                    percentText(found == shown_.byInversion.end() ? std::nullopt : found->share()));
            }
        }
    }
    table->setAccessibleDescription(control<QLabel>(ProgressRole::LearnedAxes)->text());
    table->fit();
}

void ProgressWindow::showMistakes() {
    auto* table = control<FiguresTable>(ProgressRole::MistakesTable);
    {
        const Filling filling(table);
        QStringList mistakes;
        // The smaller of the two numbers keeps first() within the list. As the rows are the list's
        // beginning, a row's number is also its mistake's index below.
        const std::size_t shownRows =
            std::min(shown_.mistakes.size(), progress_window::kMostMistakesShown);
        for (const Mistake& mistake : std::span(shown_.mistakes).first(shownRows)) {
            mistakes << tr("%1 answered %2")
                            .arg(answerText(mistake.expected), answerText(mistake.given));
        }
        table->clear();
        setRowHeadings(table, mistakes);
        QStringList columns;
        for (std::string_view words : progress_window::kMistakeColumns) {
            columns << progressText(words);
        }
        setColumnHeadings(table, columns);
        for (int row = 0; row < table->rowCount(); ++row) {
            const Mistake& mistake = shown_.mistakes.at(static_cast<std::size_t>(row));
            setCell(table, row, 0, exerciseText(mistake.exercise));
            setCell(table, row, 1, languageLocale().toString(mistake.count));
        }
    }
    table->setAccessibleDescription(control<QLabel>(ProgressRole::MistakesAxes)->text());
    table->fit();
}

void ProgressWindow::dressCharts() {
    for (ProgressRole role :
         {ProgressRole::AnswersChart, ProgressRole::TimesChart, ProgressRole::LearnedChart}) {
        dress(chart(role), palette());
        // The view's own background lies around the chart and isn't part of it, so it is coloured
        // separately.
        control<QChartView>(role)->setBackgroundBrush(palette().brush(QPalette::Window));
    }
}

// A dark desktop switched on while the window is open darkens its charts too.
void ProgressWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        dressCharts();
    }
    QWidget::changeEvent(event);
}

// Two charts side by side need room for both; on a narrow screen one goes under the other.
void ProgressWindow::resizeEvent(QResizeEvent* event) {
    // Comes to 760: a window 759 wide puts the charts one under the other, while the opening width
    // of 900 leaves them side by side.
    const int sideBySide = 2 * kLeastChart.width() + 160;
    dayCharts_->setDirection(width() < sideBySide ? QBoxLayout::TopToBottom
                                                  : QBoxLayout::LeftToRight);
    QWidget::resizeEvent(event);
}

void ProgressWindow::chooseExport() {
    const QString answers = tr("Answers for a spreadsheet (*.csv)");
    const QString summary = tr("Summary of one page (*.pdf)");
    // The dialog starts with this filter and writes the one the user chose back into it.
    QString filter = answers;
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Export"), QString(), answers + QStringLiteral(";;") + summary, &filter);
    // An empty name means that the dialog was cancelled, which calls for no warning.
    if (file.isEmpty()) {
        return;
    }
    // Either sign is enough for a summary: a name such as "week.PDF" gives one even while the
    // spreadsheet filter is chosen.
    const bool asSummary =
        filter == summary || file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (!(asSummary ? exportSummary(file) : exportAnswers(file))) {
        QMessageBox::warning(this, tr("Export"), tr("The file could not be written."));
    }
}

} // namespace tonalith
