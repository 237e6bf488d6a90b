/*
 * Tests CompareBaselines, which turns a finished analysis's per-method energy and cost tables into
 * one text row per baseline method, measured against the drive. Each row holds energy, cost,
 * energy and cost savings, payback and CO2 saved, formatted with the state's separators and
 * currency. The row whose radio button is checked on the form is marked as chosen. Fixture tests
 * change the drive cost, the CO2 factor or the application before calling Compare.
 */
#include "output/baseline_comparison.h"

#include <gtest/gtest.h>

#include <string>

#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "support/main_window_messages.h"

namespace kavro {
namespace {

// A fan analysis after a recalculation: the drive and every baseline with their energies and
// costs, German separators and a euro currency, no other costs.
struct ComparedFan : ::testing::Test {
  // Buttons R1 to R5 carry the captions that become the rows' method names, and only R5 is
  // checked.
  ComparedFan() {
    state.FanAnalysisActive = true;
    // The first separator is the decimal mark and the second groups thousands, as the expected
    // "0,63" and "180.000" show.
    state.Separators = NumberSeparators{",", "."};
    state.Units.CurrencySymbol = "€";
    state.Money.DriveCost = 5000.0;
    MethodTables& t = state.Tables;
    t.Drive.AnnualEnergy = 100000.0;
    t.Drive.AnnualEnergyCost = 10000.0;
    t.ConstantVolume.AnnualEnergy = 300000.0;
    t.ConstantVolume.AnnualEnergyCost = 30000.0;
    t.Cycling.AnnualEnergy = 90000.0;  // less than the drive
    t.Cycling.AnnualEnergyCost = 9000.0;
    t.TwoSpeed.AnnualEnergy = 120000.0;
    t.TwoSpeed.AnnualEnergyCost = 12000.0;
    t.OutletDampers.AnnualEnergy = 250000.0;
    t.OutletDampers.AnnualEnergyCost = 25000.0;
    t.InletGuideVanes.AnnualEnergy = 180000.0;
    t.InletGuideVanes.AnnualEnergyCost = 18000.0;
    const std::pair<const char*, const char*> buttons[] = {{"R1", "Constant Volume"},
                                                           {"R2", "Cycling"},
                                                           {"R3", "2 Speed Motor"},
                                                           {"R4", "Outlet Dampers"},
                                                           {"R5", "Inlet Guide Vanes"}};
    for (const auto& [button, caption] : buttons) form.SetText(button, caption);
    form.SetChecked("R5", true);
    form.SetText("Drive_Word", "Drive");
    form.SetText("BaselineEnergyHeading", "Annual Energy");
    form.SetText("BaselineEnergyUnit", "(kWh/year)");
    form.SetText("BaselineCostHeading", "Annual Energy Cost");
  }
  // Builds a new comparison from the current state and form on each call, so a test can change
  // either first.
  BaselineComparison Compare() const {
    return CompareBaselines(state, form, test::MainWindowMessages());
  }

