#include "calc/low_speed_flow.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "calc/calculate_energy.h"
#include "support/method_fixtures.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

using test::MethodsFixture;

TEST(SolveLowSpeedFlow, DefaultFanAtHalfSpeed) {
  MethodsFixture fixture(Application::Fan);
  AnalysisState& state = *fixture.state;
  state.TwoSpeed.LowSpeedNoFlow = true;  // left from an earlier calculation
  ASSERT_TRUE(SolveLowSpeedFlow(state));

  // H = 4, Hs = 0.8, s = 0.5; quadratic fit 1.2 + 0.2x - 0.4x^2, cubic 1.2 - 0.1x^2 - 0.1x^3.
  const double H = 4.0, Hs = 0.8, s = 0.5;
  const double a = -0.4 * H - (H - Hs), b = 0.2 * s * H, c = s * s * 1.2 * H - Hs;
  const double x0 = (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
  const double k3 = -0.1 * H / s, k2 = -0.1 * H - (H - Hs), k0 = s * s * 1.2 * H - Hs;
  auto f = [&](double x) { return k3 * x * x * x + k2 * x * x + k0; };
  auto slope = [&](double x) { return 3 * k3 * x * x + 2 * k2 * x; };
  const double x1 = x0 - f(x0) / slope(x0);
  const double x2 = x1 - f(x1) / slope(x1);
  ASSERT_NEAR(x0, 1.0 / 3.0, 1e-12);
  ASSERT_LT(x2, x1);  // 0.3216..

  EXPECT_EQ(state.TwoSpeed.LowSpeedFlowPercentEstimate, 33);
  EXPECT_EQ(state.TwoSpeed.LowSpeedFlowPercent, static_cast<int>(std::lround(100 * x2)));
  EXPECT_EQ(state.TwoSpeed.LowSpeedFlowPercent, 32);
  EXPECT_FALSE(state.TwoSpeed.LowSpeedNoFlow);
  EXPECT_FALSE(state.CalculationFailed);
}

TEST(SolveLowSpeedFlow, FullSpeedMeetsTheSystemAtTheDesignPoint) {
  // No pole configuration: the low speed is the full speed; every curve through the design
  // point meets the system curve at row 100 (the quadratic estimate is the row shown when the
  // curve is not horizontal).
  const std::array<double, 6> curves[] = {
      {1.2, 1.0, 0.0, 0.0, 1.0, 2.0},
      {1.5, 1.0, 0.3, 0.0, 1.0, 1.6},
      {1.1, 1.0, 0.2, 0.3, 1.0, 2.5},
  };
  for (const Application application : {Application::Fan, Application::Pump}) {
    for (const bool horizontal : {true, false}) {
      for (const auto& points : curves) {
        MethodsFixture fixture(application);
        fixture.form.SetChecked("SELECTION_MTR_02", false);
        fixture.state->Curve.NormalisedCurvePoints = points;
        fixture.Refit(horizontal);
        ASSERT_EQ(fixture.state->Inputs.LowSpeedRatio, 1.0);
        ASSERT_TRUE(SolveLowSpeedFlow(*fixture.state));
        const TwoSpeedValues& twoSpeed = fixture.state->TwoSpeed;
        EXPECT_EQ(twoSpeed.LowSpeedFlowPercentEstimate, 100) << points[0] << horizontal;
        if (horizontal) {
          EXPECT_EQ(twoSpeed.LowSpeedFlowPercent, 100) << points[0];
        }
        EXPECT_FALSE(twoSpeed.LowSpeedNoFlow);
      }
    }
  }
}

TEST(SolveLowSpeedFlow, ShutOffHeadNotAboveStaticHeadGivesNoFlow) {
  // s^2 H = 0.25 x 4 = 1.0 in. wg.
  for (const double staticHead : {1.0, 1.5}) {
    MethodsFixture fixture(Application::Fan);
    AnalysisState& state = *fixture.state;
    state.Curve.StaticSetpointHead = staticHead;
    EXPECT_TRUE(SolveLowSpeedFlow(state));
    EXPECT_EQ(state.TwoSpeed.LowSpeedFlowPercentEstimate, 100) << staticHead;
    EXPECT_EQ(state.TwoSpeed.LowSpeedFlowPercent, 100) << staticHead;
    EXPECT_TRUE(state.TwoSpeed.LowSpeedNoFlow) << staticHead;
    EXPECT_FALSE(state.CalculationFailed);
  }
}

// A curve rising from half the design head at zero flow: at half speed, with H = 4 and
// Hs = 0.8, a = -6.2, b = 2.5, c = -0.3 and the discriminant is -1.19.
void UseRisingCurve(MethodsFixture& fixture, bool horizontal) {
  fixture.state->Curve.NormalisedCurvePoints = {0.5, 1.0, 0.0, 0.0, 1.0, 2.0};
  fixture.Refit(horizontal);
}

TEST(SolveLowSpeedFlow, NegativeDiscriminantStartsTheRefinementAtZeroFlow) {
  MethodsFixture fixture(Application::Fan);
  UseRisingCurve(fixture, false);
  ASSERT_TRUE(SolveLowSpeedFlow(*fixture.state));
  // Newton from 0 on -6x^3 + 1.8x^2 + x - 0.8 climbs to 0.8 and 0.549; the smallest is 0.
  EXPECT_EQ(fixture.state->TwoSpeed.LowSpeedFlowPercentEstimate, 0);
  EXPECT_EQ(fixture.state->TwoSpeed.LowSpeedFlowPercent, 0);
  EXPECT_FALSE(fixture.state->TwoSpeed.LowSpeedNoFlow);
}

TEST(SolveLowSpeedFlow, ArithmeticFaultLeavesTheMotorWithoutLowSpeedFlow) {
  struct Case {
    const char* name;
    void (*prepare)(MethodsFixture&);
  };
  const Case cases[] = {
      // The horizontal cubic has no slope at zero flow, where the refinement starts.
      {"flat start of the refinement", [](MethodsFixture& f) { UseRisingCurve(f, true); }},
      // d2 H = H - Hs: the estimate divides by zero.
      {"vanishing quadratic term",
       [](MethodsFixture& f) { f.state->Curve.QuadraticCoefficients[0] = 0.8; }},
  };
  for (const Case& c : cases) {
    MethodsFixture fixture(Application::Fan);
    c.prepare(fixture);
    EXPECT_FALSE(SolveLowSpeedFlow(*fixture.state)) << c.name;
    EXPECT_TRUE(fixture.state->TwoSpeed.LowSpeedNoFlow) << c.name;
  }
}

TEST(SolveLowSpeedFlow, AFailureEndsTheCalculationOnlyWithTheTwoSpeedMotorChosen) {
  for (const bool twoSpeed : {true, false}) {
    MethodsFixture fixture(Application::Fan);
    fixture.state->Curve.QuadraticCoefficients[0] = 0.8;  // the estimate divides by zero
    fixture.form.SetChecked("R1", !twoSpeed);
    fixture.form.SetChecked("R3", twoSpeed);
    test::RecordingFeedback feedback;
    const EnergyOutcome outcome = CalculateEnergy(*fixture.state, fixture.form, feedback);
    EXPECT_EQ(outcome == EnergyOutcome::Failed, twoSpeed);
    EXPECT_EQ(fixture.state->CalculationFailed, twoSpeed);
    EXPECT_TRUE(fixture.state->TwoSpeed.LowSpeedNoFlow);
    EXPECT_TRUE(feedback.messages.empty());
  }
}

TEST(SolveLowSpeedFlow, RowsStayInsideTheTable) {
  // A curve 30 % above the design point meets the system curve beyond design flow.
  MethodsFixture fixture(Application::Fan);
  fixture.form.SetChecked("SELECTION_MTR_02", false);
  fixture.state->Curve.NormalisedCurvePoints = {1.56, 1.3, 0.0, 0.0, 1.0, 2.0};
  fixture.Refit(true);
  ASSERT_TRUE(SolveLowSpeedFlow(*fixture.state));
  EXPECT_EQ(fixture.state->TwoSpeed.LowSpeedFlowPercentEstimate, 100);
  EXPECT_EQ(fixture.state->TwoSpeed.LowSpeedFlowPercent, 100);
}

}  // namespace
}  // namespace kavro
