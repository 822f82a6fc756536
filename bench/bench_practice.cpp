// The practice window's cost: from the menu item to the window painted, the first time it
// opens in a run (it is made then), and from "Next" to the new question painted. Offscreen;
// prints one line per measure.

#include "app/controls/ChordWords.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PracticeWindow.h"
#include "bench/Percentile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using tonalith::bench::percentile;

tonalith::PracticeWindow* practiceWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* practice = qobject_cast<tonalith::PracticeWindow*>(window)) {
            return practice;
        }
    }
    return nullptr;
}

// Answers the question on screen with its root and kind: "Read and Name" plays nothing.
void answer(tonalith::PracticeWindow* window) {
    const tonalith::practice::Question asked = window->session().question();
    window->findChild<QPushButton*>(tonalith::rootButtonObjectName(asked.root))->click();
    window->findChild<QPushButton*>(tonalith::kindObjectName(asked.kind))->click();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int questions = argc > 1 ? std::max(2, atoi(argv[1])) : 200;

    tonalith::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    window.findChild<QAction*>("PracticeChords")->trigger();
    tonalith::PracticeWindow* practice = practiceWindow();
    if (practice == nullptr || !QTest::qWaitForWindowExposed(practice)) {
        return 1;
    }
    QCoreApplication::processEvents(); // its first paint
    std::printf("practice window opened and painted: %.1f ms\n",
                static_cast<double>(clock.nsecsElapsed()) / 1e6);

    auto* exercises = practice->findChild<QComboBox*>("Exercise");
    exercises->setCurrentIndex(1);
    emit exercises->activated(1);
    auto* next = practice->findChild<QPushButton*>("Next");
    std::vector<double> microseconds;
    for (int i = 0; i < questions; ++i) {
        answer(practice);
        QCoreApplication::processEvents();
        clock.start();
        next->click();
        QCoreApplication::processEvents(); // runs the paint the question asked for
        microseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    std::printf("next question painted (median, 95th percentile): %.0f us, %.0f us\n",
                percentile(microseconds, 0.5), percentile(microseconds, 0.95));
    return 0;
}
