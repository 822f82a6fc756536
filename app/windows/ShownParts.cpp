#include "app/windows/ShownParts.h"

#include "app/drawings/DrawingView.h"
#include "app/windows/KeyWindow.h"
#include "app/windows/PracticeWindow.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QStackedWidget>

namespace tonalith {

namespace {

// A container whose children, to assistive technology, are the widgets it shows.
class ShownChildren : public QAccessibleWidget {
  public:
    ShownChildren(QWidget* container, QAccessible::Role role)
        : QAccessibleWidget(container, role) {}

    [[nodiscard]] int childCount() const override { return static_cast<int>(shown().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(shown().indexOf(child->object())) : -1;
    }

    // A group box is named by its title where nothing else names it.
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        QString words = QAccessibleWidget::text(kind);
        if (const auto* group = qobject_cast<const QGroupBox*>(widget());
            kind == QAccessible::Name && words.isEmpty() && group != nullptr) {
            words = group->title();
        }
        return words;
    }

  private:
    [[nodiscard]] QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !child->isHidden()) {
                children << child;
            }
        }
        return children;
    }
};

// The Qt class a widget is made of: its own, or the first of Qt's that it derives from.
const QMetaObject* qtClassOf(const QObject* object) {
    const QMetaObject* made = object->metaObject();
    while (made != nullptr && QByteArray(made->className()).startsWith("tonalith::")) {
        made = made->superClass();
    }
    return made;
}

bool inShownPartsWindow(const QWidget* widget) {
    const QWidget* window = widget->window();
    return qobject_cast<const PracticeWindow*>(window) != nullptr ||
           qobject_cast<const KeyWindow*>(window) != nullptr;
}

// Plain containers, group boxes and the pages of the practice window and the key window; every
// other control keeps the interface Qt gives it.
QAccessibleInterface* shownPartsInterface(const QString& /*unused*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || qobject_cast<DrawingView*>(widget) != nullptr ||
        !inShownPartsWindow(widget)) {
        return nullptr;
    }
    const QMetaObject* made = qtClassOf(widget);
    if (made == &QGroupBox::staticMetaObject) {
        return new ShownChildren(widget, QAccessible::Grouping);
    }
    if (made == &QStackedWidget::staticMetaObject) {
        return new ShownChildren(widget, QAccessible::LayeredPane);
    }
    if (made == &QWidget::staticMetaObject) {
        return new ShownChildren(widget,
                                 widget->isWindow() ? QAccessible::Window : QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void installShownPartsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(shownPartsInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tonalith
