#include "app/controls/Pictures.h"

#include <QGuiApplication>

namespace tonalith {

namespace {
// Every picture also comes at twice its size, for screens that scale by more than one.
constexpr qreal kHighDensity = 2.0;
constexpr int kSmallIcon = 32;
constexpr int kLargeIcon = 64;
} // namespace

QPixmap picture(const QString& name) {
    const QString path = QStringLiteral(":/assets/") + name;
    if (qApp->devicePixelRatio() > 1.0) {
        QPixmap doubled(path + QStringLiteral("@2x.png"));
        doubled.setDevicePixelRatio(kHighDensity);
        return doubled;
    }
    return {path + QStringLiteral(".png")};
}

QIcon programIcon() {
    // With their sizes given, the files are read only when a size is asked for.
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icons/tonalith-32.png"), QSize(kSmallIcon, kSmallIcon));
    icon.addFile(QStringLiteral(":/assets/icons/tonalith-64.png"), QSize(kLargeIcon, kLargeIcon));
    return icon;
}

} // namespace tonalith
