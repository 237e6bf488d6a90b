#pragma once

namespace kavro {

// The three operating-time fields: hours per day (whole), days per week (one decimal) and weeks
// per year (whole).
struct OperatingSchedule {
  int HoursPerDay = 24;
  double DaysPerWeek = 7;
  int WeeksPerYear = 52;
};

// Operating hours per year of a running share of the time: 8760 h for a share of one.
int OperatingHoursPerYear(double runningShare);

// A schedule whose yearly hours, as the duty cycle counts them (a 24 x 7 x 52 week year is
// 8760 hours), come nearest to `hours` in the most weeks that come within half a percent (at
// least two hours); among equally near ones the most days a week. The nearest of all when no
// number of weeks comes that close.
OperatingSchedule ScheduleForHours(int hours);

// The yearly hours of a schedule as the duty cycle counts them.
int ScheduleHours(const OperatingSchedule& schedule);

}  // namespace kavro
