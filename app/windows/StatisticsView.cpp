#include "app/windows/StatisticsView.h"

#include "app/controls/ChordWords.h"
#include "app/controls/Controls.h"
#include "app/controls/FiguresTable.h"
#include "app/controls/QtString.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <span>

namespace tonalith {

using namespace practice;
using practice_window::Part;
using practice_window::PracticeRole;

namespace {

QString statisticsText(std::string_view text) {
    return translated(text, text_context::kStatistics);
}

// Rows and columns are made anew only when they change: each change is an event for a
// screen reader.
void setRows(QTableWidget* table, const QStringList& rows) {
    if (table->rowCount() == rows.size()) {
        bool same = true;
        for (int row = 0; row < table->rowCount() && same; ++row) {
            same = table->verticalHeaderItem(row) != nullptr &&
                   table->verticalHeaderItem(row)->text() == rows.at(row);
        }
        if (same) {
            return;
        }
    }
    table->setRowCount(static_cast<int>(rows.size()));
    table->setVerticalHeaderLabels(rows);
}

QStringList kindTexts(std::span<const ChordKind> shown) {
    QStringList kinds;
    for (ChordKind kind : shown) {
        kinds << kindText(kind);
    }
    return kinds;
}

QStringList inversionTexts() {
    QStringList inversions;
    for (Inversion inversion : kAllInversions) {
        inversions << inversionText(inversion);
    }
    return inversions;
}

// What a heading or a cell shows, and what a screen reader says of it.
struct Words {
    QString shown;
    QString spoken;
};

void setHeading(QTableWidget* table, int column, const Words& words) {
    auto* heading = new QTableWidgetItem(words.shown);
    heading->setToolTip(words.spoken);
    heading->setData(Qt::AccessibleTextRole, words.spoken);
    table->setHorizontalHeaderItem(column, heading);
}

void setHeadings(QTableWidget* table, std::size_t first,
                 std::span<const practice_window::Heading> headings,
                 const std::function<QString(QString)>& shown) {
    for (std::size_t i = 0; i < headings.size(); ++i) {
        setHeading(
            table, static_cast<int>(first + i),
            {shown(statisticsText(headings[i].shortText)), statisticsText(headings[i].fullText)});
    }
}

QString spokenHeading(const QTableWidget* table, std::size_t column) {
    return table->horizontalHeaderItem(static_cast<int>(column))
        ->data(Qt::AccessibleTextRole)
        .toString();
}

// Only a cell whose words change is written again: each write is an event for a screen
// reader.
void setCell(QTableWidget* table, std::size_t row, std::size_t column, const Words& words) {
    const auto index = [](std::size_t place) { return static_cast<int>(place); };
    QTableWidgetItem* item = table->item(index(row), index(column));
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(index(row), index(column), item);
    }
    if (item->text() != words.shown) {
        item->setText(words.shown);
    }
    if (item->data(Qt::AccessibleTextRole).toString() != words.spoken) {
        item->setData(Qt::AccessibleTextRole, words.spoken);
    }
}

QString percentText(const Tally& tally) {
    const std::optional<int> percent = percentRight(tally);
    return percent ? QString::number(*percent) : QStringLiteral("–");
}

// "67%" as the learner's language writes it; a dash before anything was asked.
QString percentWords(const Tally& tally) {
    const std::optional<int> percent = percentRight(tally);
    return percent ? StatisticsView::tr("%1%").arg(*percent) : QStringLiteral("–");
}

// The answers' columns break their names at the blanks, to keep the tables narrow.
QString broken(QString words) {
    return words.replace(QLatin1Char(' '), QLatin1Char('\n'));
}

// A kind heads its column as its chord symbol, which reads the same in every language and
// keeps the table narrow enough to be read whole; its full name is its tooltip and what a
// screen reader says. The major triad, whose symbol has nothing after the root, is "maj".
QString symbolHeading(ChordKind kind) {
    const std::string_view suffix = rowOf(kind).suffix;
    return suffix.empty() ? QStringLiteral("maj") : QString::fromUtf8(suffix);
}

// A column of what a kind was taken for: a kind, a wrong root or no chord.
Words columnWords(std::size_t column) {
    if (column < kKindCount) {
        const ChordKind kind = kAllKinds.at(column);
        return {symbolHeading(kind), kindText(kind)};
    }
    const practice_window::Heading& heading =
        practice_window::kMistakeColumns.at(column - Figures::kWrongRootColumn);
    return {broken(statisticsText(heading.shortText)), statisticsText(heading.fullText)};
}

} // namespace

