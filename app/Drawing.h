#pragma once

#include "app/DrawingLayout.h"

#include <QWidget>

namespace tonalith {

// An element of the keyboard and staff drawings. Drawings take no mouse input of their
// own: they pass every click on to the window's surface, whatever lies under them.
class DrawingItem : public QWidget {
  public:
    DrawingItem(std::string_view name, const QRect& geometry, QWidget* parent);
};

class ShapeItem : public DrawingItem {
  public:
    ShapeItem(const Shape& shape, QWidget* parent);
    void setLook(const ShapeLook& look);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ShapeLook look_;
};

class LineItem : public DrawingItem {
  public:
    LineItem(const Line& line, QWidget* parent);
    void place(const Line& line);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Ink ink_;
};

} // namespace tonalith
