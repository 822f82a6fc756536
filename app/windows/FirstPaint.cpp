/*
 * An event filter on the window waits for the first paint event, takes itself off, runs the given
 * function and lets the paint go on. The start-up measurement is one such function: it prints the
 * time and queues the exit for the event loop.
 */
#include "app/windows/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tonalith {

namespace {

class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget* window, std::function<void()> painted)
        : QObject(window), painted_(std::move(painted)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Taken off before the call, so that a paint set off by `painted_` cannot call it
            // again.
            watched->removeEventFilter(this);
            painted_();
            // The filter is still running, so its deletion waits for the event loop.
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> painted_;
};

void printFirstPaint() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "first-paint %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // std::_Exit does not flush the stream, so the line would be lost without this.
    std::fflush(stdout);
}

} // namespace

void whenFirstPainted(QWidget* window, std::function<void()> painted) {
    new FirstPaintWatcher(window, std::move(painted));
}

void reportFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsSet("TONALITH_BENCH_FIRST_PAINT")) {
        whenFirstPainted(window, [] {
            printFirstPaint();
            // Ends once this paint is done, skipping the orderly close: what is measured
            // is the way to the first picture, not the way out.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        });
    }
}

} // namespace tonalith