StatisticsView::StatisticsView(QWidget* parent)
    : QGroupBox(parent),
      controls_(this, practice_window::kStatisticsControls, text_context::kPractice) {
    const ControlRow& group = practice_window::kStatisticsGroup;
    setObjectName(qs(group.name));
    // The page's tab bears the title.
    setAccessibleName(translated(group.accessibleName, text_context::kPractice));
    arrange();
    setUpTables();
}

// The words along the top; under them the tables by kind and by inversion and the most
// frequent mistakes side by side, each part as wide as it needs; under those the table of
// what each kind was taken for, which then has the page's width for its columns.
void StatisticsView::arrange() {
    auto* inGroup = new QVBoxLayout(this);
    auto* beside = new QHBoxLayout;
    std::map<Part, QVBoxLayout*> columns;
    for (const Part part : {Part::ByKind, Part::ByInversion, Part::Mistakes}) {
        columns[part] = new QVBoxLayout;
        beside->addLayout(columns[part]);
        beside->setAlignment(columns[part], Qt::AlignTop);
    }
    beside->addStretch();
    for (const ControlRow& row : practice_window::kStatisticsControls) {
        QWidget* made = controls_.get(static_cast<PracticeRole>(row.role));
        const auto part = static_cast<Part>(row.part);
        const bool fullWidth = part == Part::InStatistics || part == Part::Confusions;
        if (part == Part::Confusions && beside->parent() == nullptr) {
            inGroup->addLayout(beside);
        }
        QVBoxLayout* into = fullWidth ? inGroup : columns.at(part);
        if (row.kind == ControlKind::WrappedLabel && !fullWidth) {
            // A column's words wrap to its table's width, not the other way round.
            QSizePolicy lines(QSizePolicy::Ignored, QSizePolicy::Preferred);
            lines.setHeightForWidth(true);
            made->setSizePolicy(lines);
        }
        into->addWidget(made);
    }
    inGroup->addStretch();
}

// As tall as the view is with the most rows its tables show at once: what a level with
// more kinds than the one shown takes.
int StatisticsView::mostHeight() const {
    int more = 0;
    for (PracticeRole role : {PracticeRole::KindTable, PracticeRole::ConfusionTable}) {
        const FiguresTable* shown = table(role);
        const int rows = std::min(shown->rowCount(), FiguresTable::kRowsShown);
        more += (FiguresTable::kRowsShown - rows) * shown->verticalHeader()->defaultSectionSize();
    }
    return sizeHint().height() + more;
}

FiguresTable* StatisticsView::table(PracticeRole role) const {
    return controls_.get<FiguresTable>(role);
}

