/*
 * Converts between yearly operating hours and a schedule of hours per day, days per week and weeks
 * per year. Rounding is half-even, and a full 24 x 7 x 52 = 8,736-hour schedule counts as the
 * 8,760-hour calendar year.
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

// The share is clamped to 0..1; 0.5, for example, gives 4,380 hours.
int OperatingHoursPerYear(double runningShare) {
  return static_cast<int>(RoundHalfEven(std::clamp(runningShare, 0.0, 1.0) * kCalendarYearHours));
}

int ScheduleHours(const OperatingSchedule& schedule) {
  const int hours = static_cast<int>(
      RoundHalfEven(schedule.HoursPerDay * schedule.DaysPerWeek * schedule.WeeksPerYear));
  return hours == kWeekYearHours ? kCalendarYearHours : hours;
}

// Searches weeks, then days in tenths, then hours per day, each from the top, and returns the
// first candidate within two hours; 8,760 hours, for example, returns 24 h, 7 days and 52 weeks at
// once. When no candidate comes that close, it returns the nearest one found.
OperatingSchedule ScheduleForHours(int hours) {
  // Within a couple of hours the schedule that reads most like the year (most weeks, then
  // most days) beats an exact one.
  constexpr int kCloseEnough = 2;
  OperatingSchedule nearest;
  int nearestError = std::abs(ScheduleHours(nearest) - hours);
  for (int weeks = 52; weeks >= 1; --weeks) {
    for (int tenths = 70; tenths >= 10; --tenths) {
      for (int perDay = 24; perDay >= 1; --perDay) {
        const OperatingSchedule candidate{perDay, tenths / 10.0, weeks};
        const int error = std::abs(ScheduleHours(candidate) - hours);
        if (error <= kCloseEnough) return candidate;
        if (error < nearestError) nearest = candidate, nearestError = error;
      }
    }
  }
  return nearest;
}

}  // namespace kavro
