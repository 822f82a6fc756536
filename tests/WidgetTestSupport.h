#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace tonalith::test {

// The offscreen platform says "This plugin does not support ..." for every raise and size
// hint, which drowns the test log. Only there are those messages dropped.
inline void quietOffscreenPlugin() {
    static QtMessageHandler previous = nullptr;
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        return;
    }
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, message);
            }
        });
}

// Closes whatever windows are still open, lets closed windows delete themselves, and
// names the windows that are still there: none should be.
inline QStringList windowsLeftOver() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() != Qt::ToolTip) {
            names << window->objectName() + '(' + window->metaObject()->className() + ')';
        }
    }
    return names;
}

} // namespace tonalith::test
