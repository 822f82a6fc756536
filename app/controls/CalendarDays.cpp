#include "app/controls/CalendarDays.h"

namespace tonalith {

namespace {
// The day the core counts its days from.
const QDate kDayNought = QDate::fromJulianDay(2'440'588); // 1970-01-01
} // namespace

QDate dateOf(std::chrono::local_days day) {
    return kDayNought.addDays(day.time_since_epoch().count());
}

std::chrono::local_days dayOf(const QDate& date) {
    return std::chrono::local_days{std::chrono::days{kDayNought.daysTo(date)}};
}

std::chrono::local_days todayHere() {
    return dayOf(QDate::currentDate());
}

} // namespace tonalith
