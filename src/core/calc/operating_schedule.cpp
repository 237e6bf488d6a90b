/*
 * Converts between yearly operating hours and the three schedule fields. A full 24 x 7 x 52 week
 * year counts as the 8760-hour calendar year.
 */
#include "calc/operating_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/arithmetic.h"

namespace kavro {

namespace {

constexpr int kWeekYearHours = 24 * 7 * 52;
constexpr int kCalendarYearHours = 365 * 24;

}  // namespace

int OperatingHoursPerYear(double runningShare) {
  return static_cast<int>(RoundHalfEven(std::clamp(runningShare, 0.0, 1.0) * kCalendarYearHours));
}

int ScheduleHours(const OperatingSchedule& schedule) {
  const int hours = static_cast<int>(
      RoundHalfEven(schedule.HoursPerDay * schedule.DaysPerWeek * schedule.WeeksPerYear));
  // 24 x 7 x 52 is 8736, which would otherwise fall 24 h short of a full year.
  return hours == kWeekYearHours ? kCalendarYearHours : hours;
}

OperatingSchedule ScheduleForHours(int hours) {
  // Half a percent off reads better as the whole year than an exact figure in fewer weeks.
  const double closeEnough = std::max(2.0, 0.005 * hours);
  OperatingSchedule nearest;
  int nearestError = std::abs(ScheduleHours(nearest) - hours);
  // Week counts run from 52 down, so the first count within tolerance wins. Within one count the
  // strict < keeps the first best candidate, meaning the most days and then the most hours a day.
  for (int weeks = 52; weeks >= 1; --weeks) {
    OperatingSchedule best{0, 0, 0};
    int bestError = -1;
    for (int tenths = 70; tenths >= 10; --tenths) {
      for (int perDay = 24; perDay >= 1; --perDay) {
        const OperatingSchedule candidate{perDay, tenths / 10.0, weeks};
        const int error = std::abs(ScheduleHours(candidate) - hours);
        if (bestError < 0 || error < bestError) best = candidate, bestError = error;
      }
    }
    if (bestError <= closeEnough) return best;
    // nearest starts as the default full-year schedule and is replaced only by a strictly nearer
    // one.
    if (bestError < nearestError) nearest = best, nearestError = bestError;
  }
  return nearest;
}

}  // namespace kavro
