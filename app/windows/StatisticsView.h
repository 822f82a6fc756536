#pragma once

#include "app/controls/ControlTable.h"
#include "app/windows/PracticeWindowLayout.h"
#include "practice/PracticeDisplay.h"

#include <QGroupBox>
#include <vector>

class QListWidget;

namespace tonalith {

class FiguresTable;

// The statistics of a practice run, as the session figures them: the score of the
// exercise at the level chosen, at every level and of all, the streak, the tables by kind,
// by inversion and of what each kind was taken for, and the level's most frequent mistakes
// under them. Each table says in words what is asked down it and what across; a cell is
// heard with its row and its column. A table holds only the rows and columns shown, and
// the focus leaves it by Tab: its cells are reached with the arrow keys.
class StatisticsView : public QGroupBox {
    Q_OBJECT

  public:
    explicit StatisticsView(QWidget* parent);

    void showFigures(const practice::StatisticsShown& shown);

    // The height the view takes at a level with more kinds than its tables show at once.
    [[nodiscard]] int mostHeight() const;

    // "Minor 7th taken for 6th: 2 times", "Major with a wrong root: once".
    [[nodiscard]] static QString confusionText(const practice::FrequentConfusion& confusion);

  protected:
    // Ctrl+Tab and Ctrl+Shift+Tab leave a table too, as they leave any control that takes
    // Tab for itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void arrange();
    void setUpTables();
    void fitTables();
    void showScore(const practice::StatisticsShown& shown);
    void showKinds(const practice::StatisticsShown& shown);
    void showInversions(const practice::StatisticsShown& shown);
    void showConfusions(const practice::StatisticsShown& shown);
    void showFrequent(const practice::StatisticsShown& shown);

    [[nodiscard]] FiguresTable* table(practice_window::PracticeRole role) const;

    ControlSet controls_;
    // What the tables' rows and columns stand for, as last shown.
    std::vector<practice::ChordKind> kinds_;
    std::vector<std::size_t> answerColumns_;
    bool inversionsNamed_ = false;
};

} // namespace tonalith
