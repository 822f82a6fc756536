#include "app/controls/RootButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tonalith {

RootButton::RootButton(QWidget* parent) : QPushButton(parent) {
    setCheckable(true);
}

void RootButton::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isChecked()) {
        option.palette.setColor(QPalette::Button, palette().color(QPalette::Highlight));
        option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
    }
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

} // namespace tonalith
