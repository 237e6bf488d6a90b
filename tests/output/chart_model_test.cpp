/*
 * Tests that tracing a fitted fan or pump curve and its control curve and drawing them fills the
 * named chart series with the expected point counts, positions and colours. The CurveCharts
 * fixture sets the curve coefficients, design head and flow, and the fraction of design flow where
 * the curve starts. Draw then runs the performance trace, the control trace and DrawCurveCharts in
 * that order. Further tests cover clearing the charts, refusing unknown chart or series names, and
 * how AddY numbers its points.
 */
#include "output/chart_model.h"

#include <gtest/gtest.h>

#include "model/analysis_state.h"
#include "output/chart_filling.h"
#include "support/analysis_fixtures.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

// A fan or pump analysis whose fitted curve is P(x) = 1.2 - 0.1 x^2 - 0.1 x^3 of the design
// head, traced from `start` to twice the design flow and drawn into the charts.
struct CurveCharts : test::AnalysisFixture {
  CurveCharts(Application application, double start) : test::AnalysisFixture(application) {
    PerformanceCurve& c = state->Curve;
    // Highest power first, so at x = 1 the curve gives 1.2 - 0.1 - 0.1 = 1.0, exactly the design
    // head.
    c.CurveCoefficients = {-0.1, -0.1, 0.0, 1.2};
    c.DesignHead = application == Application::Fan ? 4.0 : 100.0;
    c.DesignFlow = application == Application::Fan ? 68391.5 : 891.0;
    // For the fan at start 0.6 this is 0.6 × 68391.5 = 41034.9, where the fan curve series begin.
    c.DesignLimitFlow = start * c.DesignFlow;
    c.DesignLimitFraction = start;
    c.CurveEndFlow = 2.0 * c.DesignFlow;
    // The axis titles are built from these form texts, for example "Flow (cfm)" in the
    // advanced-chart test.
    Set({{"Label11", "Flow"}, {"A152Ext", application == Application::Fan ? "cfm" : "GPM"}});
  }
  // Each call traces into fresh line sets, so a second Draw redraws from the current state and
  // form.
  void Draw() {
    PerformanceCurveLines curve;
    ControlCurveLines control;
    TracePerformanceCurves(*state, form, feedback, curve);
    TraceControlCurve(*state, form, control);
    DrawCurveCharts(charts, *state, form, curve, control);
  }
  test::RecordingFeedback feedback;
  ChartModel charts;
};

const char* const kSurgeSeries[] = {"SurgeSeries1", "SurgeSeries2", "SurgeSeries3", "SurgeSeries4"};

// With the start at 0 the surge lines collapse: every one of the 201 points, one per percent from
// 0 to 200, sits at the origin.
TEST(ChartModel, SurgeFlowZeroGivesTwoHundredOnePointsAtTheOrigin) {
  CurveCharts t(Application::Fan, 0.0);
  t.Draw();
  for (const char* name : kSurgeSeries) {
    const ChartSeries& surge = t.charts.Series(name);
    ASSERT_EQ(surge.Points.size(), 201u) << name;
    for (const ChartPoint& p : surge.Points) ASSERT_TRUE(p.X == 0.0 && p.Y == 0.0) << name;
    EXPECT_EQ(surge.SeriesColour, Colour::Black);
  }
}

