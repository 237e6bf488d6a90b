/*
 * Checks that EveryBaseline gives, for each comparison baseline of the open analysis, the same
 * figures the savings step shows when that baseline's radio button is chosen. A fan analysis has
 * five baselines and a pump analysis four. For the pump, the fourth baseline is the throttling
 * valve on R4. A baseline whose energy costs less than the drive's gets no payback. Co2Kg
 * multiplies energy by the factor, keeps the sign, and gives nothing for a zero factor.
 */
#include "calc/baselines.h"

#include <gtest/gtest.h>

#include <string>

#include "model/analysis_state.h"
#include "support/analysis_window_fixture.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

using test::AnalysisWindowFixture;

// A typed-in analysis moved to the savings step with `button` checked.
void ChooseAndCalculate(AnalysisWindowFixture& w, const std::string& button) {
  // Clears all five method buttons so that only `button` is checked.
  for (const char* method : {"R1", "R2", "R3", "R4", "R5"}) w.form.SetChecked(method, false);
  w.form.SetChecked(button, true);
  // Moving to the energy-savings page runs the calculation.
  CalcPanelChange(w.window, kEnergySavingsPage);
  // Any message means the calculation failed, and the first message key is printed.
  ASSERT_TRUE(w.feedback.messages.empty()) << w.feedback.Keys().front();
}

class EveryBaselineOf : public ::testing::TestWithParam<Application> {};

// Each row equals what the savings step shows with that baseline chosen.
TEST_P(EveryBaselineOf, EqualsTheAnalysisWithThatBaselineChosen) {
  AnalysisWindowFixture w(GetParam());
  w.form.SetVisible("DutyCyclePanel", false);
  w.Set({{"A140", "1200"}, {"A136", "300"}, {"A126", "2500"}});
  // A first calculation fills the state before EveryBaseline reads it.
  ChooseAndCalculate(w, "R1");
  const std::vector<BaselineFigures> baselines = EveryBaseline(*w.state);
  ASSERT_EQ(baselines.size(), GetParam() == Application::Fan ? 5U : 4U);
  for (const BaselineFigures& baseline : baselines) {
    SCOPED_TRACE(std::string(baseline.Button));
    ChooseAndCalculate(w, std::string(baseline.Button));
    const CostResults& money = w.state->Money;
    EXPECT_DOUBLE_EQ(baseline.AnnualEnergy, money.ComparisonKWh);
    // Saved energy is the baseline's annual energy minus the drive's annual energy.
    EXPECT_DOUBLE_EQ(baseline.SavedEnergy,
                     money.ComparisonKWh - w.state->Tables.Drive.AnnualEnergy);
    EXPECT_DOUBLE_EQ(baseline.EnergyCostSavings, money.EnergyCostSavings);
    EXPECT_DOUBLE_EQ(baseline.AnnualCostSavings, money.AnnualCostSavings);
    // A missing payback must match kNeverPaysBack in the calculated money figures.
    if (baseline.SimplePayback) {
      EXPECT_DOUBLE_EQ(*baseline.SimplePayback, money.SimplePayback);
    } else {
      EXPECT_EQ(money.SimplePayback, kNeverPaysBack);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryBaselineOf, ::testing::Values(Application::Fan, Application::Pump),
                         [](const auto& info) {
                           return info.param == Application::Fan ? "Fan" : "Pump";
                         });

TEST(EveryBaseline, NamesThePumpsValveAndLeavesOutTheVanes) {
  AnalysisState state;
  state.PumpAnalysisActive = true;
  const std::vector<BaselineFigures> baselines = EveryBaseline(state);
  ASSERT_EQ(baselines.size(), 4U);
  EXPECT_EQ(baselines[3].Key, "throttlingValve");
  EXPECT_EQ(baselines[3].Button, "R4");
}

TEST(EveryBaseline, ABaselineCheaperThanTheDriveNeverPaysBack) {
  AnalysisState state;
  state.FanAnalysisActive = true;
  state.Tables.Drive.AnnualEnergyCost = 1000;
  state.Tables.Cycling.AnnualEnergyCost = 800;
  state.Money.DriveCost = 5000;
  // With Cycling at 800 against the drive's 1000, entry 1 saves nothing, so it has no payback.
  EXPECT_FALSE(EveryBaseline(state)[1].SimplePayback);
}

TEST(Co2, IsEnergyTimesTheFactorAndHiddenByZero) {
  EXPECT_DOUBLE_EQ(*Co2Kg(1000.0, 0.37), 370.0);
  EXPECT_DOUBLE_EQ(*Co2Kg(-200.0, 0.5), -100.0);  // a baseline using less than the drive
  // A zero factor gives no value, so the CO2 figure is hidden.
  EXPECT_FALSE(Co2Kg(1000.0, 0.0));
}

}  // namespace
}  // namespace kavro
