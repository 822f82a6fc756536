#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace tonalith {

inline void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The layouts were measured in fonts a desktop may lack, and a stand-in may run wider.
// One-line texts have room beside them and widen; wrapped texts and push buttons have a box
// they must keep, so their font shrinks until the text fits. Controls that start hidden
// are fitted when they are first shown, so that their fonts load only when needed.
void fitTexts(QWidget* window);
// The same for one control whose text has changed, from its font and size as laid out.
void fitText(QWidget* control);

// Sizes a one-line label to its text, shrinking its font until the label is no taller than
// `height`: a tall stand-in face would otherwise run into the line below.
void sizeToText(QWidget* label, int height);

// A label's words are its accessible name too, so that a screen reader says what is shown;
// `spoken`, where given, is said instead.
void say(QLabel* label, const QString& words, const QString& spoken = {});

// A hidden control keeps its place, so that what a window shows never changes its size.
void keepPlaceWhenHidden(QWidget* widget);

// No window manager centres a window for the program on every desktop: it centres itself.
void centreOnScreen(QWidget* window);

} // namespace tonalith
