/*
 * Checks CalculateBandHours, which splits TotalOperatingHours by the band time shares. Also checks
 * CalculateEnergies, which takes each band's hours and the input power at the row of the band's
 * flow percent, sums them into annual energy and prices that with CostPerKWh. The two-speed table
 * is priced from full- and reduced-speed time shares instead of the bands. ReadCostInputs moves
 * the cost inputs from the form into state, and ShowDriveResults writes the drive's results to the
 * form.
 */
#include "calc/energy.h"

#include <gtest/gtest.h>

#include <string>

#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/form_texts.h"
#include "support/horsepower.h"

namespace kavro {

namespace {

using test::kKw;

// A whole year spread over the default duty cycle, with tables whose input power is a simple
// function of the row so that every band's energy can be written down.
struct EnergyCalculation : ::testing::Test {
  // Input power of k × row makes band b, at flow 10(b + 1) %, draw k × 10(b + 1) HP. Constant
  // volume draws 60 HP on every row.
  EnergyCalculation() {
    state.FanAnalysisActive = true;
    state.Duty.TotalOperatingHours = 8760;
    state.Duty.BandTimePercent = {0, 0, 5, 16, 23, 23, 21, 9, 3, 0};
    state.Duty.BandFlowPercent = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    state.Money.CostPerKWh = 0.10;
    MethodTables& t = state.Tables;
    for (int row = 1; row < kFlowRows; ++row) {
      t.Drive.InputPower[row] = 0.5 * row;
      t.OutletDampers.InputPower[row] = 0.8 * row;
      t.Cycling.InputPower[row] = 0.7 * row;
      t.ConstantVolume.InputPower[row] = 60.0;
      t.InletGuideVanes.InputPower[row] = 0.6 * row;
    }
    t.TwoSpeed.HighSpeedInput[100] = 40.0;
    // Rows 58 and 59 hold different values so the test can tell which low-speed row the curve form
    // selects.
    t.TwoSpeed.LowSpeedInput[58] = 10.0;
    t.TwoSpeed.LowSpeedInput[59] = 12.0;
    state.Inputs.TimeAtFullSpeed = 80.0;
    state.Inputs.TimeAtReducedSpeed = 20.0;
    // CalculateEnergies reads the band hours, so they must be computed first.
    CalculateBandHours(state);
  }

