/*
 * A read-only table that works out its own size from its headers and rows, so that a layout gives
 * it no more room than it needs. The size hints are computed from the current contents, but the
 * maximum size is a stored copy, so fit() has to be called after the contents change.
 */
#include "app/controls/FiguresTable.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace tonalith {

namespace {

// Where a header's first `count` sections end.
int endOf(const QHeaderView* header, int count) {
    // With 4 rows and a count of 10, the last section is 3, so the end of the fourth row is
    // returned; an empty header gives -1 and so 0.
    const int last = std::min(count, header->count()) - 1;
    return last < 0 ? 0 : header->sectionPosition(last) + header->sectionSize(last);
}

} // namespace

FiguresTable::FiguresTable(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Across, the hint is a ceiling and the table may shrink to its minimum; down, the hint is the
    // exact height.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

int FiguresTable::scrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int FiguresTable::wholeWidth() const {
    return verticalHeader()->sizeHint().width() + horizontalHeader()->length() + 2 * frameWidth();
}

// A table squeezed narrower than what it holds takes its scroll bar from its rows' room.
int FiguresTable::headersHeight() const {
    return horizontalHeader()->sizeHint().height() + 2 * frameWidth();
}

int FiguresTable::rowsHeight(int rows) const {
    return endOf(verticalHeader(), rows);
}

QSize FiguresTable::sizeHint() const {
    // With 12 rows, the height covers the first 10, and the vertical scroll bar gets width of its
    // own so that it does not cover the last column.
    const bool tooLong = rowCount() > kRowsShown;
    return {wholeWidth() + (tooLong ? scrollBarExtent() : 0),
            headersHeight() + rowsHeight(kRowsShown)};
}

QSize FiguresTable::minimumSizeHint() const {
    // Room for the row headings, the first column and a scroll bar, but never more than the whole
    // table: a narrow one-column table needs no extra.
    const int leastWidth =
        verticalHeader()->sizeHint().width() + endOf(horizontalHeader(), 1) + 2 * frameWidth();
    return {std::min(leastWidth + scrollBarExtent(), wholeWidth()), sizeHint().height()};
}

int FiguresTable::firstRowHeight() const {
    return rowCount() > 0 ? std::max(sizeHintForRow(0), verticalHeader()->sectionSizeHint(0)) : 0;
}

void FiguresTable::fit() {
    setMaximumSize(sizeHint());
    updateGeometry();
}

} // namespace tonalith
