/*
 * Tests ReadMethodInputs, which reads form fields into state->Inputs and copies the two-speed
 * fields into state->TwoSpeed. Each test builds an AnalysisFixture, overrides a few fields with
 * Set or check boxes, calls ReadMethodInputs and checks what was stored. Motor and drive
 * efficiencies become fractions, kW powers become horsepower, the checked pole configuration sets
 * the low-speed ratio, and a zero motor efficiency throws ArithmeticFault.
 */
#include "calc/method_inputs.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/arithmetic.h"
#include "support/analysis_fixtures.h"

namespace kavro {
namespace {

TEST(ReadMethodInputs, ReadsTheStepTwoAndTwoSpeedFields) {
  test::AnalysisFixture fixture(Application::Fan);
  fixture.Set({{"A106", "92.0"},
               {"A107", "97.5"},
               {"A170", "88.0"},
               {"A171", "70.0"},
               {"A172", "60.0"},
               {"A173", "30.0"},
               {"A176", "10.0"}});
  ReadMethodInputs(*fixture.state, fixture.form);

  const MethodInputs& in = fixture.state->Inputs;
  // The powers are not set in this test, so 50 and 60 come from the fixture's form.
  EXPECT_DOUBLE_EQ(in.ShaftPower, 50.0);
  EXPECT_DOUBLE_EQ(in.MotorPower, 60.0);
  EXPECT_DOUBLE_EQ(in.DrivePower, 60.0);
  EXPECT_DOUBLE_EQ(in.MotorEfficiency, 0.92);
  EXPECT_DOUBLE_EQ(in.DriveEfficiency, 0.975);
  // The loss is (1 - efficiency) x motor power / efficiency: 0.08 x 60 / 0.92 is about 5.217.
  EXPECT_DOUBLE_EQ(in.FullLoadMotorLoss, (1.0 - 0.92) * 60.0 / 0.92);
  EXPECT_EQ(in.HighSpeedRatio, 1.0);
  EXPECT_EQ(in.LowSpeedRatio, 0.5);

  // The two-speed percentages stay as typed (88, not 0.88), and the same value lands in both
  // Inputs and TwoSpeed.
  const double expected[] = {88.0, 70.0, 60.0, 30.0, 10.0};
  const double inputs[] = {in.HighSpeedMotorEfficiency, in.LowSpeedMotorEfficiency,
                           in.TimeAtFullSpeed, in.TimeAtReducedSpeed, in.TimeStopped};
  const TwoSpeedValues& twoSpeed = fixture.state->TwoSpeed;
  const double kept[] = {twoSpeed.HighSpeedMotorEfficiency, twoSpeed.LowSpeedMotorEfficiency,
                         twoSpeed.TimeAtFullSpeed, twoSpeed.TimeAtReducedSpeed,
                         twoSpeed.TimeStopped};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(inputs[i], expected[i]) << i;
    EXPECT_EQ(kept[i], expected[i]) << i;
  }
}

TEST(ReadMethodInputs, KilowattPowersBecomeHorsepower) {
  test::AnalysisFixture fixture(Application::Pump);
  // With PowerUnit 1 each kW field is divided by 0.746: 22.38 gives 30, 29.84 gives 40 and 7.46
  // gives 10 horsepower.
  fixture.state->Units.PowerUnit = 1;
  fixture.Set({{"A122", "22.38"}, {"A105", "29.84"}, {"A125", "7.46"}});
  ReadMethodInputs(*fixture.state, fixture.form);
  EXPECT_NEAR(fixture.state->Inputs.ShaftPower, 30.0, 1e-12);
  EXPECT_NEAR(fixture.state->Inputs.MotorPower, 40.0, 1e-12);
  EXPECT_NEAR(fixture.state->Inputs.DrivePower, 10.0, 1e-12);
}

struct PoleCase {
  std::vector<const char*> checked;
  double ratio;
};

TEST(ReadMethodInputs, LowSpeedRatioFollowsTheFirstCheckedPoleConfiguration) {
  // No box gives 1.0, so the low speed equals the full speed. When boxes 03 and 01 are both
  // checked the result is 01's 0.5, so the boxes are read in number order and the first checked
  // one wins.
  const PoleCase cases[] = {
      {{}, 1.0},
      {{"SELECTION_MTR_01"}, 0.5},
      {{"SELECTION_MTR_02"}, 0.5},
      {{"SELECTION_MTR_03"}, 2.0 / 3.0},
      {{"SELECTION_MTR_03", "SELECTION_MTR_01"}, 0.5},
  };
  for (const PoleCase& c : cases) {
    test::AnalysisFixture fixture(Application::Fan);
    // The fixture checks SELECTION_MTR_02, so it is cleared here and only the case's boxes count.
    fixture.form.SetChecked("SELECTION_MTR_02", false);
    for (const char* name : c.checked) fixture.form.SetChecked(name, true);
    ReadMethodInputs(*fixture.state, fixture.form);
    EXPECT_EQ(fixture.state->Inputs.LowSpeedRatio, c.ratio) << c.checked.size();
  }
}

TEST(ReadMethodInputs, ZeroMotorEfficiencyIsAFault) {
  test::AnalysisFixture fixture(Application::Fan);
  fixture.Set({{"A106", "0"}});
  // A zero efficiency would be a divisor in the full-load loss, so the read throws instead of
  // storing an infinite value.
  EXPECT_THROW(ReadMethodInputs(*fixture.state, fixture.form), ArithmeticFault);
}

}  // namespace
}  // namespace kavro
