#pragma once

#include <QLabel>

namespace tonalith {

// A label that reads as plain blue text and reports a click on it. The Tab key reaches it,
// a focus frame shows it has the focus, and Enter or Space then count as a click.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pressed_ = false;
};

} // namespace tonalith
