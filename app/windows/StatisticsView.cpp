#include "app/windows/StatisticsView.h"

#include "app/controls/ChordWords.h"
#include "app/controls/Controls.h"
#include "app/controls/QtString.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <span>

namespace tonalith {

using namespace practice;
using practice_window::PracticeRole;

namespace {

QString statisticsText(std::string_view text) {
    return translated(text, text_context::kStatistics);
}

// A table of the given rows, asked down, by the given columns.
void setUpTable(QTableWidget* table, const QStringList& rows, int columns) {
    table->setRowCount(static_cast<int>(rows.size()));
    table->setColumnCount(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalHeaderLabels(rows);
}

QStringList kindTexts() {
    QStringList kinds;
    for (ChordKind kind : kAllKinds) {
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

// The tables are small: each shows all it holds, with no scroll bars of its own.
void fitToContents(QTableWidget* table) {
    const int frame = 2 * table->frameWidth();
    table->setFixedSize(
        table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + frame,
        table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame);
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

} // namespace

StatisticsView::StatisticsView(QWidget* parent)
    : QGroupBox(parent),
      controls_(this, practice_window::kStatisticsControls, text_context::kPractice) {
    const ControlRow& group = practice_window::kStatisticsGroup;
    setObjectName(qs(group.name));
    setTitle(translated(group.caption, text_context::kPractice));
    setAccessibleName(translated(group.accessibleName, text_context::kPractice));
    arrange();
    setUpTables();
    writeHeadings();
}

void StatisticsView::arrange() {
    auto* inGroup = new QVBoxLayout(this);
    for (const ControlRow& row : practice_window::kStatisticsControls) {
        if (row.kind == ControlKind::Table) {
            inGroup->addWidget(controls_.get(row.role), 0, Qt::AlignLeft);
        } else {
            inGroup->addWidget(controls_.get(row.role));
        }
    }
}

QTableWidget* StatisticsView::table(PracticeRole role) const {
    return controls_.get<QTableWidget>(role);
}

void StatisticsView::setUpTables() {
    setUpTable(table(PracticeRole::KindTable), kindTexts(),
               static_cast<int>(practice_window::kKindColumns.size()));
    setUpTable(table(PracticeRole::InversionTable), inversionTexts(),
               static_cast<int>(practice_window::kKindColumns.size() + kAllInversions.size()));
    setUpTable(table(PracticeRole::ConfusionTable), kindTexts(),
               static_cast<int>(Figures::kColumns));
}

// The answers' columns break their names at the blanks, to keep the tables narrow.
void StatisticsView::writeHeadings() {
    const auto asIs = [](QString words) { return words; };
    const auto broken = [](QString words) { return words.replace(QLatin1Char(' '), '\n'); };
    auto* byInversion = table(PracticeRole::InversionTable);
    setHeadings(byInversion, 0, practice_window::kKindColumns, asIs);
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        const QString named = inversionText(kAllInversions.at(i));
        setHeading(byInversion, static_cast<int>(practice_window::kKindColumns.size() + i),
                   {broken(named), tr("Named %1").arg(named)});
    }
    setHeadings(table(PracticeRole::KindTable), 0, practice_window::kKindColumns, asIs);
    auto* confusions = table(PracticeRole::ConfusionTable);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        const QString kind = kindText(kAllKinds.at(i));
        setHeading(confusions, static_cast<int>(i), {broken(kind), kind});
    }
    setHeadings(confusions, kKindCount, practice_window::kMistakeColumns, broken);
}

void StatisticsView::showFigures(const StatisticsShown& shown) {
    const Figures& figures = shown.figures;
    const QString exerciseText = translated(exerciseName(shown.exercise), text_context::kPractice);
    say(controls_.get<QLabel>(PracticeRole::Score),
        tr("%1: %2 of %3 right (%4). All exercises: %5 of %6 right (%7).")
            .arg(exerciseText)
            .arg(figures.total().right)
            .arg(figures.total().asked)
            .arg(percentWords(figures.total()))
            .arg(shown.all.right)
            .arg(shown.all.asked)
            .arg(percentWords(shown.all)));
    say(controls_.get<QLabel>(PracticeRole::Streak),
        tr("Right answers in a row: %1 (best %2)").arg(figures.streak()).arg(figures.bestStreak()));
    for (std::size_t row = 0; row < kKindCount; ++row) {
        showKindFigures(figures, row);
    }
    for (std::size_t row = 0; row < kAllInversions.size(); ++row) {
        showInversionFigures(figures, row);
    }
    showTableParts(shown);
    for (PracticeRole role :
         {PracticeRole::KindTable, PracticeRole::InversionTable, PracticeRole::ConfusionTable}) {
        fitToContents(table(role));
    }
}

void StatisticsView::showTableParts(const StatisticsShown& shown) {
    auto* byKind = table(PracticeRole::KindTable);
    auto* confusions = table(PracticeRole::ConfusionTable);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        byKind->setRowHidden(static_cast<int>(i), !shown.kindRows.at(i));
        confusions->setRowHidden(static_cast<int>(i), !shown.kindRows.at(i));
        confusions->setColumnHidden(static_cast<int>(i), !shown.answerColumns.at(i));
    }
    auto* byInversion = table(PracticeRole::InversionTable);
    const std::size_t namedColumns = practice_window::kKindColumns.size();
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        byInversion->setColumnHidden(static_cast<int>(namedColumns + i), !shown.inversionsNamed);
    }
    byInversion->setVisible(shown.inversionTable);
    controls_.get(PracticeRole::ConfusionAxes)->setVisible(shown.confusions);
    confusions->setVisible(shown.confusions);
}

// An inversion's row: its questions and right answers, and in "Name the Inversion" what it
// was named as.
void StatisticsView::showInversionFigures(const Figures& figures, std::size_t row) {
    auto* byInversion = table(PracticeRole::InversionTable);
    const Inversion inversion = kAllInversions.at(row);
    const QString inversionWords = inversionText(inversion);
    const Tally& tally = figures.ofInversion(inversion);
    QStringList values = {QString::number(tally.asked), QString::number(tally.right),
                          percentText(tally)};
    for (const Inversion named : kAllInversions) {
        values << QString::number(figures.inversionsNamed(inversion, named));
    }
    for (std::size_t column = 0; column < static_cast<std::size_t>(values.size()); ++column) {
        const QString& value = values.at(static_cast<qsizetype>(column));
        setCell(byInversion, row, column,
                {value,
                 tr("%1, %2: %3").arg(inversionWords, spokenHeading(byInversion, column), value)});
    }
}

// A kind's row of each table: its questions and right answers, and what it was taken for:
// "Minor asked, answered Major: 2".
void StatisticsView::showKindFigures(const Figures& figures, std::size_t row) {
    auto* byKind = table(PracticeRole::KindTable);
    auto* confusions = table(PracticeRole::ConfusionTable);
    const ChordKind kind = kAllKinds.at(row);
    const QString kindWords = kindText(kind);
    const Tally& tally = figures.ofKind(kind);
    const std::array values = {QString::number(tally.asked), QString::number(tally.right),
                               percentText(tally)};
    for (std::size_t column = 0; column < values.size(); ++column) {
        setCell(
            byKind, row, column,
            {values.at(column),
             tr("%1, %2: %3").arg(kindWords, spokenHeading(byKind, column), values.at(column))});
    }
    for (std::size_t column = 0; column < Figures::kColumns; ++column) {
        const QString count = QString::number(figures.confusions(kind, column));
        setCell(confusions, row, column,
                {count, tr("%1 asked, answered %2: %3")
                            .arg(kindWords, spokenHeading(confusions, column), count)});
    }
}

} // namespace tonalith
