/*
 * Tests TracePerformanceCurves and TraceControlCurve. The Tracing fixture gives a fixed cubic
 * curve, the design head and flow, and start and end flows as fractions of the design flow. Trace
 * runs TracePerformanceCurves into lines and records any messages in feedback. The tests check the
 * point counts in 1 % steps, the 801-row CurveTable in internal units, conversion to display units
 * and the parabolic surge line with its bounded start flow. They also check the one-time
 * static-head correction, the cleared lines when no analysis is open, stopping on overflow and the
 * control curve up to 110 %.
 */
#include "calc/performance_curves.h"

#include <gtest/gtest.h>

#include "model/curve_fit.h"
#include "support/analysis_fixtures.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

// A fitted default curve P(x) = 1.2 - 0.1 x^2 - 0.1 x^3 with start and end flows given as
// fractions of the design flow (fan 68,391.5 cfm at 4 in. wg, pump 891 gpm at 100 ft).
struct Tracing : test::AnalysisFixture {
  Tracing(Application application, double startFraction, double endFraction)
      : test::AnalysisFixture(application) {
    PerformanceCurve& c = state->Curve;
    // The coefficients run from x^3 down to the constant, which matches 1.2 - 0.1x^2 - 0.1x^3.
    c.CurveCoefficients = {-0.1, -0.1, 0.0, 1.2};
    c.DesignHead = application == Application::Fan ? 4.0 : 100.0;
    c.DesignFlow = application == Application::Fan ? 68391.5 : 891.0;
    c.DesignLimitFlow = startFraction * c.DesignFlow;
    c.CurveEndFlow = endFraction * c.DesignFlow;
    c.DesignLimitFraction = startFraction;
  }
  bool Trace() { return TracePerformanceCurves(*state, form, feedback, lines); }
  // The reference head at a flow fraction x, at full speed, in internal units.
  double Head(double x) const {
    return EvaluateHeadFraction(state->Curve, true, x, 1.0) * state->Curve.DesignHead;
  }

  test::RecordingFeedback feedback;
  PerformanceCurveLines lines;
};

TEST(TracePerformanceCurves, CurvePointsLieBetweenStartAndEndFlow) {
  struct Case {
    double start, end;
    std::size_t points;
    double firstPercent, lastPercent;
  };
  // Points come in 1 % steps with both ends included: 0 to 120 % gives 121 points and 50 to 150 %
  // gives 101.
  const Case cases[] = {{0.0, 1.2, 121, 0, 120}, {0.0, 2.0, 201, 0, 200}, {0.5, 1.5, 101, 50, 150}};
  for (const Case& c : cases) {
    Tracing t(Application::Fan, c.start, c.end);
    ASSERT_TRUE(t.Trace());
    ASSERT_EQ(t.lines.PercentCurve.size(), c.points) << c.end;
    ASSERT_EQ(t.lines.FlowCurve.size(), c.points);
    EXPECT_EQ(t.lines.PercentCurve.front().X, c.firstPercent);
    EXPECT_EQ(t.lines.PercentCurve.back().X, c.lastPercent);
    EXPECT_NEAR(t.lines.PercentCurve.back().Y, t.Head(c.lastPercent / 100), 1e-12);
    EXPECT_NEAR(t.lines.FlowCurve.back().X, c.end * 68391.5, 1e-9);
  }
}

TEST(TracePerformanceCurves, FillsTheWholeCurveTableInInternalUnits) {
  Tracing t(Application::Fan, 0.0, 2.0);
  ASSERT_TRUE(t.Trace());
  const auto& table = t.state->Curve.CurveTable;
  // P(0) x 4 = 4.8. The table index is the flow percent and runs to row 800.
  EXPECT_EQ(table[0].Head, 4.8);
  EXPECT_EQ(table[100].FlowPercent, 100.0);
  EXPECT_EQ(table[100].Flow, 68391.5);
  EXPECT_NEAR(table[100].Head, 4.0, 1e-12);
  EXPECT_EQ(table[800].FlowPercent, 800.0);
  EXPECT_EQ(table[800].Flow, 8 * 68391.5);
  // At 800 % the head is 4 x (1.2 - 6.4 - 51.2) = -225.6, and the table keeps negative heads.
  EXPECT_NEAR(table[800].Head, t.Head(8.0), 1e-9);
}

