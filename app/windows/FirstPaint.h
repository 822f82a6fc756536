#pragma once

#include <QWidget>
#include <functional>

namespace tonalith {

// Calls `painted` once, when the window is first painted, just before that paint. What is
// put off until then costs the start nothing.
void whenFirstPainted(QWidget* window, std::function<void()> painted);

// For start-up measurements: when TONALITH_BENCH_FIRST_PAINT is set, prints the wall-clock
// time of the window's first paint, "first-paint <nanoseconds since the epoch>", and ends
// the process as soon as that paint is done.
// Does nothing otherwise.
void reportFirstPaint(QWidget* window);

} // namespace tonalith
