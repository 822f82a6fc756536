#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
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

// Where a control laid out at `layout` (in pixels) should be: there, except that a one-line
// text, or a check box's or option's caption, that a stand-in font makes wider than its box
// widens the box to it.
inline QRect laidOutAt(const QWidget* control, const QRect& layout) {
    if (control->width() <= layout.width()) {
        return layout;
    }
    int needed = layout.width();
    if (const auto* label = qobject_cast<const QLabel*>(control);
        label != nullptr && !label->wordWrap()) {
        needed = label->fontMetrics().horizontalAdvance(label->text()) + label->width() -
                 label->contentsRect().width();
    } else if (qobject_cast<const QAbstractButton*>(control) != nullptr &&
               qobject_cast<const QPushButton*>(control) == nullptr) {
        needed = control->sizeHint().width();
    }
    return {layout.topLeft(), QSize(needed, layout.height())};
}

// Names the shown controls of a window whose text does not fit in them.
inline QStringList clippedTexts(const QWidget* window) {
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible()) {
            continue;
        }
        const QRect room = label->contentsRect();
        const bool fits =
            label->text().isEmpty() ||
            (label->wordWrap()
                 ? label->heightForWidth(room.width()) <= room.height()
                 : label->fontMetrics().horizontalAdvance(label->text()) <= room.width());
        if (!fits) {
            clipped << label->objectName();
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) {
            continue;
        }
        // A push button's size hint has a minimum width of its own; its text needs less.
        const bool pushButton = qobject_cast<const QPushButton*>(button) != nullptr;
        const int needed =
            pushButton
                ? button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) + 8
                : button->sizeHint().width();
        if (needed > button->width()) {
            clipped << button->objectName();
        }
    }
    return clipped;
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