TEST(TracePerformanceCurves, PointsAreInTheSelectedUnits) {
  Tracing fan(Application::Fan, 0.0, 2.0);
  // 996.328 Pa is 4 in. wg at 249.082 Pa each, and m3/h is cfm x 1.699. Only the fan sets a
  // flow-axis maximum, which is the end flow in display units.
  fan.state->Units.FanPressureUnit = 2;                  // Pa
  fan.state->Units.FanFlowUnit = 2;                      // m3/h
  fan.Set({{"A120", "996.328"}, {"A121", "199.2656"}});  // 4 and 0.8 in. wg
  ASSERT_TRUE(fan.Trace());
  EXPECT_NEAR(fan.lines.PercentCurve[100].Y, 996.328, 1e-9);
  EXPECT_NEAR(fan.lines.FlowCurve[100].X, 68391.5 * 1.699, 1e-6);
  ASSERT_TRUE(fan.lines.FlowAxisMaximum.has_value());
  EXPECT_NEAR(*fan.lines.FlowAxisMaximum, 2 * 68391.5 * 1.699, 1e-6);

  Tracing pump(Application::Pump, 0.0, 2.0);
  ASSERT_TRUE(pump.Trace());
  EXPECT_NEAR(pump.lines.PercentCurve[100].Y, 100.0, 1e-9);
  EXPECT_FALSE(pump.lines.FlowAxisMaximum.has_value());
}

TEST(TracePerformanceCurves, SurgeLineFromTheOriginToTheCurveAtTheStartFlow) {
  Tracing t(Application::Fan, 0.6, 2.0);
  ASSERT_TRUE(t.Trace());
  // The stored design-limit head is the table head at the 60 % start flow.
  const double surgeHead = t.state->Curve.CurveTable[60].Head;
  EXPECT_EQ(t.state->Curve.DesignLimitHead, surgeHead);
  // The 141 surge points run from 0 to 60 % in equal steps of 60/140, so point 70 falls at 30 %.
  ASSERT_EQ(t.lines.PercentSurge.size(), 141u);
  ASSERT_EQ(t.lines.FlowSurge.size(), 141u);
  EXPECT_EQ(t.lines.PercentSurge.front().X, 0.0);
  EXPECT_EQ(t.lines.PercentSurge.front().Y, 0.0);
  EXPECT_NEAR(t.lines.PercentSurge.back().X, 60.0, 1e-9);
  EXPECT_NEAR(t.lines.PercentSurge.back().Y, surgeHead, 1e-9);
  EXPECT_NEAR(t.lines.FlowSurge.back().X, 0.6 * 68391.5, 1e-6);
  // Half way the parabola is at a quarter of the head.
  EXPECT_NEAR(t.lines.PercentSurge[70].X, 30.0, 1e-9);
  EXPECT_NEAR(t.lines.PercentSurge[70].Y, surgeHead / 4, 1e-9);
}

TEST(TracePerformanceCurves, SurgeLineAtTheLimitsOfTheStartFlow) {
  struct Case {
    Application application;
    double start;
    std::size_t points;
    double designLimitHead;
  };
  // P(0) = 1.2, P(2) = 0; beyond the table (and below it) the start flow is bounded.
  const Case cases[] = {
      {Application::Fan, 0.0, 201, 4.0},     // fans store the design head
      {Application::Pump, 0.0, 201, 120.0},  // pumps the shut-off head
      {Application::Fan, -0.5, 201, 4.0},
      {Application::Fan, 2.0, 1, 0.0},
      {Application::Fan, 9.0, 1, 4.0 * (1.2 - 6.4 - 51.2)},  // the curve at 800 %
  };
  // A start of -0.5 is raised to 0 and a start of 9.0 is lowered to 800 %. P(2) = 0, so the 200 %
  // start stores a zero head, and in every case here each surge point is the origin.
  for (const Case& c : cases) {
    Tracing t(c.application, c.start, 10.0);
    ASSERT_TRUE(t.Trace()) << c.start;
    EXPECT_NEAR(t.state->Curve.DesignLimitHead, c.designLimitHead, 1e-9) << c.start;
    ASSERT_EQ(t.lines.PercentSurge.size(), c.points) << c.start;
    ASSERT_EQ(t.lines.FlowSurge.size(), c.points);
    for (const ChartPoint& p : t.lines.PercentSurge) EXPECT_TRUE(p.X == 0.0 && p.Y == 0.0);
  }
}

