/*
 * Tests BuildMethodTables, which fills state->Tables with one row per percent of flow, from 0 to
 * 100, for each flow-control method. Build runs it, expects the Built outcome and returns a copy
 * of the tables. The tests trace single rows by hand through the drive, damper and two-speed
 * formulas and pin whole rows of both applications. They also check that constant volume is flat,
 * cycling is proportional, row zero is empty and pumps leave the vane table alone. A negative
 * system head leaves the tables as they were, and a zero or out-of-range input throws
 * ArithmeticFault.
 */
#include "calc/method_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/arithmetic.h"
#include "support/method_fixtures.h"

namespace kavro {
namespace {

using test::MethodsFixture;

// EXPECT rather than ASSERT lets the caller go on checking the returned copy when the outcome
// differs.
MethodTables Build(MethodsFixture& fixture, bool horizontal = true) {
  EXPECT_EQ(BuildMethodTables(*fixture.state, horizontal), MethodTablesOutcome::Built);
  return fixture.state->Tables;
}

TEST(BuildMethodTables, DriveRowOfTheDefaultFan) {
  MethodsFixture fixture(Application::Fan);
  const MethodTables tables = Build(fixture);

  // Row 50: H = 4, Hs = 0.8, Hr = 0.4, Q = 68,391.5, K = 6362; the additional point (68.8 %)
  // lies at 50 %, so the raised efficiency is 68.8 + 0.75 (86 - 68.8) %.
  const double x = 0.5, H = 4.0, Q = 68391.5;
  // The head fraction is the system head at x over the design head: ((4 - 0.8 - 0.4) x 0.25 + 0.8)
  // / 4 = 0.375.
  const double hd = ((H - 0.8 - 0.4) * x * x + 0.8) / H;
  // This gives 0.688 + 0.129 = 0.817.
  const double etaDrive = 0.688 + 0.75 * (0.86 - 0.688);
  // 34,195.75 x 0.375 x 4 / (6362 x 0.817) is about 9.87 hp.
  const double shaft = x * Q * hd * H / (6362.0 * etaDrive);
  // The speed ratio is the square root of the system head without Hr: sqrt(1.6 / 4), about 0.632.
  const double n = std::sqrt(((H - 0.8) * x * x + 0.8) / H);
  const double r = shaft / 50.0 / n;
  // L is the full-load motor loss 0.1 x 60 / 0.9, about 6.67, and k is (50/60)^2, about 0.694.
  const double L = 0.1 * 60.0 / 0.9, k = (50.0 / 60.0) * (50.0 / 60.0);
  // The motor loss adds a load term weighted by r k, a fixed 0.35 L and a term that grows with the
  // speed ratio.
  const double motorLoss = (0.14 * r * k + 0.35) * L + 0.35 * L * r * k + 0.16 * L * n;
  const double motorInput = shaft + motorLoss;
  // The drive loss is (0.04 / 0.96) of 60 + L, half fixed and half scaled by the motor input's
  // share of 60 + L.
  const double driveLoss = (0.04 / 0.96) * (60.0 + L) * (0.5 * motorInput / (60.0 + L) + 0.5);

  const DriveColumns& drive = tables.DriveDetail;
  EXPECT_NEAR(drive.HeadFraction[50], hd, 1e-15);
  EXPECT_NEAR(drive.Efficiency[50], etaDrive, 1e-15);
  EXPECT_NEAR(drive.ShaftPower[50], shaft, 1e-12);
  EXPECT_NEAR(drive.SpeedRatio[50], n, 1e-15);
  EXPECT_NEAR(drive.LoadRatio[50], r, 1e-14);
  EXPECT_NEAR(drive.MotorLoss[50], motorLoss, 1e-12);
  EXPECT_NEAR(drive.DriveLoss[50], driveLoss, 1e-12);
  EXPECT_NEAR(tables.Drive.InputPower[50], driveLoss + motorInput, 1e-12);
  // The pinned total catches any change in the chain of formulas above, not just in the last sum.
  EXPECT_NEAR(tables.Drive.InputPower[50], 15.256198307181, 1e-9);
}

TEST(BuildMethodTables, ThrottlingValveOnTheQuadraticCurve) {
  MethodsFixture fixture(Application::Pump);
  // The fixture is refitted with the quadratic curve, and Build is told the same with horizontal
  // set to false.
  fixture.Refit(false);
  const MethodTables tables = Build(fixture, false);

  // Row 50 on 1.2 + 0.2x - 0.4x^2: 120 ft at 445.5 gpm, efficiency 60 % (the additional point).
  const double head = (1.2 + 0.2 * 0.5 - 0.4 * 0.25) * 100.0;
  // 445.5 gpm is half of the 891 gpm design flow. The head is (1.2 + 0.1 - 0.1) x 100 = 120 ft, so
  // the shaft power is 445.5 x 120 / 3960 / 0.6 = 22.5 hp.
  const double shaft = 445.5 * head / 3960.0 / 0.6;
  const double L = 0.1 * 40.0 / 0.9;
  // With a load of 22.5 / 40 = 0.5625 the loss is (0.49 x 0.316 + 0.51) x 4.44, about 2.96, for a
  // total of about 25.46.
  const double expected = shaft + (0.49 * (shaft / 40.0) * (shaft / 40.0) + 0.51) * L;
  EXPECT_NEAR(tables.OutletDampers.InputPower[50], expected, 1e-12);
}

// Expected input powers at row p of each method for one application.
struct PinnedRow {
  Application application;
  int p;
  double drive, dampers, vanes, high, low, weighted;
};

TEST(BuildMethodTables, PinnedRowsOfFanAndPump) {
  // Worked out separately from the model formulas; vanes are a fan method only.
  const PinnedRow rows[] = {
      {Application::Fan, 100, 52.881423611111, 55.668518518519, 55.668518518519, 55.555555555556,
       58.823529411765, 57.189542483660},
      {Application::Fan, 10, 5.578864816338, 14.545206489180, 26.955028555852, 1.155555555556,
       1.223529411765, 1.189542483660},
      {Application::Pump, 100, 31.927783564815, 33.491666666667, 0.0, 33.333333333333, 0.0,
       16.666666666667},
      {Application::Pump, 50, 11.980345239266, 24.710210673014, 0.0, 19.375, 4.411764705882,
       11.893382352941},
      {Application::Pump, 10, 4.466367756440, 8.947161134650, 0.0, 3.996333333333, 1.054588235294,
       2.525460784314},
  };
  // In every pinned row the weighted input is the mean of the high- and low-speed inputs, for
  // example (55.556 + 58.824) / 2 = 57.19. Pump rows expect 0 for the vanes.
  for (const PinnedRow& row : rows) {
    MethodsFixture fixture(row.application);
    const MethodTables tables = Build(fixture);
    const int p = row.p;
    EXPECT_NEAR(tables.Drive.InputPower[p], row.drive, 1e-9) << p;
    EXPECT_NEAR(tables.OutletDampers.InputPower[p], row.dampers, 1e-9) << p;
    EXPECT_NEAR(tables.InletGuideVanes.InputPower[p], row.vanes, 1e-9) << p;
    EXPECT_NEAR(tables.TwoSpeed.HighSpeedInput[p], row.high, 1e-9) << p;
    EXPECT_NEAR(tables.TwoSpeed.LowSpeedInput[p], row.low, 1e-9) << p;
    EXPECT_NEAR(tables.TwoSpeed.WeightedInput[p], row.weighted, 1e-9) << p;
  }
}

TEST(BuildMethodTables, FanTwoSpeedFollowsTheSystemCurve) {
  MethodsFixture fixture(Application::Fan);
  const MethodTables tables = Build(fixture);
  // Row 50: both speeds carry the system head 0.8 + 3.2 x 0.25 = 1.6 in. wg; the head
  // fractions are the curve's at full and half speed.
  const TwoSpeedTable& t = tables.TwoSpeed;
  EXPECT_NEAR(t.HighSpeedHead[50], 1.6, 1e-15);
  EXPECT_NEAR(t.LowSpeedHead[50], 1.6, 1e-15);
  EXPECT_NEAR(t.HighSpeedHeadFraction[50], 1.2 - 0.1 * 0.25 - 0.1 * 0.125, 1e-15);
  // The low-speed fraction scales the cubic to speed 0.5: -0.1 x 0.125 / 0.5 - 0.1 x 0.25 + 1.2 x
  // 0.25 = 0.25, while the full speed gives 1.1625.
  EXPECT_NEAR(t.LowSpeedHeadFraction[50], -0.1 * 0.125 / 0.5 - 0.1 * 0.25 + 1.2 * 0.25, 1e-15);
  // 1.6 x 34,195.75 / (0.86 x 6362) is exactly 10 hp.
  const double shaft = 1.6 * 34195.75 / (0.86 * 6362.0);
  EXPECT_NEAR(t.HighSpeedShaft[50], shaft, 1e-12);
  // For that 10 hp the loss is 1.11 at 90 % efficiency and 1.76 at 85 %.
  EXPECT_NEAR(t.HighSpeedMotorLoss[50], 0.1 * shaft / 0.9, 1e-12);
  EXPECT_NEAR(t.LowSpeedMotorLoss[50], 0.15 * shaft / 0.85, 1e-12);
}

TEST(BuildMethodTables, ConstantVolumeDrawsTheSamePowerAtEveryFlow) {
  for (const Application application : {Application::Fan, Application::Pump}) {
    MethodsFixture fixture(application);
    const MethodTables tables = Build(fixture);
    // Every row from 1 to 100 draws shaft power / 0.9, whatever the flow, and row 0 stays 0.
    const double expected = fixture.state->Inputs.ShaftPower / 0.9;
    EXPECT_EQ(tables.ConstantVolume.InputPower[0], 0.0);
    for (int p = 1; p <= 100; ++p) EXPECT_DOUBLE_EQ(tables.ConstantVolume.InputPower[p], expected);
  }
}

TEST(BuildMethodTables, CyclingPowerIsProportionalToFlow) {
  MethodsFixture fixture(Application::Pump);
  const MethodTables tables = Build(fixture);
  const double full = tables.Cycling.InputPower[100];
  EXPECT_DOUBLE_EQ(full, 30.0 / 0.9);
  // The full row is 30 / 0.9, about 33.3, so row 50 holds about 16.7.
  for (int p = 0; p <= 100; ++p) EXPECT_NEAR(tables.Cycling.InputPower[p], full * p / 100.0, 1e-12);
}

TEST(BuildMethodTables, RowZeroHoldsZero) {
  MethodsFixture fixture(Application::Fan);
  const MethodTables tables = Build(fixture);
  for (const MethodTable* table : {&tables.Drive, &tables.OutletDampers, &tables.InletGuideVanes}) {
    EXPECT_EQ(table->InputPower[0], 0.0);
    EXPECT_FALSE(table->DesignLimitFlags[0]);
  }
  EXPECT_EQ(tables.TwoSpeed.WeightedInput[0], 0.0);
}

TEST(BuildMethodTables, PumpLeavesTheInletGuideVanesAlone) {
  MethodsFixture fixture(Application::Pump);
  // A value planted at row 40 shows whether a pump build writes the vane table; row 41 still holds
  // its initial 0.
  fixture.state->Tables.InletGuideVanes.InputPower[40] = 12.5;
  const MethodTables tables = Build(fixture);
  EXPECT_EQ(tables.InletGuideVanes.InputPower[40], 12.5);
  EXPECT_EQ(tables.InletGuideVanes.InputPower[41], 0.0);
}

TEST(BuildMethodTables, RemovedDropAboveTheDesignHeadStopsAtNegativeSystemHead) {
  for (const Application application : {Application::Fan, Application::Pump}) {
    MethodsFixture fixture(application);
    AnalysisState& state = *fixture.state;
    const MethodTables before = Build(fixture);
    // A removed drop of 1.25 times the design head drives the system head below zero.
    state.Curve.RemovedPressureDrop = state.Curve.DesignHead * 1.25;
    state.Curve.AdditionalPointEfficiency = 0.0;  // the efficiency curve is never reached
    // The zero efficiency would fault if it were ever used, so the NegativeSystemHead outcome must
    // come first. The equal tables show that nothing was written.
    EXPECT_EQ(BuildMethodTables(state, true), MethodTablesOutcome::NegativeSystemHead);
    EXPECT_EQ(state.Tables.Drive.InputPower, before.Drive.InputPower);
    EXPECT_EQ(state.Tables.OutletDampers.InputPower, before.OutletDampers.InputPower);
    EXPECT_EQ(state.Tables.TwoSpeed.WeightedInput, before.TwoSpeed.WeightedInput);
  }
}

TEST(BuildMethodTables, ArithmeticFaultsThrow) {
  struct Case {
    const char* name;
    void (*change)(AnalysisState&);
  };
  const Case cases[] = {
      {"additional efficiency below the floor",
       [](AnalysisState& s) { s.Curve.AdditionalPointEfficiency = 0.2; }},
      {"additional flow at the peak flow",
       [](AnalysisState& s) { s.Curve.AdditionalPointFlow = s.Curve.PeakEfficiencyFlow; }},
      {"zero design efficiency", [](AnalysisState& s) { s.Curve.DesignEfficiency = 0.0; }},
      {"zero low-speed motor efficiency",
       [](AnalysisState& s) { s.Inputs.LowSpeedMotorEfficiency = 0.0; }},
      {"zero drive efficiency", [](AnalysisState& s) { s.Inputs.DriveEfficiency = 0.0; }},
      {"zero motor power", [](AnalysisState& s) { s.Inputs.MotorPower = 0.0; }},
      {"zero design head", [](AnalysisState& s) { s.Curve.DesignHead = 0.0; }},
  };
  // Each case changes one value on a fresh fixture and on its own must make the build throw.
  for (const Case& c : cases) {
    MethodsFixture fixture(Application::Fan);
    c.change(*fixture.state);
    EXPECT_THROW(BuildMethodTables(*fixture.state, true), ArithmeticFault) << c.name;
  }
}

}  // namespace
}  // namespace kavro
