#pragma once

// The learner's calendar days, as the core counts them (days since 1970-01-01 where the
// learner lives), and as Qt writes dates.

#include <QDate>
#include <chrono>

namespace tonalith {

[[nodiscard]] QDate dateOf(std::chrono::local_days day);
[[nodiscard]] std::chrono::local_days dayOf(const QDate& date);
// Today, as the clock and the time zone say.
[[nodiscard]] std::chrono::local_days todayHere();

} // namespace tonalith
