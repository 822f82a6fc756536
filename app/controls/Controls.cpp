#include "app/controls/Controls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace tonalith {

namespace {

constexpr qreal kSmallestPoints = 6.0;
constexpr qreal kShrinkStep = 0.25;
constexpr int kButtonPadding = 8;
constexpr int kFrameBorder = 2;

template <typename Fits> void shrinkUntil(QWidget* control, Fits fits) {
    QFont font = control->font();
    while (!fits() && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kShrinkStep);
        control->setFont(font);
    }
}

bool hasText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return !label->text().isEmpty();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return button != nullptr && !button->text().isEmpty();
}

// The room to the right border of the frame that holds the control: widened past it, the
// control would be cut off there. A window's own controls have room enough (a window may
// yet widen to uncover them).
int roomInParent(const QWidget* control) {
    const auto* frame = qobject_cast<const QGroupBox*>(control->parentWidget());
    return frame != nullptr ? frame->width() - kFrameBorder - control->x()
                            : std::numeric_limits<int>::max();
}

// A one-line text widens its control into the room beside it; where the room ends, its
// font shrinks instead.
template <typename Needed> void widenToText(QWidget* control, Needed needed) {
    const int room = roomInParent(control);
    int width = needed();
    if (width > room) {
        shrinkUntil(control, [&] {
            width = needed();
            return width <= room;
        });
    }
    control->resize(std::max(control->width(), std::min(width, room)), control->height());
}

// How far down a wrapped text may reach: the bottom of its box, or the top of a text below
// that its box runs into (some boxes of the layouts overlap).
int textFloor(const QLabel* label) {
    const QRect box = label->geometry();
    int floor = box.bottom() + 1;
    for (const QObject* child : label->parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling != nullptr && sibling != label && hasText(sibling) && sibling->y() > box.y() &&
            sibling->geometry().intersects(box)) {
            floor = std::min(floor, sibling->y());
        }
    }
    return floor;
}

void fitLabel(QLabel* label) {
    if (label->wordWrap()) {
        shrinkUntil(label, [label] {
            const QRect room = label->contentsRect();
            const int height = std::min(room.height(), textFloor(label) - label->y() - room.y());
            return label->heightForWidth(room.width()) <= height;
        });
    } else {
        widenToText(label, [label] {
            return label->fontMetrics().horizontalAdvance(label->text()) + label->width() -
                   label->contentsRect().width();
        });
    }
}

void fitButton(QAbstractButton* button) {
    if (qobject_cast<QPushButton*>(button) != nullptr) {
        shrinkUntil(button, [button] {
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            return button->fontMetrics().horizontalAdvance(text) + kButtonPadding <=
                   button->width();
        });
    } else {
        widenToText(button, [button] { return button->sizeHint().width(); });
    }
}

void fit(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        fitLabel(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        fitButton(button);
    }
}

// Fits a control the first time it is shown, then lets go of it.
class FitOnFirstShow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            fit(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

} // namespace

void sizeToText(QWidget* label, int height) {
    shrinkUntil(label, [label, height] {
        label->adjustSize();
        return label->height() <= height;
    });
}

void fitText(QWidget* control) {
    fit(control);
}

void fitTexts(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!hasText(control)) {
            continue;
        }
        if (control->isVisibleTo(window)) {
            fit(control);
        } else {
            control->installEventFilter(new FitOnFirstShow(control));
        }
    }
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

void say(QLabel* label, const QString& words, const QString& spoken) {
    label->setText(words);
    label->setAccessibleName(spoken.isEmpty() ? words : spoken);
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace tonalith
