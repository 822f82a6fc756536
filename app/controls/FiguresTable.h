#pragma once

#include <QTableWidget>

namespace tonalith {

// A table of figures, asked down its rows and answered across its columns. It is as wide
// as what it holds where there is room, and at least one column wide where there is not;
// it shows all its rows up to a few more than the largest level's triads, and past them it
// scrolls under its headers, which stay in view. Tab leaves it, as
// it leaves any control; the arrow keys go from cell to cell.
class FiguresTable : public QTableWidget {
    Q_OBJECT

  public:
    explicit FiguresTable(QWidget* parent);

    // The most rows shown at once: as many as a small laptop's screen has room for on the
    // statistics' page, for two tables one above the other.
    static constexpr int kRowsShown = 10;

    // Takes its sizes from what it now holds.
    void fit();
    // What the first row needs, heading and cells; a table of one-line rows can give every
    // row as much without measuring each.
    [[nodiscard]] int firstRowHeight() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

  private:
    [[nodiscard]] int wholeWidth() const;
    [[nodiscard]] int headersHeight() const;
    [[nodiscard]] int rowsHeight(int rows) const;
    [[nodiscard]] int scrollBarExtent() const;
};

} // namespace tonalith
