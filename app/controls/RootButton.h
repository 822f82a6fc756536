#pragma once

#include <QPushButton>

namespace tonalith {

// A root button, and in the practice window every answer button: a root's, a kind's or an
// inversion's. While pressed it is filled with the highlight colour the chord captions are
// written in, so the chosen answer stands out in any style, not only as a shade darker.
class RootButton : public QPushButton {
    Q_OBJECT

  public:
    explicit RootButton(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tonalith
