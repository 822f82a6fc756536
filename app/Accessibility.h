#pragma once

#include <QWidget>

namespace tonalith {

// Stands for a whole drawing (the keyboard, the staff) towards assistive technology: a
// graphic with a name and, as its description, what the drawing shows in words. It takes
// no mouse input and draws nothing.
class DrawingSummary : public QWidget {
    Q_OBJECT

  public:
    DrawingSummary(const QString& name, const QRect& geometry, QWidget* parent);
};

// Lets assistive technology see each drawing once, as its summary, rather than as dozens
// of unnamed shapes and lines. Safe to call more than once.
void installAccessibility();

} // namespace tonalith
