#include "app/windows/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tonalith {

namespace {

class FirstPaintReporter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first-paint %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            watched->removeEventFilter(this);
            // Ends once this paint is done, skipping the orderly close: what is measured
            // is the way to the first picture, not the way out.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return false;
    }
};

} // namespace

void reportFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsSet("TONALITH_BENCH_FIRST_PAINT")) {
        window->installEventFilter(new FirstPaintReporter(window));
    }
}

} // namespace tonalith
