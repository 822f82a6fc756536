// The "Chords in a Key" window's cost: from the menu item to the window painted, the first
// time it opens in a run (it is made then), and from a key chosen to its chords and its
// progression painted. Offscreen; prints one line per measure.

#include "app/windows/KeyWindow.h"
#include "app/windows/MainWindow.h"
#include "bench/Percentile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

tonalith::KeyWindow* keyWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<tonalith::KeyWindow*>(window)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int changes = argc > 1 ? std::max(2, atoi(argv[1])) : 200;

    tonalith::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    window.findChild<QAction*>("ChordsInKey")->trigger();
    tonalith::KeyWindow* keys = keyWindow();
    if (keys == nullptr || !QTest::qWaitForWindowExposed(keys)) {
        return 1;
    }
    QCoreApplication::processEvents(); // its first paint
    std::printf("key window opened and painted: %.1f ms\n",
                static_cast<double>(clock.nsecsElapsed()) / 1e6);

    auto* choice = keys->findChild<QComboBox*>("Key");
    std::vector<double> microseconds;
    for (int i = 0; i < changes; ++i) {
        const int key = (i + 1) % choice->count();
        clock.start();
        choice->setCurrentIndex(key);
        emit choice->activated(key);
        QCoreApplication::processEvents(); // runs the paint the new key asked for
        microseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    std::printf("key change painted (median, 95th percentile): %.0f us, %.0f us\n",
                tonalith::bench::percentile(microseconds, 0.5),
                tonalith::bench::percentile(microseconds, 0.95));
    return 0;
}
