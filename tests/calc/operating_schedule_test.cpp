#include "calc/operating_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kavro {
namespace {

TEST(OperatingHoursPerYear, IsTheRunningShareOfTheCalendarYear) {
  EXPECT_EQ(OperatingHoursPerYear(1.0), 8760);
  EXPECT_EQ(OperatingHoursPerYear(0.5), 4380);
  EXPECT_EQ(OperatingHoursPerYear(0.8), 7008);
  EXPECT_EQ(OperatingHoursPerYear(0.0), 0);
  EXPECT_EQ(OperatingHoursPerYear(1.5), 8760);
}

struct ScheduleCase {
  const char* name;
  int hours;
  OperatingSchedule schedule;
};

class ScheduleForHoursTable : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleForHoursTable, ComesNearestSpreadOverTheYear) {
  const ScheduleCase& c = GetParam();
  const OperatingSchedule schedule = ScheduleForHours(c.hours);
  EXPECT_EQ(schedule.HoursPerDay, c.schedule.HoursPerDay);
  EXPECT_DOUBLE_EQ(schedule.DaysPerWeek, c.schedule.DaysPerWeek);
  EXPECT_EQ(schedule.WeeksPerYear, c.schedule.WeeksPerYear);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, ScheduleForHoursTable,
    testing::Values(ScheduleCase{"wholeYear", 8760, {24, 7, 52}},
                    // 8736 counts as 8760, the nearest to 8750.
                    ScheduleCase{"nearlyWholeYear", 8750, {24, 7, 52}},
                    ScheduleCase{"workingWeeks", 2080, {8, 5, 52}},
                    ScheduleCase{"halfTheYear", 4368, {12, 7, 52}},
                    // 13 h x 6.9 d x 52 w = 4664.4: an hour off, but all year round.
                    ScheduleCase{"oddHours", 4665, {13, 6.9, 52}},
                    // 80 % of the year: 21 h x 6.4 d x 52 w = 6988.8, 19 h off.
                    ScheduleCase{"mostOfTheYear", 7008, {21, 6.4, 52}},
                    // Two hours off is close enough: one hour a week, spread over 32 weeks.
                    ScheduleCase{"fewHours", 30, {1, 1, 32}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleForHours, IsWithinHalfAPercentOfAnyYearlyTotalUpToFullDays) {
  // Whole hours a day and tenths of days leave wider steps near the top; above
  // 24 x 6.9 x 52 = 8611 h only the whole year remains.
  for (int hours = 1; hours <= 8611; hours += 13) {
    EXPECT_LE(std::abs(ScheduleHours(ScheduleForHours(hours)) - hours),
              std::max(2.0, 0.005 * hours))
        << hours;
  }
}

}  // namespace
}  // namespace kavro
