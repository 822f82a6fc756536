#pragma once

#include <QWidget>

namespace tonalith {

// For start-up measurements: when TONALITH_BENCH_FIRST_PAINT is set, prints the wall-clock
// time of the window's first paint, "first-paint <nanoseconds since the epoch>", and ends
// the process as soon as that paint is done.
// Does nothing otherwise.
void reportFirstPaint(QWidget* window);

} // namespace tonalith
