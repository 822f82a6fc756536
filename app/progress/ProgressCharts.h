#pragma once

// The Progress window's charts, drawn in the desktop's palette so that a dark desktop gets
// dark charts, and its words in the learner's language.

#include "progress/Progress.h"

#include <QDate>
#include <QLocale>
#include <QString>

class QChart;
class QPalette;

namespace tonalith {

// The locale of the language the program speaks, for dates and numbers: the desktop's own
// where it speaks that language, else the language's usual one.
[[nodiscard]] QLocale languageLocale();

// The series' names, which the tests look for too.
[[nodiscard]] QString answeredSeriesName();
[[nodiscard]] QString shareRightSeriesName();
[[nodiscard]] QString medianSeriesName();
[[nodiscard]] QString wholeKindSetName();

// Questions answered each day, and the share right at first try on days with answers.
void showAnswers(QChart* chart, const progress::ProgressDisplay& shown);
// The median seconds to answer on days with answers.
void showTimes(QChart* chart, const progress::ProgressDisplay& shown);
// The per cent learned of each kind practised, as a whole and by inversion.
void showLearned(QChart* chart, const progress::ProgressDisplay& shown);

// Background, words, grid and series in the palette's colours.
void dress(QChart* chart, const QPalette& palette);

} // namespace tonalith
