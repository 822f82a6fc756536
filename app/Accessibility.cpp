/*
 * Presents the program's drawings to screen readers through a Qt accessibility factory. Qt hands
 * the factory an object: a DrawingSummary comes out as a graphic, a widget that directly holds
 * DrawingItems gets an interface that leaves those out, and anything else is left to Qt's own
 * handling.
 */
#include "app/Accessibility.h"

#include "app/Drawing.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <algorithm>

namespace tonalith {

DrawingSummary::DrawingSummary(const QString& name, const QRect& geometry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setAccessibleName(name);
    setGeometry(geometry);
    // Also makes childAt() pass over the summary, so MainWindow's double-click test sees the bare
    // surface or the drawing there instead.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

bool isDecoration(const QObject* object) {
    // DrawingItem has no Q_OBJECT, so qobject_cast could not tell it from a plain QWidget.
    return dynamic_cast<const DrawingItem*>(object) != nullptr;
}

// A window or frame that holds shapes and lines among its controls. Its children, to
// assistive technology, are the controls alone: the drawings' summaries speak for the rest.
class WithoutDecorations : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    [[nodiscard]] int childCount() const override { return static_cast<int>(children().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = children();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(children().indexOf(child->object())) : -1;
    }

  private:
    // Built afresh on each call, so an index holds only until the widget's children change.
    [[nodiscard]] QList<QWidget*> children() const {
        QList<QWidget*> controls;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !isDecoration(child)) {
                controls << child;
            }
        }
        return controls;
    }
};

bool holdsDecorations(const QWidget* widget) {
    const QObjectList& children = widget->children();
    return std::any_of(children.begin(), children.end(), isDecoration);
}

QAccessibleInterface* drawingInterface(const QString& /*unused*/, QObject* object) {
    if (auto* summary = qobject_cast<DrawingSummary*>(object)) {
        return new QAccessibleWidget(summary, QAccessible::Graphic);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && holdsDecorations(widget)) {
        const bool frame = qobject_cast<QGroupBox*>(widget) != nullptr;
        return new WithoutDecorations(widget, frame ? QAccessible::Grouping : QAccessible::Client);
    }
    // Null makes Qt go on to its other factories and built-in interfaces.
    return nullptr;
}

} // namespace

void installAccessibility() {
    // A static's initialiser runs once, so later calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(drawingInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tonalith
