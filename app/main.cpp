#include "app/FirstPaint.h"
#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonalith"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TONALITH_APP_ID));
    tonalith::MainWindow window;
    tonalith::reportFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
