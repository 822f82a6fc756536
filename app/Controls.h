#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace tonalith {

inline void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

namespace detail {

constexpr qreal kSmallestPoints = 6.0;
constexpr int kButtonPadding = 8;

template <typename Fits> void shrinkUntil(QWidget* control, Fits fits) {
    QFont font = control->font();
    while (!fits() && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        control->setFont(font);
    }
}

inline void widenToText(QWidget* control, int needed) {
    control->resize(std::max(control->width(), needed), control->height());
}

} // namespace detail

// The layouts were measured in fonts a desktop may lack, and a stand-in may run wider.
// One-line texts have room beside them and widen; wrapped texts and push buttons have a box
// they must keep, so their font shrinks until the text fits.
inline void fitTexts(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        if (label->wordWrap()) {
            detail::shrinkUntil(label, [label] {
                const QRect room = label->contentsRect();
                return label->heightForWidth(room.width()) <= room.height();
            });
        } else {
            detail::widenToText(label, label->fontMetrics().horizontalAdvance(label->text()) +
                                           label->width() - label->contentsRect().width());
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(button) != nullptr) {
            detail::shrinkUntil(button, [button] {
                const QString text = QString(button->text()).remove(QLatin1Char('&'));
                return button->fontMetrics().horizontalAdvance(text) + detail::kButtonPadding <=
                       button->width();
            });
        } else {
            detail::widenToText(button, button->sizeHint().width());
        }
    }
}

} // namespace tonalith
