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
    // The active colours in every state: a disabled answer chosen stands out as much as an
    // enabled one, where a checked button alone looks much like any other once disabled.
    if (isChecked()) {
        option.palette.setColor(QPalette::Button,
                                palette().color(QPalette::Active, QPalette::Highlight));
        option.palette.setColor(QPalette::ButtonText,
                                palette().color(QPalette::Active, QPalette::HighlightedText));
    }
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

} // namespace tonalith
