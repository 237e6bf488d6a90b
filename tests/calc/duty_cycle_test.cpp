/*
 * Checks UpdateDutyCycle, which reads ten time-share bands and ten flow bands from the form into
 * state.Duty and sums the time shares into DUTYTOTAL. It multiplies hours per day, days per week
 * and weeks per year into TotalOperatingHours, then fills the step-five table of hours per band.
 * The hours come from A101–A103, or from A101A–A103A while DutyCyclePanel is visible. A fault
 * partway through keeps the fields already written.
 */
#include "calc/duty_cycle.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/translation_table.h"
#include "support/analysis_fixtures.h"
#include "support/main_window_messages.h"

namespace kavro {
namespace {

using test::AnalysisFixture;
using test::MainWindowMessages;

struct DutyCycleUpdate : ::testing::Test {
  // Hiding the duty panel makes each test read the hours from A101–A103 unless the test shows the
  // panel itself.
  DutyCycleUpdate() { fixture.form.SetVisible("DutyCyclePanel", false); }
  AnalysisFixture fixture{Application::Fan};
  AnalysisState& state = *fixture.state;
  FormTextMap& form = fixture.form;
};

TEST_F(DutyCycleUpdate, DefaultsGiveAWholeCalendarYear) {
  // 24 × 7 × 52 is only 8736, but this full schedule counts as a calendar year of 8760 hours,
  // shown with "Hrs/Year".
  UpdateDutyCycle(state, form, MainWindowMessages());
  EXPECT_EQ(state.Duty.DutyTotal, 100);
  EXPECT_EQ(state.Duty.TotalOperatingHours, 8760);
  EXPECT_EQ(form.Text("DUTYTOTAL"), "100 %");
  EXPECT_EQ(form.Text("SYSTEMFLOWTOTAL"), "8,760");
  EXPECT_EQ(form.Text("TOTHOURS"), "8,760 Hrs/Year");
  EXPECT_EQ(form.Text("TOTHOURS2"), "8,760 Hrs/Year");
  EXPECT_EQ(state.Duty.HoursPerDay, 24.0);
  EXPECT_EQ(state.Duty.DaysPerWeek, 7.0);
  EXPECT_EQ(state.Duty.WeeksPerYear, 52.0);
}

TEST_F(DutyCycleUpdate, ReadsTheBandsBottomRowFirst) {
  UpdateDutyCycle(state, form, MainWindowMessages());
  const DutyCycle& duty = state.Duty;
  // Index 0 is the 10 % band. DutyTexts keeps the time texts by band at 0–9 and the flow texts at
  // 10–19, so A114 is band 5's time and A160 is band 9's flow.
  EXPECT_EQ(duty.BandTimePercent, (std::array<int, 10>{0, 0, 5, 16, 23, 23, 21, 9, 3, 0}));
  EXPECT_EQ(duty.BandFlowPercent, (std::array<int, 10>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(duty.DutyTexts[5], "23");    // A114
  EXPECT_EQ(duty.DutyTexts[19], "100");  // A160
}

TEST_F(DutyCycleUpdate, FillsTheStepFiveDutyTableTopRowFirst) {
  // The time share drops from 21 to 20, which brings the total to 99 % and turns it red. Each
  // band's hours are its time share × 8760, rounded to whole hours.
  form.SetText("A113", "20");  // band 6, 70 %
  form.SetText("A163", "75");
  UpdateDutyCycle(state, form, MainWindowMessages());
  EXPECT_EQ(form.Text("DUTYTOTAL"), "99 %");
  EXPECT_EQ(form.TextColour("DUTYTOTAL"), Colour::Red);
  EXPECT_EQ(form.Text("OT70H"), "1,752");  // 20 % of 8760
  EXPECT_EQ(form.Text("OT70P"), "20");
  // FL70P shows 75 because the fields are named by position, not by the band's current flow.
  EXPECT_EQ(form.Text("FL70P"), "75");
  EXPECT_EQ(form.Text("OT60H"), "2,015");  // 23 % of 8760 = 2014.8
  EXPECT_EQ(form.Text("OT100H"), "0");
  EXPECT_EQ(form.Text("FL100P"), "100");
  EXPECT_EQ(form.Text("OT10P"), "0");
  EXPECT_EQ(form.Text("FL10P"), "10");
}

TEST_F(DutyCycleUpdate, EvaluatesOnlyTheFirstFiveCharactersOfADutyText) {
  // No range check follows the cut, so 23123 is taken as a time share.
  form.SetText("A115", "231234");
  UpdateDutyCycle(state, form, MainWindowMessages());
  EXPECT_EQ(state.Duty.DutyTexts[4], "23123");
  EXPECT_EQ(state.Duty.BandTimePercent[4], 23123);
  EXPECT_EQ(form.Text("OT50P"), "23123");
}

struct HoursCase {
  const char* name;
  const char* perDay;
  const char* perWeek;
  const char* perYear;
  int hours;
  const char* shown;
  const char* shownInGerman;
};

class OperatingHours : public ::testing::TestWithParam<HoursCase> {};

TEST_P(OperatingHours, AreTheRoundedProductInTheWordsOfTheLanguage) {
  // Each case runs with both the English and the German message tables. The "per year" wording
  // appears only in the full-year case.
  const HoursCase& c = GetParam();
  TranslationTable german = MainWindowMessages();
  german.ApplyLanguage(kGermanColumn);
  const std::pair<const TranslationTable*, const char*> languages[] = {
      {&MainWindowMessages(), c.shown}, {&german, c.shownInGerman}};
  for (const auto& [messages, shown] : languages) {
    AnalysisFixture fixture(Application::Pump);
    fixture.form.SetVisible("DutyCyclePanel", false);
    fixture.Set({{"A101", c.perDay}, {"A102", c.perWeek}, {"A103", c.perYear}});
    UpdateDutyCycle(*fixture.state, fixture.form, *messages);
    EXPECT_EQ(fixture.state->Duty.TotalOperatingHours, c.hours);
    EXPECT_EQ(fixture.form.Text("TOTHOURS"), shown);
    EXPECT_EQ(fixture.form.Text("TOTHOURS2"), shown);
  }
}

// The products are rounded half to even: 2.5 gives 2 and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(
    Schedules, OperatingHours,
    ::testing::Values(HoursCase{"FullWeeks", "24", "7.0", "52", 8760, "8,760 Hrs/Year",
                                "8,760 Std./Jahr"},
                      HoursCase{"OneWeekOff", "24", "7.0", "51", 8568, "8,568 Hrs", "8,568 Std."},
                      HoursCase{"OfficeHours", "8", "5.0", "50", 2000, "2,000 Hrs", "2,000 Std."},
                      HoursCase{"HalfRoundsDownToEven", "2.5", "1.0", "1", 2, "2 Hrs", "2 Std."},
                      HoursCase{"HalfRoundsUpToEven", "3.5", "1.0", "1", 4, "4 Hrs", "4 Std."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DutyCycleUpdate, TakesTheHoursOfTheDutyPanelWhileItIsShown) {
  // While the panel is hidden, these A...A fields are ignored. Once it is shown they give 8 × 5 ×
  // 50 = 2000.
  fixture.Set({{"A101A", "8"}, {"A102A", "5.0"}, {"A103A", "50"}});
  UpdateDutyCycle(state, form, MainWindowMessages());
  EXPECT_EQ(state.Duty.TotalOperatingHours, 8760);

  form.SetVisible("DutyCyclePanel", true);
  UpdateDutyCycle(state, form, MainWindowMessages());
  EXPECT_EQ(state.Duty.TotalOperatingHours, 2000);
  EXPECT_EQ(form.Text("TOTHOURS"), "2,000 Hrs");
}

TEST_F(DutyCycleUpdate, AFaultKeepsWhatWasAlreadyUpdated) {
  UpdateDutyCycle(state, form, MainWindowMessages());
  // The new time share raises the total to 101 % before 1e300 hours per day faults the hours
  // product. The hours, their text and the step-five table (OT100P still 0) keep their earlier
  // values.
  form.SetText("A110", "1");
  form.SetText("A101", "1e300");
  UpdateDutyCycle(state, form, MainWindowMessages());
  EXPECT_EQ(form.Text("DUTYTOTAL"), "101 %");
  EXPECT_EQ(state.Duty.TotalOperatingHours, 8760);
  EXPECT_EQ(form.Text("TOTHOURS"), "8,760 Hrs/Year");
  EXPECT_EQ(form.Text("OT100P"), "0");
}

}  // namespace
}  // namespace kavro
