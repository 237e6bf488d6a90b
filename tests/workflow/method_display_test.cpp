/*
 * Checks the comparison-method radio buttons and the two-speed and cost buttons. Comparison sets
 * the page captions, recalculates once and clears AnalysisModified, so each test starts from a
 * settled fan or pump analysis. A method click fills POWER and ENC rows 10 to 100 and the totals
 * from that method's table in state->Tables. It also shows the method's caption in SystemName and
 * stores the annual energy in Money.ComparisonKWh. Expected texts use the Whole helper so they are
 * formatted the way the rows are.
 */
#include "workflow/method_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/number_format.h"
#include "support/analysis_window_fixture.h"
#include "support/horsepower.h"

namespace kavro {
namespace {

using test::kKw;

// A calculated analysis whose window carries the captions of the comparison page.
struct Comparison : test::AnalysisWindowFixture {
  explicit Comparison(Application application) : AnalysisWindowFixture(application) {
    Set({{"Constant_Volume_System", "Constant Volume System"},
         {"Cycling_System", "Cycling System"},
         {"Outlet_Damper_System", "Outlet Damper System"},
         {"Throtteling_Valve_System", "Throttling Valve System"},
         {"Inlet_Guide_Vane_System", "Inlet Guide Vane System"},
         {"System_Design_Limits", " * = System Design Limits"},
         {"R3", "2 Speed Motor"},
         {"High_Speed", "H"},
         {"Low_Speed", "L"}});
    // Settles the design point, so that later runs keep the advanced entries.
    window.Recalculate();
    // Cleared so that a test can see a method click set the flag again.
    state->AnalysisModified = false;
  }
  // Rounds to whole units with the analysis's separators, as the POWER, ENC and total texts are
  // shown.
  std::string Whole(double value) const { return FormatWholeMagnitude(value, state->Separators); }
};

// Constant volume gives every row the same full power. With the fixture's kW factor, POWER100
// rounds to "41".
TEST(R1Click, ShowsTheConstantVolumePowerOnEveryRow) {
  Comparison f(Application::Fan);
  f.form.SetVisible("ERROR_LABEL3", true);
  R1Click(f.window);
  // 50 HP shaft at 90 % motor efficiency, all year.
  const double kw = 50 / 0.9 * kKw;
  for (int row = 100; row >= 10; row -= 10) {
    EXPECT_EQ(f.form.Text("POWER" + std::to_string(row)), f.Whole(kw)) << row;
  }
  EXPECT_EQ(f.form.Text("POWER100"), "41");
  EXPECT_EQ(f.form.Text("SystemName"), "Constant Volume System");
  // The annual energy is the row power times 8760 hours, and the energy cost uses 0.1 per kWh.
  EXPECT_EQ(f.form.Text("COMPARETOTALKWHR"), f.Whole(kw * 8760));
  EXPECT_NEAR(f.state->Money.ComparisonKWh, kw * 8760, 1e-6);
  EXPECT_EQ(f.form.Text("ENERGYCOSTCOMPARE"),
            FormatMoney(0.1 * kw * 8760, "$", f.state->Separators));
  // The 50 % band holds 0.23 of the year in this fixture, so its energy is 23 % of the annual
  // total.
  EXPECT_EQ(f.form.Text("ENC100"), "0");  // no time at full flow
  EXPECT_EQ(f.form.Text("ENC50"), f.Whole(kw * 8760 * 0.23));
  EXPECT_TRUE(f.state->AnalysisModified);
  // The click also hides the ERROR_LABEL3 that was shown beforehand, along with the two-speed data
  // button.
  EXPECT_FALSE(f.form.IsVisible("ERROR_LABEL3"));
  EXPECT_FALSE(f.form.IsVisible("Motor_2_Speed_Data"));
}

// A member pointer picks the MethodTables entry each click must show. For a pump, R4 is captioned
// Throttling Valve System but reads OutletDampers.
TEST(MethodClick, EachMethodShowsItsOwnTableAndCaption) {
  using Handler = void (*)(AnalysisWindow&);
  struct Case {
    Application application;
    Handler handler;
    const char* caption;
    MethodTable MethodTables::*table;
  };
  const Case cases[] = {
      {Application::Fan, R2Click, "Cycling System", &MethodTables::Cycling},
      {Application::Fan, R4Click, "Outlet Damper System", &MethodTables::OutletDampers},
      {Application::Fan, R5Click, "Inlet Guide Vane System", &MethodTables::InletGuideVanes},
      {Application::Pump, R1Click, "Constant Volume System", &MethodTables::ConstantVolume},
      {Application::Pump, R4Click, "Throttling Valve System", &MethodTables::OutletDampers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Comparison f(c.application);
    c.handler(f.window);
    const MethodTable& table = f.state->Tables.*c.table;
    EXPECT_EQ(f.form.Text("SystemName"), c.caption);
    for (int band = 0; band < 10; ++band) {
      const std::string row = std::to_string(10 * (band + 1));
      // Row r shows InputPower[r] in kW, but energy comes from BandEnergy[r / 10 - 1], so row 30
      // reads InputPower[30] and BandEnergy[2].
      EXPECT_EQ(f.form.Text("POWER" + row), f.Whole(table.InputPower[10 * (band + 1)] * kKw));
      EXPECT_EQ(f.form.Text("ENC" + row), f.Whole(table.BandEnergy[band]));
    }
    EXPECT_EQ(f.state->Money.ComparisonKWh, table.AnnualEnergy);
    EXPECT_GT(table.AnnualEnergy, 0.0);
  }
}

// Cycling power scales with flow, so the 50 % row is half and the 10 % row a tenth of the
// full-flow power.
TEST(R2Click, CyclingPowerFollowsTheFlow) {
  Comparison f(Application::Fan);
  R2Click(f.window);
  const double full = 50 / 0.9 * kKw;
  EXPECT_EQ(f.form.Text("POWER100"), f.Whole(full));
  EXPECT_EQ(f.form.Text("POWER50"), f.Whole(full / 2));
  EXPECT_EQ(f.form.Text("POWER10"), f.Whole(full / 10));
}

// SurgeLabel shows the design-limit caption, and each SURGE field reads "*" on a marked row and "
// " otherwise.
TEST(R4Click, MarksTheRowsBelowTheStartFlow) {
  Comparison f(Application::Fan);
  // Rows 10 % and 20 % (6,839 and 13,678 cfm) lie below a start flow of 20,000 cfm.
  f.Set({{"A158", "20,000.00"}});
  f.window.Recalculate();
  R4Click(f.window);
  EXPECT_EQ(f.form.Text("SurgeLabel"), " * = System Design Limits");
  EXPECT_EQ(f.form.Text("SURGE010"), "*");
  EXPECT_EQ(f.form.Text("SURGE020"), "*");
  for (const char* clear : {"SURGE030", "SURGE050", "SURGE090", "SURGE100"}) {
    EXPECT_EQ(f.form.Text(clear), " ") << clear;
  }
  // The held rows show the power of the first row above the limit.
  EXPECT_EQ(f.form.Text("POWER10"), f.form.Text("POWER30"));
}

TEST(R4Click, NoStartFlowMarksNothing) {
  Comparison f(Application::Fan);
  R5Click(f.window);
  EXPECT_EQ(f.form.Text("SurgeLabel"), "");
  for (int row = 10; row <= 100; row += 10) {
    const std::string digits = std::to_string(row);
    // SURGE names are padded to three digits, so row 10 is "SURGE010" and row 100 is "SURGE100".
    EXPECT_EQ(f.form.Text("SURGE" + std::string(3 - digits.size(), '0') + digits), " ");
  }
}

// With shares of 70, 20 and 10, only two rows are filled: 100 with "(H)" high-speed values and 90
// with "(L)" low-speed values. All other rows are empty, and the data button is shown while the
// error stays hidden.
TEST(R3Click, ShowsHighAndLowSpeedOnly) {
  Comparison f(Application::Fan);
  f.form.SetChecked("R1", false);
  f.form.SetChecked("R3", true);
  f.Set({{"A172", "70.0"}, {"A173", "20.0"}, {"A176", "10.0"}});
  f.window.Recalculate();
  // The low speed must create flow here; otherwise R3Click would take the error path checked in
  // the next test.
  ASSERT_FALSE(f.state->TwoSpeed.LowSpeedNoFlow);
  R3Click(f.window);
  const TwoSpeedTable& t = f.state->Tables.TwoSpeed;
  const int low = f.state->TwoSpeed.LowSpeedFlowPercent;  // the curve is horizontal at point 1
  EXPECT_EQ(f.form.Text("SystemName"), "2 Speed Motor");
  EXPECT_EQ(f.form.Text("POWER100"), "(H) " + f.Whole(t.HighSpeedInput[100] * kKw));
  EXPECT_EQ(f.form.Text("POWER90"), "(L) " + f.Whole(t.LowSpeedInput[low] * kKw));
  EXPECT_EQ(f.form.Text("ENC100"), "(H) " + f.Whole(t.EnergyAtFullSpeed));
  EXPECT_EQ(f.form.Text("ENC90"), "(L) " + f.Whole(t.EnergyAtReducedSpeed));
  for (const char* empty : {"POWER80", "POWER10", "ENC80", "ENC10"}) {
    EXPECT_EQ(f.form.Text(empty), "") << empty;
  }
  EXPECT_EQ(f.form.Text("COMPARETOTALKWHR"), f.Whole(t.AnnualEnergy));
  EXPECT_TRUE(f.form.IsVisible("Motor_2_Speed_Data"));
  EXPECT_FALSE(f.form.IsVisible("ERROR_LABEL"));

  // Without the horizontal start the low-speed row is the estimate.
  f.form.SetChecked("HORIZ", false);
  R3Click(f.window);
  EXPECT_EQ(f.form.Text("POWER90"),
            "(L) " + f.Whole(t.LowSpeedInput[f.state->TwoSpeed.LowSpeedFlowPercentEstimate] * kKw));
}

// With LowSpeedNoFlow, all five error labels are shown with the same text, and a later R2Click
// hides ERROR_LABEL again.
TEST(R3Click, LowSpeedBelowTheStaticHeadShowsTheError) {
  Comparison f(Application::Fan);
  f.form.SetChecked("R1", false);
  f.form.SetChecked("R3", true);
  // Half speed lifts a quarter of the 4 in. wg design head: not the 1.5 in. wg set point.
  f.Set({{"A121", "1.50"}});
  f.window.Recalculate();
  ASSERT_TRUE(f.state->TwoSpeed.LowSpeedNoFlow);
  R3Click(f.window);
  for (const char* label :
       {"ERROR_LABEL", "ERROR_LABEL2", "ERROR_LABEL3", "ERROR_LABEL4", "ERROR_LABEL5"}) {
    EXPECT_TRUE(f.form.IsVisible(label)) << label;
    EXPECT_EQ(f.form.Text(label), "Low speed can't create flow") << label;
  }
  // Another method hides the error again.
  R2Click(f.window);
  EXPECT_FALSE(f.form.IsVisible("ERROR_LABEL"));
}

// R5Click on a pump changes nothing, so the constant-volume caption and its energy remain from
// R1Click.
TEST(R5Click, APumpHasNoInletGuideVanes) {
  Comparison f(Application::Pump);
  R1Click(f.window);
  R5Click(f.window);
  EXPECT_EQ(f.form.Text("SystemName"), "Constant Volume System");
  EXPECT_EQ(f.state->Money.ComparisonKWh, f.state->Tables.ConstantVolume.AnnualEnergy);
}

TEST(TwoSpeedPanel, DataButtonShowsItAndTheCloseButtonHidesIt) {
  Comparison f(Application::Fan);
  f.form.SetVisible("TwoSpeedMotorPanel", false);
  Motor_2_Speed_DataClick(f.window);
  EXPECT_TRUE(f.form.IsVisible("TwoSpeedMotorPanel"));
  SpeedButton3Click(f.window);
  EXPECT_FALSE(f.form.IsVisible("TwoSpeedMotorPanel"));
}

// The ten user-named cost items, initial and annual, for comparison and drive, that BitBtn5Click
// empties.
const char* const kCostNames[] = {"OTHER1_INI_C", "OTHER1_INI_D", "OTHER2_INI_C", "OTHER2_INI_D",
                                  "OTHER1_ANU_C", "OTHER1_ANU_D", "OTHER2_ANU_C", "OTHER2_ANU_D",
                                  "OTHER3_ANU_C", "OTHER3_ANU_D"};

// Cancel keeps the names and values. The confirmed second click records IDS_29 a second time,
// empties every name and zeroes the comparison costs A131 and A140. It keeps the drive cost A126
// and refreshes the three totals.
TEST(BitBtn5Click, RestoresTheCostDefaultsAndEmptiesTheNames) {
  Comparison f(Application::Fan);
  for (const char* name : kCostNames) f.form.SetText(name, "Crane hire");
  f.Set({{"A126", "700"}, {"A131", "500"}, {"A140", "80"}});
  f.feedback.answers = {Answer::Cancel};
  BitBtn5Click(f.window);
  EXPECT_EQ(f.form.Text("OTHER2_ANU_D"), "Crane hire");
  EXPECT_EQ(f.form.Text("A131"), "500");

  BitBtn5Click(f.window);
  EXPECT_EQ(f.feedback.Keys(), (std::vector<std::string>{"IDS_29", "IDS_29"}));
  for (const char* name : kCostNames) EXPECT_EQ(f.form.Text(name), "") << name;
  EXPECT_EQ(f.form.Text("A131"), "0");
  EXPECT_EQ(f.form.Text("A140"), "0");
  EXPECT_EQ(f.form.Text("A126"), "700");
  EXPECT_EQ(f.form.Text("TOTAL_INI_COST_COMPARE"), "$ 0");
  EXPECT_EQ(f.form.Text("TOTAL_ANU_COST_COMPARE"), "$ 0");
  EXPECT_EQ(f.form.Text("TOTAL_INI_COST_DRIVE"), "$ 700");
}

// Before the window is ready, nothing is asked and the user's cost name stays.
TEST(BitBtn5Click, AsksNothingBeforeTheWindowIsReady) {
  Comparison f(Application::Fan);
  f.state->MainWindowReady = false;
  f.Set({{"OTHER1_INI_C", "Crane hire"}});
  BitBtn5Click(f.window);
  EXPECT_TRUE(f.feedback.messages.empty());
  EXPECT_EQ(f.form.Text("OTHER1_INI_C"), "Crane hire");
}

}  // namespace
}  // namespace kavro
