#include "app/Pictures.h"

#include <QGuiApplication>

namespace tonalith {

QPixmap picture(const QString& name) {
    const QString path = QStringLiteral(":/assets/") + name;
    if (qApp->devicePixelRatio() > 1.0) {
        QPixmap doubled(path + QStringLiteral("@2x.png"));
        doubled.setDevicePixelRatio(2.0);
        return doubled;
    }
    return QPixmap(path + QStringLiteral(".png"));
}

QIcon programIcon() {
    // With their sizes given, the files are read only when a size is asked for.
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icons/tonalith-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/assets/icons/tonalith-64.png"), QSize(64, 64));
    return icon;
}

} // namespace tonalith
