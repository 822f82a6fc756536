#include "app/controls/Translation.h"
#include "app/windows/FirstPaint.h"
#include "app/windows/MainWindow.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonalith"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TONALITH_APP_ID));
    tonalith::installTranslation(QLocale());
    tonalith::MainWindow window;
    tonalith::reportFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