  AnalysisState state;
  FormTextMap form;
};

// Inlet guide vanes use 180,000 kWh against the drive's 100,000, saving 80,000 kWh and 8,000 in
// cost. Amounts get the symbol and a space in front. The titles join heading, unit and the
// bracketed currency.
TEST_F(ComparedFan, ShowsEveryBaselineInTheUsersFormatWithTheCheckedOneChosen) {
  const BaselineComparison comparison = Compare();
  ASSERT_EQ(comparison.Rows.size(), 5U);
  const BaselineRow& vanes = comparison.Rows[4];
  EXPECT_EQ(vanes.Button, "R5");
  EXPECT_EQ(vanes.Method, "Inlet Guide Vanes");
  EXPECT_TRUE(vanes.Chosen);
  EXPECT_EQ(vanes.Energy, "180.000");
  EXPECT_EQ(vanes.Cost, "€ 18.000");
  EXPECT_EQ(vanes.SavedEnergy, "80.000");
  EXPECT_EQ(vanes.CostSavings, "€ 8.000");
  EXPECT_EQ(vanes.Payback, "0,63 Years");  // 5,000 / 8,000
  EXPECT_EQ(vanes.Co2Saved, "29.600");     // 80,000 kWh x 0.37 kg/kWh
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(comparison.Rows[i].Chosen) << i;
  EXPECT_EQ(comparison.CurrencyUnit, "(€)");
  EXPECT_EQ(comparison.EnergyTitle, "Annual Energy (kWh/year)");
  EXPECT_EQ(comparison.CostTitle, "Annual Energy Cost (€)");
  EXPECT_EQ(comparison.DriveName, "Drive");
  EXPECT_DOUBLE_EQ(comparison.DriveEnergy, 100000.0);
  EXPECT_DOUBLE_EQ(comparison.DriveCost, 10000.0);
}

// Cycling uses 90,000 kWh, 10,000 less than the drive. The savings and the CO2 therefore show as
// negative numbers, and the payback reads Never.
TEST_F(ComparedFan, ABaselineUsingLessThanTheDriveKeepsItsSignsAndNeverPaysBack) {
  const BaselineRow cycling = Compare().Rows[1];
  EXPECT_EQ(cycling.SavedEnergy, "-10.000");
  EXPECT_EQ(cycling.CostSavings, "€ -1.000");
  EXPECT_EQ(cycling.Co2Saved, "-3.700");
  EXPECT_EQ(cycling.Payback, "Never");
}

// Paybacks are worded as on the savings step.
TEST_F(ComparedFan, PaybacksReadAsTheSavingsStepReadsThem) {
  // The drive cost is divided by savings of 20,000 and 2,000 a year. At 500 that is 0.025 years,
  // shown as Immediate, and 0,25 Years. At 20,000 it is 1,00 Years, and ten years, which reads
  // More than 5 years. A negative cost is Immediate for both.
  struct Case {
    double driveCost;
    const char* constantVolume;  // the baseline saving 20,000 a year
    const char* twoSpeed;        // 2,000 a year
  };
  const Case cases[] = {{500.0, "Immediate", "0,25 Years"},
                        {20000.0, "1,00 Years", "More than 5 years"},
                        {-100.0, "Immediate", "Immediate"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driveCost);
    state.Money.DriveCost = c.driveCost;
    const BaselineComparison comparison = Compare();
    EXPECT_EQ(comparison.Rows[0].Payback, c.constantVolume);
    EXPECT_EQ(comparison.Rows[2].Payback, c.twoSpeed);
  }
}

// A factor of 0 turns ShowCo2 off and leaves the CO2 text of every row empty.
TEST_F(ComparedFan, AZeroFactorHidesTheCo2) {
  state.Options.Co2FactorKgPerKWh = 0.0;
  const BaselineComparison comparison = Compare();
  EXPECT_FALSE(comparison.ShowCo2);
  for (const BaselineRow& row : comparison.Rows) EXPECT_EQ(row.Co2Saved, "") << row.Button;
}

// A pump gets only four rows. R4 is renamed to the valve and checked in place of R5, and its
// energy is the 250,000 stored under OutletDampers.
TEST_F(ComparedFan, APumpComparesFourBaselinesWithItsValve) {
  state.FanAnalysisActive = false;
  state.PumpAnalysisActive = true;
  form.SetText("R4", "Throttling Valve");
  form.SetChecked("R5", false);
  form.SetChecked("R4", true);
  const BaselineComparison comparison = Compare();
  ASSERT_EQ(comparison.Rows.size(), 4U);
  EXPECT_EQ(comparison.Rows[3].Method, "Throttling Valve");
  EXPECT_TRUE(comparison.Rows[3].Chosen);
  EXPECT_EQ(comparison.Rows[3].Energy, "250.000");
}

}  // namespace
}  // namespace kavro
