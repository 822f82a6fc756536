// The view's cost of a click: from a root click through the real button to the end of the
// paint that follows, offscreen, for the longest chain of actions; and how much of the window
// that paint covers. Prints one line per measure.

#include "app/windows/MainWindow.h"
#include "bench/Percentile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using tonalith::bench::percentile;

// Counts the paint events of every widget and collects, in window coordinates, the area
// they cover; a spot painted by several widgets in layers counts once.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* window) : window_(window) {}

    int events = 0;
    QRegion painted;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            ++events;
            if (widget->window() == window_) {
                const QRegion region = static_cast<QPaintEvent*>(event)->region();
                painted += region.translated(widget->mapTo(window_, QPoint(0, 0)));
            }
        }
        return false;
    }

  private:
    QWidget* window_;
};

qint64 area(const QRegion& region) {
    qint64 sum = 0;
    for (const QRect& rect : region) {
        sum += static_cast<qint64>(rect.width()) * rect.height();
    }
    return sum;
}

void choose(QComboBox* list, int position) {
    QTest::keyClick(list, Qt::Key_F4);
    for (int row = 0; row < position; ++row) {
        QTest::keyClick(list->view(), Qt::Key_Down);
    }
    QTest::keyClick(list->view(), Qt::Key_Return);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(2, atoi(argv[1])) : 400;

    tonalith::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QTest::mouseClick(window.findChild<QCheckBox*>("Enable7"), Qt::LeftButton);
    window.findChild<QPushButton*>("Command1")->click();
    choose(window.findChild<QComboBox*>("Combo1"), 3);
    choose(window.findChild<QComboBox*>("Combo2"), 5);
    QCoreApplication::processEvents();

    const char* roots[] = {"C", "GAb", "DEb", "B", "FGb", "A"};
    PaintCounter counter(&window);
    app.installEventFilter(&counter);
    std::vector<double> microseconds;
    qint64 paintedArea = 0;
    QElapsedTimer clock;
    for (int i = 0; i < clicks; ++i) {
        auto* root = window.findChild<QPushButton*>(roots[i % 6]);
        counter.painted = QRegion();
        clock.start();
        QTest::mouseClick(root, Qt::LeftButton);
        QCoreApplication::processEvents(); // runs the paint the click asked for
        microseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
        paintedArea += area(counter.painted);
    }
    app.removeEventFilter(&counter);

    const double windowArea = static_cast<double>(window.width()) * window.height();
    std::printf("view latency, root click to painted (median, 95th percentile): %.0f us, %.0f us\n",
                percentile(microseconds, 0.5), percentile(microseconds, 0.95));
    std::printf("paint events per click: %.1f\n", static_cast<double>(counter.events) / clicks);
    std::printf("area painted per click: %.1f%% of the window\n",
                100.0 * static_cast<double>(paintedArea) / clicks / windowArea);
    return 0;
}
