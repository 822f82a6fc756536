#pragma once

#include "app/controls/ControlTable.h"

#include <QWidget>

namespace tonalith {

// A borderless window without a task-bar entry that shows a picture, unscaled at its
// top-left corner, and closes itself three seconds after it opens.
class PictureWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kShowMilliseconds = 3000;

    // Form1: the portrait on black, opened by a double-click on the main window.
    static PictureWindow* portrait();
    // Form2: the maker's logo; when it closes, the program ends.
    static PictureWindow* farewell();

  signals:
    void timedOut();

  private:
    PictureWindow(const char* name, const TwipsRect& client, std::span<const ControlRow> controls,
                  const QColor* background);
};

} // namespace tonalith
