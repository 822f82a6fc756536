#pragma once

#include <QWidget>
#include <algorithm>

namespace tonalith {

// Widens a one-line control whose text would not fit: a stand-in font may run wider than
// the one the layout was measured in.
inline void fitText(QWidget* control) {
    control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
}

inline void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace tonalith
