/*
 * Makes texts fit when a font runs wider than the layout allows. One-line labels, check boxes and
 * option buttons grow to the right, while wrapped labels and push buttons keep their box and get a
 * smaller font. Controls hidden when a window is fitted wait for their first Show event.
 */
#include "app/Controls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace tonalith {

namespace {

constexpr qreal kSmallestPoints = 6.0;
constexpr qreal kShrinkStep = 0.25;
constexpr int kButtonPadding = 8;

// The test runs again after each step, so it must measure the control anew. A text that fits keeps
// its font; from 8.25 points there are at most nine steps before the floor of 6 ends the loop,
// fitting or not.
template <typename Fits> void shrinkUntil(QWidget* control, Fits fits) {
    QFont font = control->font();
    while (!fits() && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kShrinkStep);
        control->setFont(font);
    }
}

void widenToText(QWidget* control, int needed) {
    control->resize(std::max(control->width(), needed), control->height());
}

void fitLabel(QLabel* label) {
    if (label->wordWrap()) {
        shrinkUntil(label, [label] {
            const QRect room = label->contentsRect();
            return label->heightForWidth(room.width()) <= room.height();
        });
    } else {
        // The difference between the two widths is the label's own margin: a text of 110 pixels in
        // a label 100 wide with 96 inside needs 114.
        widenToText(label, label->fontMetrics().horizontalAdvance(label->text()) + label->width() -
                               label->contentsRect().width());
    }
}

void fitButton(QAbstractButton* button) {
    if (qobject_cast<QPushButton*>(button) != nullptr) {
        shrinkUntil(button, [button] {
            // The ampersand marks the access key and is not drawn, so "&Done" is measured as
            // "Done".
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            return button->fontMetrics().horizontalAdvance(text) + kButtonPadding <=
                   button->width();
        });
    } else {
        widenToText(button, button->sizeHint().width());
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
            // Deletion must wait, as this object's own function is still running.
            deleteLater();
        }
        return false;
    }
};

bool hasText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return !label->text().isEmpty();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return button != nullptr && !button->text().isEmpty();
}

} // namespace

void sizeToText(QWidget* label, int height) {
    shrinkUntil(label, [label, height] {
        // Resizing inside the test leaves the label at the size of the last font tried.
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
            // Owned by the control, so it also goes away if the control is never shown.
            control->installEventFilter(new FitOnFirstShow(control));
        }
    }
}

} // namespace tonalith