// Starting at 60 % gives 141 points per fan series, one per percent up to 200 %, and 111 per
// control series for 0 % to 110 %.
TEST(ChartModel, CurveChartsTakeTheTracedLinesInTheirColours) {
  CurveCharts t(Application::Fan, 0.6);
  t.Draw();
  const ChartSeries& surge = t.charts.Series("SurgeSeries3");
  ASSERT_EQ(surge.Points.size(), 141u);
  EXPECT_NEAR(surge.Points.back().X, 60.0, 1e-9);
  // The first two surge lines end at the same flow.
  EXPECT_EQ(t.charts.Series("SurgeSeries1").Points.back().X,
            t.charts.Series("SurgeSeries2").Points.back().X);
  struct Case {
    const char* series;
    std::size_t points;
    Colour colour;
  };
  // The fan curve from 60 % to 200 %, the control curve 0 % .. 110 %.
  const Case cases[] = {{"PointSeries2", 141, Colour::Blue},  {"PointSeries4", 141, Colour::Blue},
                        {"PointSeries2A", 141, Colour::Blue}, {"PointSeries5A", 141, Colour::Blue},
                        {"PointSeries1", 111, Colour::Red},   {"PointSeries3", 111, Colour::Red},
                        {"PointSeries1A", 111, Colour::Red},  {"PointSeries5", 111, Colour::Red}};
  for (const Case& c : cases) {
    const ChartSeries& series = t.charts.Series(c.series);
    EXPECT_EQ(series.Points.size(), c.points) << c.series;
    EXPECT_EQ(series.SeriesColour, c.colour) << c.series;
  }
  // PointSeries2 counts flow in percent, while PointSeries5 is in the flow unit: its point 100
  // (100 %) lies at the design flow 68391.5.
  EXPECT_EQ(t.charts.Series("PointSeries2").Points.front().X, 60.0);
  EXPECT_EQ(t.charts.Series("PointSeries5").Points[100].X, 68391.5);
  // At 100 % the control curve reaches the design head, 4.0 for the fan.
  EXPECT_NEAR(t.charts.Series("PointSeries3").Points[100].Y, 4.0, 1e-12);
}

// Only Chart1 of the fan gets a bottom-axis maximum, twice the design flow (136783). The pump's
// Chart1 and both Chart2 axes stay open.
TEST(ChartModel, FlowAxesOfTheAdvancedChartsShowTheFlowUnit) {
  struct Case {
    Application application;
    const char* title;
    std::optional<double> chart1Maximum;
  };
  const Case cases[] = {{Application::Fan, "Flow (cfm)", 2 * 68391.5},
                        {Application::Pump, "Flow (GPM)", std::nullopt}};
  for (const Case& c : cases) {
    CurveCharts t(c.application, 0.0);
    t.Draw();
    EXPECT_EQ(t.charts.Named("Chart1").Bottom.Title, c.title);
    EXPECT_EQ(t.charts.Named("Chart2").Bottom.Title, c.title);
    EXPECT_EQ(t.charts.Named("Chart1").Bottom.Maximum, c.chart1Maximum);
    EXPECT_EQ(t.charts.Named("Chart2").Bottom.Maximum, std::nullopt);
  }
}

// With the analysis closed, the second Draw leaves the 201 fan-curve points from the first draw in
// place. The control curve is redrawn, and its first point takes the 2.00 entered in A121.
TEST(ChartModel, ClosedAnalysisRedrawsOnlyTheControlCurve) {
  CurveCharts t(Application::Fan, 0.0);
  t.Draw();
  t.state->FanAnalysisActive = false;
  t.Set({{"A121", "2.00"}});
  t.Draw();
  EXPECT_EQ(t.charts.Series("PointSeries2").Points.size(), 201u);
  EXPECT_NEAR(t.charts.Series("PointSeries1").Points[0].Y, 2.0, 1e-12);
  ClearCurveCharts(t.charts);
  EXPECT_TRUE(t.charts.Series("PointSeries2").Points.empty());
  EXPECT_TRUE(t.charts.Series("SurgeSeries4").Points.empty());
  EXPECT_TRUE(t.charts.Series("PointSeries5").Points.empty());
}

// Named and Series throw std::out_of_range for a name the model does not hold; they do not create
// it.
TEST(ChartModel, UnknownNamesAreRefused) {
  ChartModel charts;
  EXPECT_THROW(charts.Named("PowerChart9"), std::out_of_range);
  EXPECT_THROW(charts.Series("DutySeries4"), std::out_of_range);
}

// AddY numbers a point by its index and ignores earlier X values. After AddXY(7, 1), the next AddY
// gets X = 1, and after Clear it starts again at X = 0.
TEST(ChartModel, AddYNumbersThePointsAndClearEmpties) {
  ChartSeries series;
  series.AddXY(7.0, 1.0);
  series.AddY(5.0);
  ASSERT_EQ(series.Points.size(), 2u);
  EXPECT_EQ(series.Points[1].X, 1.0);
  EXPECT_EQ(series.Points[1].Y, 5.0);
  series.Clear();
  series.AddY(3.0);
  EXPECT_EQ(series.Points[0].X, 0.0);
}

}  // namespace
}  // namespace kavro
