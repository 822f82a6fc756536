/*
 * A left press arms pressed_, and the release that follows emits clicked() only if it ends inside
 * the label; the keys emit it directly.
 */
#include "app/controls/LinkLabel.h"

#include "app/controls/Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace tonalith {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextColor(this, Qt::blue);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        break;
    default:
        // Passed on, or the label would swallow keys that its parents may want.
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Any other button disarms: a right press during a left one keeps the coming release from
    // being a click.
    pressed_ = event->button() == Qt::LeftButton;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal, so a slot never runs with the press still armed.
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

} // namespace tonalith
