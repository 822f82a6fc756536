// The floor: a bare Qt Widgets window with one label, measured beside Tonalith.

#include "app/windows/FirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    tonalith::reportFirstPaint(&label);
    label.show();
    return QApplication::exec();
}