  AnalysisState state;
};

TEST_F(EnergyCalculation, BandHoursShareTheOperatingHours) {
  EXPECT_DOUBLE_EQ(state.Duty.BandHours[4], 8760 * 0.23);
  EXPECT_DOUBLE_EQ(state.Duty.BandHours[8], 8760 * 0.03);
  EXPECT_EQ(state.Duty.BandHours[9], 0.0);
}

TEST_F(EnergyCalculation, EveryFanTableGetsBandAndAnnualEnergy) {
  CalculateEnergies(state, true);
  struct Expected {
    const MethodTable* table;
    double perRow;  // HP per flow percent
  };
  const MethodTables& t = state.Tables;
  for (const auto& [table, perRow] :
       {Expected{&t.Drive, 0.5}, Expected{&t.OutletDampers, 0.8}, Expected{&t.Cycling, 0.7},
        Expected{&t.InletGuideVanes, 0.6}}) {
    double annual = 0.0;
    for (int band = 0; band < kDutyBands; ++band) {
      // For example, band 4 of the drive gives 2014.8 h × 0.5 × 50 HP × kKw.
      const double expected = state.Duty.BandHours[band] * perRow * 10 * (band + 1) * kKw;
      EXPECT_NEAR(table->BandEnergy[band], expected, 1e-9) << perRow << " band " << band;
      annual += expected;
    }
    EXPECT_NEAR(table->AnnualEnergy, annual, 1e-6);
    EXPECT_NEAR(table->AnnualEnergyCost, 0.10 * annual, 1e-7);
  }
  // Constant volume runs all 8760 h at 60 HP, whatever the band shares are.
  EXPECT_NEAR(t.ConstantVolume.AnnualEnergy, 8760 * 60.0 * kKw, 1e-6);
}

TEST_F(EnergyCalculation, PumpLeavesTheInletGuideVanesAlone) {
  state.FanAnalysisActive = false;
  state.PumpAnalysisActive = true;
  // The preset 123 proves that the pump pass leaves the vanes table as it was.
  state.Tables.InletGuideVanes.AnnualEnergy = 123.0;
  CalculateEnergies(state, true);
  EXPECT_EQ(state.Tables.InletGuideVanes.AnnualEnergy, 123.0);
  EXPECT_EQ(state.Tables.InletGuideVanes.BandEnergy[5], 0.0);
  EXPECT_GT(state.Tables.OutletDampers.AnnualEnergy, 0.0);
}

TEST_F(EnergyCalculation, TwoSpeedUsesTheTimeSharesAndTheLowSpeedRowOfTheCurveForm) {
  struct Case {
    bool horizontal;
    double lowSpeedInput;
  };
  // The horizontal form reads low-speed row 58 and the other form reads row 59. Full speed always
  // uses high-speed row 100.
  for (const auto& [horizontal, lowSpeedInput] : {Case{true, 10.0}, Case{false, 12.0}}) {
    CalculateEnergies(state, horizontal);
    const TwoSpeedTable& twoSpeed = state.Tables.TwoSpeed;
    EXPECT_NEAR(twoSpeed.EnergyAtFullSpeed, 0.8 * 8760 * 40.0 * kKw, 1e-6);
    EXPECT_NEAR(twoSpeed.EnergyAtReducedSpeed, 0.2 * 8760 * lowSpeedInput * kKw, 1e-6);
    EXPECT_NEAR(twoSpeed.AnnualEnergy, twoSpeed.EnergyAtFullSpeed + twoSpeed.EnergyAtReducedSpeed,
                1e-6);
    EXPECT_NEAR(twoSpeed.AnnualEnergyCost, 0.10 * twoSpeed.AnnualEnergy, 1e-7);
    EXPECT_EQ(twoSpeed.BandEnergy, (std::array<double, kDutyBands>{}));
  }
}

TEST_F(EnergyCalculation, TwoSpeedEnergyDoesNotDependOnTheDutyBands) {
  CalculateEnergies(state, true);
  const double twoSpeed = state.Tables.TwoSpeed.AnnualEnergy;
  const double drive = state.Tables.Drive.AnnualEnergy;

  // With all time at 100 %, the drive uses 8760 h × 50 HP. The two-speed energy is unchanged
  // because it uses the time shares.
  state.Duty.BandTimePercent = {0, 0, 0, 0, 0, 0, 0, 0, 0, 100};
  CalculateBandHours(state);
  CalculateEnergies(state, true);
  EXPECT_EQ(state.Tables.TwoSpeed.AnnualEnergy, twoSpeed);
  EXPECT_NEAR(state.Tables.Drive.AnnualEnergy, 8760 * 50.0 * kKw, 1e-6);
  EXPECT_NE(state.Tables.Drive.AnnualEnergy, drive);
}

TEST_F(EnergyCalculation, BandsSharingAFlowUseTheSameRow) {
  // Band 3 now at 50 % reads row 50, which is 25 HP, the same as band 4.
  state.Duty.BandFlowPercent[3] = 50;
  CalculateEnergies(state, true);
  EXPECT_NEAR(state.Tables.Drive.BandEnergy[3], state.Duty.BandHours[3] * 25.0 * kKw, 1e-9);
}

TEST_F(EnergyCalculation, ABandRowOutsideTheTablesFaults) {
  // Rows -1 and 101 lie outside the table rows 0–100, so both throw.
  for (int row : {-1, 101}) {
    state.Duty.BandFlowPercent[0] = row;
    EXPECT_THROW(CalculateEnergies(state, true), ArithmeticFault) << row;
  }
}

TEST(CostInputs, ReadTheEnergyPriceIncentiveAndDriveCost) {
  AnalysisState state;
  FormTextMap form;
  form.SetText("A104", "0.125");
  form.SetText("A108", "40");
  // The thousands separator in 15,000 is accepted.
  form.SetText("A109", "15,000");
  ReadCostInputs(state, form);
  EXPECT_EQ(state.Money.CostPerKWh, 0.125);
  EXPECT_EQ(state.Money.IncentivePerPower, 40.0);
  EXPECT_EQ(state.Money.DriveCost, 15000.0);
}

struct DriveResults : EnergyCalculation {
  DriveResults() {
    // The preset texts show that ShowDriveResults resets SurgeLabel and SURGE090 and copies its
    // label from System_Design_Limits.
    form.SetText("System_Design_Limits", " * = System Design Limits");
    form.SetText("SURGE090", "*");
    form.SetText("SurgeLabel", "old");
    CalculateEnergies(state, true);
  }
  FormTextMap form;
};

TEST_F(DriveResults, ShowPowerAndEnergyOfEveryBandTopRowFirst) {
  ShowDriveResults(state, form);
  EXPECT_EQ(form.Text("POWERD100"), "37");  // 50 HP
  EXPECT_EQ(form.Text("POWERD50"), "19");   // 25 HP = 18.65 kW
  EXPECT_EQ(form.Text("POWERD10"), "4");
  EXPECT_EQ(form.Text("END100"), "0");
  EXPECT_EQ(form.Text("END60"), "45,091");  // 2014.8 h x 30 HP x 0.746
  // 57.8 is the sum of time share × flow percent over the bands, divided by 100.
  EXPECT_EQ(form.Text("DRIVETOTALKWHR"),
            "188,860");  // 8760 h x 0.5 HP x 57.8 (mean flow %) x 0.746
  EXPECT_EQ(form.Text("SurgeLabel"), "");
}

TEST_F(DriveResults, MarkDesignLimitsOfTheDrive) {
  struct Case {
    int flaggedRow;
    const char* label;
    const char* sd090;
  };
  // A flag at row 0 shows nothing. A flag at row 55, which is no band's row, shows the label but
  // no mark. A flag at row 90 also stars SD090.
  for (const auto& [row, label, sd090] :
       {Case{0, "", " "}, Case{55, " * = System Design Limits", " "},
        Case{90, " * = System Design Limits", "*"}}) {
    state.Tables.Drive.DesignLimitFlags = {};
    state.Tables.Drive.DesignLimitFlags[row] = true;
    ShowDriveResults(state, form);
    EXPECT_EQ(form.Text("SurgeLabel2"), label) << row;
    EXPECT_EQ(form.Text("SD090"), sd090) << row;
    EXPECT_EQ(form.Text("SD100"), " ");
    EXPECT_EQ(form.Text("SD010"), " ");
    EXPECT_EQ(form.Text("SURGE090"), " ");
  }
}

}  // namespace
}  // namespace kavro
