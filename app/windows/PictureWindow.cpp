/*
 * Builds a frameless, fixed-size window from a table of controls, closes it after a set time and
 * then signals that the time is up. The two factories differ only in the name, size, controls and
 * background they pass. The window deletes itself on closing, so a plain pointer to it must not be
 * used after that.
 */
#include "app/windows/PictureWindow.h"

#include "app/controls/Controls.h"
#include "app/controls/Twips.h"
#include "app/windows/PictureWindowLayout.h"

#include <QTimer>

namespace tonalith {

PictureWindow::PictureWindow(const char* name, const TwipsRect& client,
                             std::span<const ControlRow> controls, const QColor* background)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(objectName());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsRect(client).size());
    // Null keeps the default background; the colour is copied into the palette here.
    if (background != nullptr) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, *background);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    const ControlSet made(this, controls);
    centreOnScreen(this);

    // The timer starts when the window is made, fires once and dies with the window.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% early
    connect(timer, &QTimer::timeout, this, [this] {
        // Deletion on close is deferred to the event loop, so the object still exists when the
        // signal is emitted.
        close();
        emit timedOut();
    });
    timer->start(kShowMilliseconds);
}

PictureWindow* PictureWindow::portrait() {
    static const QColor black(0, 0, 0);
    return new PictureWindow("Form1", picture_windows::kPortraitClientArea,
                             picture_windows::kPortraitControls, &black);
}

PictureWindow* PictureWindow::farewell() {
    return new PictureWindow("Form2", picture_windows::kFarewellClientArea,
                             picture_windows::kFarewellControls, nullptr);
}

} // namespace tonalith
