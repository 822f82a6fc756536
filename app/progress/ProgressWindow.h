#pragma once

#include "app/progress/ProgressWindowLayout.h"
#include "progress/Progress.h"

#include <QWidget>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QChart;

namespace tonalith {

// The Progress window: the current learner's practice over the days chosen, as charts and
// as tables that hold the same figures, and the export of the answers and of a summary.
// It reads the record each time the days or the learner change, and never writes to it.
class ProgressWindow : public QWidget {
    Q_OBJECT

  public:
    // The record outlives the window.
    ProgressWindow(record::Record* record, record::LearnerId learner, QWidget* parent = nullptr);

    // Called by name: the window may come from a library opened at run time.
    Q_INVOKABLE void showLearner(qint64 learner);

    void chooseStretch(progress::Stretch stretch);
    [[nodiscard]] const progress::ProgressDisplay& shown() const { return shown_; }

    // Every answer of the learner, as comma-separated values; false when the file could
    // not be written.
    bool exportAnswers(const QString& file);
    // One page: the learner, the days, the charts and the chords least learned.
    bool exportSummary(const QString& file);

    // The learner's calendar day now.
    [[nodiscard]] static review::Day today();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void titleCharts();
    void arrange();
    void addAtTop(QHBoxLayout* top, const ControlRow& row, QWidget* made);
    void addInGroup(QVBoxLayout* inGroup, QHBoxLayout*& charts, const ControlRow& row,
                    QWidget* made);
    void fillStretches();
    void connectControls();
    void showProgress();
    void readProgress();
    void showTotals();
    void showDays();
    void showLearned();
    void showMistakes();
    void dressCharts();
    void chooseExport();
    [[nodiscard]] QString learnerName() const;
    [[nodiscard]] QString stretchWords() const;
    [[nodiscard]] QString totalsWords() const;

    template <typename Widget = QWidget>
    [[nodiscard]] Widget* control(progress_window::ProgressRole role) const {
        return controls_->get<Widget>(role);
    }
    [[nodiscard]] QChart* chart(progress_window::ProgressRole role) const;

    record::Record* record_;
    record::LearnerId learner_;
    std::optional<ControlSet> controls_;
    QBoxLayout* dayCharts_ = nullptr; // side by side where the window is wide enough
    progress::Stretch stretch_ = progress::Stretch::LastMonth;
    progress::ProgressDisplay shown_;
    // Of all time, the same whatever the days chosen: read again only for another learner.
    std::optional<std::pair<record::LearnerId, std::vector<progress::Mistake>>> mistakes_;
};

} // namespace tonalith
