#pragma once

#include "app/windows/MainWindowLayout.h"

#include <QFont>
#include <QSize>
#include <vector>

class QLabel;
class QWidget;

namespace tonalith {

// The main window's captions that name notes: the root buttons, the legends of the keys
// and the letters of the staff. They are written in English as laid out, and named again
// in any tradition from the font and size each was laid out with.
class NoteCaptions {
  public:
    // Writes the captions of the window's note caption rows, in English.
    void write(const QWidget* window);
    // Renaming starts from the font and size each caption has now.
    void keepLayout();
    void rename(NoteNaming naming) const;

  private:
    struct Caption {
        QWidget* control;
        main_window::NoteCaption caption;
        QFont font;
        QSize size;
    };
    std::vector<Caption> captions_;
};

// The white keys' legend spaces its letters with runs of blanks. Whatever font stands in
// for the one it was written for, each run is widened or narrowed so that the last letter
// falls under its key.
void spreadUnderKeys(QLabel* legend);

} // namespace tonalith
