#include "app/controls/Translation.h"
#include "app/midi/MidiKeyboard.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/FirstPaint.h"
#include "app/windows/MainWindow.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// For memory measurements: when TONALITH_BENCH_LOADED is set, prints "loaded" once the
// piano and the MIDI library have both been opened, or failed to, and ends the process, so
// that its peak is the one a learner's program reaches as it settles.
void reportLoaded(const tonalith::MainWindow& window) {
    if (!qEnvironmentVariableIsSet("TONALITH_BENCH_LOADED")) {
        return;
    }
    auto waiting = std::make_shared<int>(2);
    const auto oneLoaded = [waiting] {
        if (--*waiting == 0) {
            std::puts("loaded");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
    };
    QObject::connect(window.player(), &tonalith::ChordPlayer::loadFinished, qApp, oneLoaded,
                     Qt::SingleShotConnection);
    QObject::connect(window.midiKeyboard(), &tonalith::MidiKeyboard::statusChanged, qApp, oneLoaded,
                     Qt::SingleShotConnection);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonalith"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TONALITH_APP_ID));
    tonalith::installTranslation(QLocale());
    tonalith::MainWindow window;
    tonalith::reportFirstPaint(&window);
    reportLoaded(window);
    window.show();
    return QApplication::exec();
}
