/*
 * Decides which interface Qt hands to assistive technology for a widget. The installed factory
 * gives a drawing a graphic interface and a group box with legend lines a filtered one; its null
 * for other objects leaves them to Qt's own choice. The filtered frame takes its count, lookup and
 * index from one list, so their numbering agrees.
 */
#include "app/drawings/Accessibility.h"

#include "app/drawings/DrawingView.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <algorithm>

namespace tonalith {

namespace {

bool isLegendLines(const QObject* object) {
    return qobject_cast<const LegendLines*>(object) != nullptr;
}

// A frame that holds a legend's lines: its children, to assistive technology, are its
// labels alone.
class WithoutLegendLines : public QAccessibleWidget {
  public:
    explicit WithoutLegendLines(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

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
    // Built afresh at each call, so it follows changes to the frame. A layout, a label, a
    // LegendLines and a second label give a count of 2, with the second label at index 1.
    [[nodiscard]] QList<QWidget*> children() const {
        QList<QWidget*> controls;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !isLegendLines(child)) {
                controls << child;
            }
        }
        return controls;
    }
};

QAccessibleInterface* drawingInterface(const QString& /*unused*/, QObject* object) {
    // LegendLines is a DrawingView too and would get this interface if asked for directly; only
    // its frame's filter hides it.
    if (auto* drawing = qobject_cast<DrawingView*>(object)) {
        return new QAccessibleWidget(drawing, QAccessible::Graphic);
    }
    auto* frame = qobject_cast<QGroupBox*>(object);
    if (frame != nullptr && std::ranges::any_of(frame->children(), isLegendLines)) {
        return new WithoutLegendLines(frame);
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(drawingInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tonalith
