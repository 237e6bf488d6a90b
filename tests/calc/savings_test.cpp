/*
 * Tests ShowSavings, which works out the initial, annual and energy cost savings, the utility
 * incentive and the simple payback into state.Money, then writes them as texts to the form. The
 * Savings fixture opens a fan analysis, checks R1 and stores the drive's energy figures and a 60
 * hp motor. SaveEnergyCost prices the compared method so that its energy saving equals the
 * argument. Parameter cases pin the payback label thresholds, and further tests cover the German
 * label, the five-year series, kW incentives, negative payback, each method button and a pump with
 * no offered method checked.
 */
#include "calc/savings.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/translation_table.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "support/main_window_messages.h"

namespace kavro {
namespace {

using test::MainWindowMessages;

// Constant volume checked against the drive; no step-4 costs and no incentive unless a test
// gives them.
struct Savings : ::testing::Test {
  Savings() {
    state.FanAnalysisActive = true;
    form.SetChecked("R1", true);
    form.SetText("SystemName", "Constant Volume System");
    state.Tables.Drive.AnnualEnergy = 150000.0;
    state.Tables.Drive.AnnualEnergyCost = 15000.0;
    state.Inputs.MotorPower = 60.0;
  }
  // Annual energy cost savings of `saving` against constant volume.
  void SaveEnergyCost(double saving) {
    // With R1 checked the compared cost is constant volume's, so the energy saving is exactly
    // `saving`.
    state.Tables.ConstantVolume.AnnualEnergyCost = state.Tables.Drive.AnnualEnergyCost + saving;
  }

