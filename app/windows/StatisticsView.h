#pragma once

#include "app/controls/ControlTable.h"
#include "app/windows/PracticeWindowLayout.h"
#include "practice/PracticeDisplay.h"

#include <QGroupBox>

class QTableWidget;

namespace tonalith {

// The statistics of a practice run, as the session figures them: the score of the
// exercise and of all, the streak, and the tables by kind, by inversion and of what each
// kind was taken for. A cell is heard with its row and its column.
class StatisticsView : public QGroupBox {
    Q_OBJECT

  public:
    explicit StatisticsView(QWidget* parent);

    void showFigures(const practice::StatisticsShown& shown);

  private:
    void arrange();
    void setUpTables();
    void writeHeadings();
    void showKindFigures(const practice::Figures& figures, std::size_t row);
    void showInversionFigures(const practice::Figures& figures, std::size_t row);
    void showTableParts(const practice::StatisticsShown& shown);

    [[nodiscard]] QTableWidget* table(practice_window::PracticeRole role) const;

    ControlSet controls_;
};

} // namespace tonalith