void StatisticsView::setUpTables() {
    for (PracticeRole role :
         {PracticeRole::KindTable, PracticeRole::InversionTable, PracticeRole::ConfusionTable}) {
        table(role)->installEventFilter(this);
    }
    auto* byKind = table(PracticeRole::KindTable);
    byKind->setColumnCount(static_cast<int>(practice_window::kKindColumns.size()));
    setHeadings(byKind, 0, practice_window::kKindColumns, [](QString words) { return words; });
    byKind->setAccessibleDescription(controls_.get<QLabel>(PracticeRole::KindAxes)->text());
    setRows(table(PracticeRole::InversionTable), inversionTexts());
    auto* frequent = controls_.get<QListWidget>(PracticeRole::FrequentConfusions);
    frequent->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

bool StatisticsView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && key->modifiers().testFlag(Qt::ControlModifier)) {
            const bool back =
                key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
            return focusNextPrevChild(!back);
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void StatisticsView::showFigures(const StatisticsShown& shown) {
    showScore(shown);
    showKinds(shown);
    showInversions(shown);
    showConfusions(shown);
    showFrequent(shown);
    fitTables();
}

void StatisticsView::fitTables() {
    for (PracticeRole role :
         {PracticeRole::KindTable, PracticeRole::InversionTable, PracticeRole::ConfusionTable}) {
        table(role)->fit();
    }
}

void StatisticsView::showScore(const StatisticsShown& shown) {
    const Figures& figures = shown.figures;
    const QString exerciseText = translated(exerciseName(shown.exercise), text_context::kPractice);
    const QString levelText = translated(levelName(shown.level), text_context::kPractice);
    say(controls_.get<QLabel>(PracticeRole::Score),
        tr("%1, %2: %3 of %4 right (%5). %1 at every level: %6 of %7 right (%8). All "
           "exercises: %9 of %10 right (%11).")
            .arg(exerciseText, levelText)
            .arg(figures.total().right)
            .arg(figures.total().asked)
            .arg(percentWords(figures.total()))
            .arg(shown.exerciseTotal.right)
            .arg(shown.exerciseTotal.asked)
            .arg(percentWords(shown.exerciseTotal))
            .arg(shown.all.right)
            .arg(shown.all.asked)
            .arg(percentWords(shown.all)));
    say(controls_.get<QLabel>(PracticeRole::Streak),
        tr("Right answers in a row: %1 (best %2)").arg(figures.streak()).arg(figures.bestStreak()));
}

// A kind's row: its questions, its right answers and its per cent right.
void StatisticsView::showKinds(const StatisticsShown& shown) {
    auto* byKind = table(PracticeRole::KindTable);
    setRows(byKind, kindTexts(shown.kinds));
    for (std::size_t row = 0; row < shown.kinds.size(); ++row) {
        const ChordKind kind = shown.kinds.at(row);
        const QString kindWords = kindText(kind);
        const Tally& tally = shown.figures.ofKind(kind);
        const std::array values = {QString::number(tally.asked), QString::number(tally.right),
                                   percentText(tally)};
        for (std::size_t column = 0; column < values.size(); ++column) {
            setCell(byKind, row, column,
                    {values.at(column),
                     tr("%1, %2: %3")
                         .arg(kindWords, spokenHeading(byKind, column), values.at(column))});
        }
    }
}

// An inversion's row: its questions and right answers, and in "Name the Inversion" what it
// was named as.
void StatisticsView::showInversions(const StatisticsShown& shown) {
    auto* byInversion = table(PracticeRole::InversionTable);
    const std::size_t kindColumns = practice_window::kKindColumns.size();
    if (byInversion->columnCount() == 0 || inversionsNamed_ != shown.inversionsNamed) {
        inversionsNamed_ = shown.inversionsNamed;
        byInversion->setColumnCount(
            static_cast<int>(kindColumns + (inversionsNamed_ ? kAllInversions.size() : 0)));
        setHeadings(byInversion, 0, practice_window::kKindColumns,
                    [](QString words) { return words; });
        for (std::size_t i = 0; inversionsNamed_ && i < kAllInversions.size(); ++i) {
            const QString named = inversionText(kAllInversions.at(i));
            setHeading(byInversion, static_cast<int>(kindColumns + i),
                       {broken(named), tr("Named %1").arg(named)});
        }
    }
    auto* axes = controls_.get<QLabel>(PracticeRole::InversionAxes);
    say(axes, translated(inversionsNamed_ ? practice_window::kInversionNamedAxes
                                          : practice_window::kInversionAxes,
                         text_context::kPractice));
    byInversion->setAccessibleDescription(axes->text());
    for (std::size_t row = 0; row < kAllInversions.size(); ++row) {
        const Inversion inversion = kAllInversions.at(row);
        const Tally& tally = shown.figures.ofInversion(inversion);
        QStringList values = {QString::number(tally.asked), QString::number(tally.right),
                              percentText(tally)};
        for (std::size_t i = 0; inversionsNamed_ && i < kAllInversions.size(); ++i) {
            values << QString::number(
                shown.figures.inversionsNamed(inversion, kAllInversions.at(i)));
        }
        for (std::size_t column = 0; column < static_cast<std::size_t>(values.size()); ++column) {
            const QString& value = values.at(static_cast<qsizetype>(column));
            setCell(byInversion, row, column,
                    {value, tr("%1, %2: %3")
                                .arg(inversionText(inversion), spokenHeading(byInversion, column),
                                     value)});
        }
    }
    for (PracticeRole role : {PracticeRole::InversionAxes, PracticeRole::InversionTable}) {
        controls_.get(role)->setVisible(shown.inversionTable);
    }
}

// What each kind asked was taken for: "Minor asked, answered Major: 2".
void StatisticsView::showConfusions(const StatisticsShown& shown) {
    auto* confusions = table(PracticeRole::ConfusionTable);
    setRows(confusions, kindTexts(shown.kinds));
    if (answerColumns_ != shown.answerColumns) {
        answerColumns_ = shown.answerColumns;
        confusions->setColumnCount(static_cast<int>(answerColumns_.size()));
        for (std::size_t i = 0; i < answerColumns_.size(); ++i) {
            setHeading(confusions, static_cast<int>(i), columnWords(answerColumns_.at(i)));
        }
    }
    for (std::size_t row = 0; row < shown.kinds.size(); ++row) {
        const ChordKind kind = shown.kinds.at(row);
        for (std::size_t column = 0; column < answerColumns_.size(); ++column) {
            const QString count =
                QString::number(shown.figures.confusions(kind, answerColumns_.at(column)));
            setCell(confusions, row, column,
                    {count, tr("%1 asked, answered %2: %3")
                                .arg(kindText(kind), spokenHeading(confusions, column), count)});
        }
    }
    confusions->setAccessibleDescription(
        controls_.get<QLabel>(PracticeRole::ConfusionAxes)->text());
    for (PracticeRole role : {PracticeRole::ConfusionAxes, PracticeRole::ConfusionTable,
                              PracticeRole::FrequentConfusions}) {
        controls_.get(role)->setVisible(shown.confusions);
    }
}

QString StatisticsView::confusionText(const FrequentConfusion& confusion) {
    const QString asked = kindText(confusion.asked);
    QString what;
    switch (confusion.column) {
    case Figures::kWrongRootColumn:
        what = tr("%1 with a wrong root").arg(asked);
        break;
    case Figures::kNoChordColumn:
        what = tr("%1 built as no chord").arg(asked);
        break;
    default:
        what = tr("%1 taken for %2").arg(asked, kindText(kAllKinds.at(confusion.column)));
        break;
    }
    const QString times = confusion.times == 1 ? tr("once") : tr("%1 times").arg(confusion.times);
    return tr("%1: %2").arg(what, times);
}

// The level's most frequent mistakes, as a list as tall as its lines.
void StatisticsView::showFrequent(const StatisticsShown& shown) {
    auto* frequent = controls_.get<QListWidget>(PracticeRole::FrequentConfusions);
    QStringList lines;
    for (const FrequentConfusion& confusion : shown.frequent) {
        lines << confusionText(confusion);
    }
    if (lines.isEmpty()) {
        lines << tr("No mistakes yet at this level");
    }
    QStringList listed;
    for (int row = 0; row < frequent->count(); ++row) {
        listed << frequent->item(row)->text();
    }
    if (listed != lines) {
        frequent->clear();
        frequent->addItems(lines);
    }
    frequent->setFixedHeight(frequent->sizeHintForRow(0) * frequent->count() +
                             2 * frequent->frameWidth());
    frequent->setMinimumWidth(frequent->sizeHintForColumn(0) + 2 * frequent->frameWidth());
}

} // namespace tonalith