  AnalysisState state;
  FormTextMap form;
};

struct PaybackCase {
  const char* name;
  double driveCost;
  double saving;
  double payback;
  const char* shown;
};

class Payback : public Savings, public ::testing::WithParamInterface<PaybackCase> {};

TEST_P(Payback, IsShownAsYearsOrInWords) {
  const PaybackCase& c = GetParam();
  state.Money.DriveCost = c.driveCost;
  SaveEnergyCost(c.saving);
  ShowSavings(state, form, MainWindowMessages());
  EXPECT_DOUBLE_EQ(state.Money.SimplePayback, c.payback);
  EXPECT_EQ(form.Text("PAYBACKLABEL"), c.shown);
}

// Payback is drive cost / saving. 0.05 years or less shows Immediate, up to 5.00 shows years with
// two decimals, and above 5 shows More than 5 years. A zero or negative saving stores 10000 and
// shows Never.
INSTANTIATE_TEST_SUITE_P(
    Cases, Payback,
    ::testing::Values(PaybackCase{"ExactlyAFewWeeks", 5.0, 100.0, 0.05, "Immediate"},
                      PaybackCase{"JustAboveAFewWeeks", 5.1, 100.0, 0.051, "0.05 Years"},
                      PaybackCase{"TwoAndAHalfYears", 250.0, 100.0, 2.5, "2.50 Years"},
                      PaybackCase{"ExactlyFiveYears", 500.0, 100.0, 5.0, "5.00 Years"},
                      PaybackCase{"JustOverFiveYears", 501.0, 100.0, 5.01, "More than 5 years"},
                      PaybackCase{"NoSaving", 500.0, 0.0, 10000.0, "Never"},
                      PaybackCase{"Loss", 500.0, -50.0, 10000.0, "Never"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Savings, GermanPaybackHasOneBlankBeforeTheWord) {
  TranslationTable german = MainWindowMessages();
  // The German text must be 2.50 Jahre, with a single blank before the word.
  german.ApplyLanguage(kGermanColumn);
  state.Money.DriveCost = 250.0;
  SaveEnergyCost(100.0);
  ShowSavings(state, form, german);
  EXPECT_EQ(form.Text("PAYBACKLABEL"), "2.50 Jahre");
}

TEST_F(Savings, FillTheResultTextsAndTheFiveYearSeries) {
  state.Money.DriveCost = 20000.0;
  // The incentive is 50 x 60 hp = 3000.
  state.Money.IncentivePerPower = 50.0;  // 60 HP motor
  CostItems& costs = state.Money.Costs;
  costs.TotalInitialComparison = 8000.0;
  costs.TotalInitialDrive = 3000.0;
  costs.TotalAnnualComparison = 1500.0;
  costs.TotalAnnualDrive = 500.0;
  SaveEnergyCost(4000.0);
  form.SetText("SystemName", "Cycling System");

  ShowSavings(state, form, MainWindowMessages());

  const CostResults& money = state.Money;
  // The initial saving is 8000 - 3000 and the annual saving is 1500 - 500.
  EXPECT_EQ(money.InitialCostSavings, 5000.0);
  EXPECT_EQ(money.AnnualCostSavings, 1000.0);
  EXPECT_EQ(money.EnergyCostSavings, 4000.0);
  EXPECT_EQ(money.UtilityIncentive, 3000.0);
  // The net cost is 20000 - 5000 - 3000 = 12000, and the yearly saving is 4000 + 1000 = 5000, so
  // the payback is 2.4 years.
  EXPECT_DOUBLE_EQ(money.SimplePayback, 12000.0 / 5000.0);
  // The series starts at -12000 in year 0 and gains 5000 each year up to year 5.
  EXPECT_EQ(money.PaybackSeries, (std::array<double, 6>{-12000, -7000, -2000, 3000, 8000, 13000}));
  const std::pair<const char*, const char*> expected[] = {
      {"SystemCompareLabel2", "Cycling System"},
      {"DRIVETOTALKWHR", "150,000"},
      {"ENERGYCOSTDRIVE", "$ 15,000"},
      {"OTHERCOSTCOMPARE", "$ 1,500"},
      {"INITCOSTCOMPARE", "$ 8,000"},
      {"OTHERCOSTDRIVE", "$ 500"},
      {"INITCOSTDRIVE", "$ 3,000"},
      {"DRIVEPR", "$ 20,000"},
      {"INITIALCOSTSAVINGS", "$ 15,000"},
      {"ANNUALCOSTSAVINGS", "$ 1,000"},
      {"ENERGYCOSTSAVINGS", "$ 4,000"},
      {"UTILITYINCENTIVE", "$ 3,000"},
      {"PAYBACKLABEL", "2.40 Years"},
  };
  for (const auto& [label, text] : expected) EXPECT_EQ(form.Text(label), text) << label;
  ASSERT_TRUE(PaybackAxisMinimum(money).has_value());
  // -13200 is 1.1 times the year-0 value of -12000.
  EXPECT_DOUBLE_EQ(*PaybackAxisMinimum(money), -13200.0);
}

TEST_F(Savings, IncentiveFollowsThePowerUnitItIsTypedIn) {
  state.Money.IncentivePerPower = 50.0;  // "$/kW"
  // 60 hp x 0.746 = 44.76 kW, so 50 $/kW gives 2238.
  state.Units.PowerUnit = 1;             // the 60 HP motor is 44.76 kW
  ShowSavings(state, form, MainWindowMessages());
  EXPECT_DOUBLE_EQ(state.Money.UtilityIncentive, 50.0 * 44.76);
  EXPECT_EQ(form.Text("UTILITYINCENTIVE"), "$ 2,238");
}

TEST_F(Savings, IncentiveAndInitialSavingsBeyondTheDriveCostPayBackImmediately) {
  state.Money.DriveCost = 2000.0;
  state.Money.IncentivePerPower = 50.0;
  SaveEnergyCost(1000.0);
  ShowSavings(state, form, MainWindowMessages());
  // Incentive and savings leave a net cost of 2000 - 3000 = -1000, stored as payback -1 and shown
  // as Immediate. The series starts at +1000, and here there is no axis minimum.
  EXPECT_DOUBLE_EQ(state.Money.SimplePayback, -1.0);
  EXPECT_EQ(form.Text("PAYBACKLABEL"), "Immediate");
  EXPECT_EQ(state.Money.PaybackSeries[0], 1000.0);
  EXPECT_EQ(PaybackAxisMinimum(state.Money), std::nullopt);
}

TEST_F(Savings, CompareWithTheCheckedMethod) {
  MethodTables& t = state.Tables;
  t.ConstantVolume.AnnualEnergyCost = 15100.0;
  t.Cycling.AnnualEnergyCost = 15200.0;
  t.TwoSpeed.AnnualEnergyCost = 15300.0;
  t.OutletDampers.AnnualEnergyCost = 15400.0;
  t.InletGuideVanes.AnnualEnergyCost = 15500.0;
  struct Case {
    const char* button;
    double saving;
  };
  // R1 to R5 choose constant volume, cycling, two-speed, outlet dampers and inlet guide vanes.
  // Each saving is that method's cost minus the drive's 15000.
  for (const auto& [button, saving] : {Case{"R1", 100.0}, Case{"R2", 200.0}, Case{"R3", 300.0},
                                       Case{"R4", 400.0}, Case{"R5", 500.0}}) {
    // All buttons are cleared first so that only one method is checked at a time.
    for (const char* other : {"R1", "R2", "R3", "R4", "R5"}) form.SetChecked(other, false);
    form.SetChecked(button, true);
    ShowSavings(state, form, MainWindowMessages());
    EXPECT_EQ(state.Money.EnergyCostSavings, saving) << button;
  }
}

TEST_F(Savings, KeepThePreviousEnergySavingWithoutACheckedPumpMethod) {
  state.FanAnalysisActive = false;
  state.PumpAnalysisActive = true;
  state.Money.EnergyCostSavings = 700.0;
  state.Tables.InletGuideVanes.AnnualEnergyCost = 99999.0;
  form.SetChecked("R1", false);
  form.SetChecked("R5", true);  // not offered to a pump
  ShowSavings(state, form, MainWindowMessages());
  // The vane cost of 99999 would give a saving of 84999 if it were used. The earlier 700 stays,
  // and the label shows it.
  EXPECT_EQ(state.Money.EnergyCostSavings, 700.0);
  EXPECT_EQ(form.Text("ENERGYCOSTSAVINGS"), "$ 700");
}

}  // namespace
}  // namespace kavro