TEST(TracePerformanceCurves, StaticHeadAboveDesignHeadIsCorrectedOnce) {
  Tracing t(Application::Fan, 0.0, 2.0);
  // 5.00 is above the 4 in. wg design head. The trace lowers it to 4, writes 4.00 back to A121 and
  // sends one Information message, IDS_15. The second trace finds 4.00 and sends nothing.
  t.Set({{"A121", "5.00"}});
  ASSERT_TRUE(t.Trace());
  ASSERT_EQ(t.feedback.Keys(), std::vector<std::string>{"IDS_15"});
  EXPECT_EQ(t.feedback.messages[0].second, MessageKind::Information);
  EXPECT_EQ(t.form.Text("A121"), "4.00");
  EXPECT_EQ(t.state->Curve.StaticSetpointHead, 4.0);
  ASSERT_TRUE(t.Trace());
  EXPECT_EQ(t.feedback.messages.size(), 1u);
}

TEST(TracePerformanceCurves, NothingWhileNoAnalysisIsOpen) {
  Tracing t(Application::Fan, 0.0, 2.0);
  // With no analysis open the trace still succeeds: it clears the seeded lines and leaves the
  // CurveTable untouched.
  t.state->FanAnalysisActive = false;
  t.lines.PercentCurve.push_back({1.0, 1.0});
  EXPECT_TRUE(t.Trace());
  EXPECT_TRUE(t.lines.PercentCurve.empty());
  EXPECT_TRUE(t.lines.PercentSurge.empty());
  EXPECT_EQ(t.state->Curve.CurveTable[100].Flow, 0.0);
}

TEST(TracePerformanceCurves, OverflowStopsTheTraceAndSetsCalculationFailed) {
  Tracing t(Application::Fan, 0.0, 8.0);
  // A coefficient of 1e308 on x^3 overflows part way. The trace returns false, sets
  // CalculationFailed, keeps the points drawn before the overflow (fewer than the full 801) and
  // draws no surge line.
  t.state->Curve.CurveCoefficients[0] = 1e308;
  EXPECT_FALSE(t.Trace());
  EXPECT_TRUE(t.state->CalculationFailed);
  EXPECT_FALSE(t.lines.PercentCurve.empty());
  EXPECT_LT(t.lines.PercentCurve.size(), 801u);
  EXPECT_TRUE(t.lines.PercentSurge.empty());
}

TEST(TraceControlCurve, SystemCurveUpToHundredTenPercent) {
  Tracing t(Application::Fan, 0.0, 2.0);
  t.state->Units.FanPressureUnit = 2;                  // Pa
  t.Set({{"A120", "996.328"}, {"A121", "199.2656"}});  // 4 and 0.8 in. wg
  ControlCurveLines lines;
  ASSERT_TRUE(TraceControlCurve(*t.state, t.form, lines));
  ASSERT_EQ(lines.PercentCurve.size(), 111u);
  ASSERT_EQ(lines.FlowCurve.size(), 111u);
  // S + (H - S) x^2 with H = 4 and S = 0.8 in. wg; shown in Pa.
  EXPECT_NEAR(lines.PercentCurve[0].Y, 0.8 * 249.082, 1e-9);
  EXPECT_NEAR(lines.PercentCurve[100].Y, 4.0 * 249.082, 1e-9);
  // At 110 % the head is 0.8 + 3.2 x 1.21 = 4.672 in. wg, shown in Pa.
  EXPECT_NEAR(lines.PercentCurve[110].Y, (0.8 + 3.2 * 1.21) * 249.082, 1e-9);
  EXPECT_EQ(lines.PercentCurve[110].X, 110.0);
  // The flow unit is left as it was, so the X value is the design flow in cfm.
  EXPECT_EQ(lines.FlowCurve[100].X, 68391.5);
  EXPECT_FALSE(t.state->CalculationFailed);
}

}  // namespace
}  // namespace kavro
