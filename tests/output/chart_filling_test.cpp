/*
 * Tests the functions that load chart series from a computed analysis. FillComparisonCharts draws
 * the power curve and the band energies of one baseline method, and FillDriveCharts does the same
 * for the drive and switches the surge lines. FillDutyCharts draws the duty-cycle bars with their
 * colours. FillPaybackChart draws six yearly savings points, and SetPaybackHorizon limits how many
 * years show. Power is held in HP and drawn multiplied by 0.746 to give kW.
 */
#include "output/chart_filling.h"

#include <gtest/gtest.h>

#include "model/analysis_state.h"
#include "output/chart_model.h"
#include "support/analysis_fixtures.h"

namespace kavro {
namespace {

// An analysis whose tables hold recognisable values: input power of row p is p HP for the
// drive and 2p, 3p, 4p, 5p HP for constant volume, cycling, dampers and vanes.
struct Filling : test::AnalysisFixture {
  // Duty bands sit at flows 10, 20 and so on up to 100, nine bands of 9% and a last one of 19%.
  // Band energies are 1000 plus the band for the drive and 2000 plus the band for constant volume,
  // so every bar's value names its band.
  explicit Filling(Application application) : test::AnalysisFixture(application) {
    MethodTables& t = state->Tables;
    for (int p = 0; p < kFlowRows; ++p) {
      t.Drive.InputPower[p] = p;
      t.ConstantVolume.InputPower[p] = 2.0 * p;
      t.Cycling.InputPower[p] = 3.0 * p;
      t.OutletDampers.InputPower[p] = 4.0 * p;
      t.InletGuideVanes.InputPower[p] = 5.0 * p;
    }
    for (int band = 0; band < kDutyBands; ++band) {
      state->Duty.BandFlowPercent[band] = 10 * (band + 1);
      state->Duty.BandTimePercent[band] = band == 9 ? 19 : 9;  // 100 in all
      t.Drive.BandEnergy[band] = 1000.0 + band;
      t.ConstantVolume.BandEnergy[band] = 2000.0 + band;
    }
    state->Duty.DutyTotal = 100;
    // These form texts reappear as titles: the system name with a space appended titles both
    // comparison series, and the other three title the duty charts.
    Set({{"SystemName", "Constant Volume System"},
         {"Flow_Word", "Flow (%)"},
         {"Time_Word", "Time (%)"},
         {"TabSheet10", "Duty Cycle"}});
  }
  ChartModel charts;
};

// For every method the curve has 101 points, at x = 0 to 100, each the row's HP times 0.746. A
// pump with outlet dampers reads the same dampers table as a fan.
TEST(FillComparisonCharts, PowerOfTheShownMethodInKilowattAtEveryFlowPercent) {
  struct Case {
    Application application;
    ControlMethod method;
    double horsepowerPerPercent;
  };
  const Case cases[] = {{Application::Fan, ControlMethod::ConstantVolume, 2.0},
                        {Application::Fan, ControlMethod::Cycling, 3.0},
                        {Application::Fan, ControlMethod::OutletDampers, 4.0},
                        {Application::Fan, ControlMethod::InletGuideVanes, 5.0},
                        {Application::Pump, ControlMethod::OutletDampers, 4.0}};
  for (const Case& c : cases) {
    Filling t(c.application);
    FillComparisonCharts(t.charts, *t.state, t.form, c.method);
    const ChartSeries& power = t.charts.Series("PowerRequired_Compare");
    ASSERT_EQ(power.Points.size(), 101u) << c.horsepowerPerPercent;
    for (int p = 0; p <= 100; ++p) {
      EXPECT_EQ(power.Points[p].X, p);
      EXPECT_NEAR(power.Points[p].Y, c.horsepowerPerPercent * p * 0.746, 1e-9);
    }
    EXPECT_EQ(power.Title, "Constant Volume System ");
    EXPECT_EQ(t.charts.Series("PowerRequired_Anu_Compare").Title, "Constant Volume System ");
    EXPECT_EQ(t.charts.Series("PowerRequired_Anu_Compare").Points.size(), 10u);
  }
}

// Bars stand at the band flows, 10 for band 0 and 100 for band 9, holding the constant-volume
// energies 2000 and 2009.
TEST(FillComparisonCharts, EnergyBarsStandAtTheBandFlows) {
  Filling t(Application::Fan);
  FillComparisonCharts(t.charts, *t.state, t.form, ControlMethod::ConstantVolume);
  const auto& bars = t.charts.Series("PowerRequired_Anu_Compare").Points;
  ASSERT_EQ(bars.size(), 10u);
  EXPECT_EQ(bars[0].X, 10.0);
  EXPECT_EQ(bars[0].Y, 2000.0);
  EXPECT_EQ(bars[9].X, 100.0);
  EXPECT_EQ(bars[9].Y, 2009.0);
}

// A pump has no inlet guide vanes, and a fan analysis switched off has no method open. In both
// cases the series is neither cleared nor retitled: the single point 7 added beforehand remains.
TEST(FillComparisonCharts, LeavesTheSeriesWithoutAnOpenMethod) {
  struct Case {
    Application application;
    bool open;
    ControlMethod method;
  };
  const Case cases[] = {{Application::Pump, true, ControlMethod::InletGuideVanes},
                        {Application::Fan, false, ControlMethod::ConstantVolume}};
  for (const Case& c : cases) {
    Filling t(c.application);
    if (!c.open) t.state->FanAnalysisActive = false;
    t.charts.Series("PowerRequired_Compare").AddY(7.0);
    FillComparisonCharts(t.charts, *t.state, t.form, c.method);
    ASSERT_EQ(t.charts.Series("PowerRequired_Compare").Points.size(), 1u);
    EXPECT_EQ(t.charts.Series("PowerRequired_Compare").Title, "");
  }
}

// Two-speed motor: weighted input 10 HP at the low-speed row 60, 20 HP at row 100.
struct TwoSpeedFilling : Filling {
  // The stopped and reduced-speed time percentages place the two steps. The estimate 61 differs
  // from the low-speed row 60, so the bar test can tell which of them a layout uses.
  TwoSpeedFilling(double stopped, double reduced) : Filling(Application::Fan) {
    TwoSpeedTable& table = state->Tables.TwoSpeed;
    table.WeightedInput[60] = 10.0;
    table.WeightedInput[100] = 20.0;
    table.EnergyAtReducedSpeed = 300.0;
    table.EnergyAtFullSpeed = 700.0;
    state->TwoSpeed.LowSpeedFlowPercent = 60;
    state->TwoSpeed.LowSpeedFlowPercentEstimate = 61;
    state->TwoSpeed.TimeStopped = stopped;
    state->TwoSpeed.TimeAtReducedSpeed = reduced;
    Set({{"SystemName", "2 Speed Motor"}});
  }
};

TEST(FillComparisonCharts, TwoSpeedMotorStepsAtTheRoundedTimeShares) {
  struct Case {
    double stopped, reduced;
    int t1, t2;
  };
  // Shares round half to even: 2.5 -> 2, 32.5 -> 32.
  const Case cases[] = {{10.0, 20.0, 10, 30}, {0.0, 20.0, 0, 20}, {2.5, 30.0, 2, 32}};
  // The expected step heights are the two weighted inputs converted from HP to kW.
  const double low = 10.0 * 0.746;
  const double high = 20.0 * 0.746;
  // The line has 103 points: 101 x values plus a second point at each step. The first step is at
  // t1, the rounded stopped time, and the second at t2, the rounded sum of stopped and reduced
  // time. For example, 10 and 20 give steps at 10 and 30.
  for (const Case& c : cases) {
    TwoSpeedFilling t(c.stopped, c.reduced);
    FillComparisonCharts(t.charts, *t.state, t.form, ControlMethod::TwoSpeedMotor);
    const auto& line = t.charts.Series("PowerRequired_Compare").Points;
    ASSERT_EQ(line.size(), 103u) << c.stopped << " " << c.reduced;
    // Points before the first step, the step up to low speed, then the step up to full speed.
    EXPECT_EQ(line[c.t1].X, c.t1);
    EXPECT_EQ(line[c.t1].Y, 0.0);
    EXPECT_EQ(line[c.t1 + 1].X, c.t1);
    EXPECT_NEAR(line[c.t1 + 1].Y, low, 1e-12);
    EXPECT_EQ(line[c.t2 + 2].X, c.t2);
    EXPECT_NEAR(line[c.t2 + 2].Y, high, 1e-12);
    EXPECT_EQ(line.back().X, 100.0);
    EXPECT_NEAR(line.back().Y, high, 1e-12);
    EXPECT_EQ(line[c.t2 + 1].X, c.t2);
    EXPECT_NEAR(line[c.t2 + 1].Y, low, 1e-12);
  }
}

// The HORIZ box decides the low-speed bar's x: checked uses the row 60, unchecked the estimate 61.
// The heights are the reduced-speed and full-speed energies, 300 and 700.
TEST(FillComparisonCharts, TwoSpeedMotorBarsAtTheLowSpeedAndFullSpeedRows) {
  struct Case {
    bool horizontal;
    double lowRow;
  };
  for (const Case& c : {Case{true, 60.0}, Case{false, 61.0}}) {
    TwoSpeedFilling t(0.0, 20.0);
    t.form.SetChecked("HORIZ", c.horizontal);
    FillComparisonCharts(t.charts, *t.state, t.form, ControlMethod::TwoSpeedMotor);
    const auto& bars = t.charts.Series("PowerRequired_Anu_Compare").Points;
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].X, c.lowRow);
    EXPECT_EQ(bars[0].Y, 300.0);
    EXPECT_EQ(bars[1].X, 100.0);
    EXPECT_EQ(bars[1].Y, 700.0);
    EXPECT_EQ(t.charts.Series("PowerRequired_Compare").Title, "2 Speed Motor ");
  }
}

// With no flow at low speed, the two-speed fill empties both series that the constant-volume fill
// had drawn, but still sets its own title.
TEST(FillComparisonCharts, TwoSpeedMotorWithoutFlowLeavesTheSeriesEmpty) {
  TwoSpeedFilling t(0.0, 20.0);
  t.state->TwoSpeed.LowSpeedNoFlow = true;
  FillComparisonCharts(t.charts, *t.state, t.form, ControlMethod::ConstantVolume);
  FillComparisonCharts(t.charts, *t.state, t.form, ControlMethod::TwoSpeedMotor);
  EXPECT_TRUE(t.charts.Series("PowerRequired_Compare").Points.empty());
  EXPECT_TRUE(t.charts.Series("PowerRequired_Anu_Compare").Points.empty());
  EXPECT_EQ(t.charts.Series("PowerRequired_Compare").Title, "2 Speed Motor ");
}

// Point 50 is 50 HP times 0.746. Band 4 is drawn at flow 50 with energy 1004.
TEST(FillDriveCharts, DrivePowerInKilowattAndBandEnergies) {
  Filling t(Application::Fan);
  FillDriveCharts(t.charts, *t.state);
  const ChartSeries& power = t.charts.Series("PowerRequired_Drive");
  ASSERT_EQ(power.Points.size(), 101u);
  EXPECT_EQ(power.Points[50].X, 50.0);
  EXPECT_NEAR(power.Points[50].Y, 50 * 0.746, 1e-12);
  EXPECT_EQ(power.Title, "Drive");
  const auto& bars = t.charts.Series("PowerRequired_Anu_Drive").Points;
  ASSERT_EQ(bars.size(), 10u);
  EXPECT_EQ(bars[4].X, 50.0);
  EXPECT_EQ(bars[4].Y, 1004.0);
}

// Only SurgeSeries2 starts in the opposite state, which shows the fill sets it both ways. A flag
// on row 1 or 100 turns all four series on.
TEST(FillDriveCharts, SurgeLinesShowOnlyAtADriveDesignLimit) {
  struct Case {
    int flaggedRow;  // -1: none
    bool active;
  };
  // Row 0 is never computed and does not count.
  const Case cases[] = {{-1, false}, {0, false}, {1, true}, {100, true}};
  for (const Case& c : cases) {
    Filling t(Application::Fan);
    if (c.flaggedRow >= 0) t.state->Tables.Drive.DesignLimitFlags[c.flaggedRow] = true;
    t.charts.Series("SurgeSeries2").Active = !c.active;
    FillDriveCharts(t.charts, *t.state);
    for (const char* name : {"SurgeSeries1", "SurgeSeries2", "SurgeSeries3", "SurgeSeries4"}) {
      EXPECT_EQ(t.charts.Series(name).Active, c.active) << c.flaggedRow << " " << name;
    }
  }
}

// A failed calculation draws nothing, so the series stays as it was, which here is empty.
TEST(FillDriveCharts, FailedCalculationKeepsTheLastDrawing) {
  Filling t(Application::Fan);
  t.state->CalculationFailed = true;
  FillDriveCharts(t.charts, *t.state);
  EXPECT_TRUE(t.charts.Series("PowerRequired_Drive").Points.empty());
}

// All three duty series get the ten band flows and times, and the three duty charts take their
// titles from the form. The two panel series are drawn with bars 20% wide.
TEST(FillDutyCharts, TenBarsOfFlowAndTimeWithTheirTitles) {
  Filling t(Application::Fan);
  FillDutyCharts(t.charts, *t.state, t.form);
  for (const char* series : {"DutySeries1", "DutySeries2", "DutySeries3"}) {
    const auto& bars = t.charts.Series(series).Points;
    ASSERT_EQ(bars.size(), 10u) << series;
    EXPECT_EQ(bars[0].X, 10.0);
    EXPECT_EQ(bars[0].Y, 9.0);
    EXPECT_EQ(bars[9].X, 100.0);
    EXPECT_EQ(bars[9].Y, 19.0);
  }
  for (const char* chart : {"DutyChart", "DutyChart3", "DutyCycleChart"}) {
    EXPECT_EQ(t.charts.Named(chart).Title, "Duty Cycle");
    EXPECT_EQ(t.charts.Named(chart).Bottom.Title, "Flow (%)");
    EXPECT_EQ(t.charts.Named(chart).Left.Title, "Time (%)");
  }
  EXPECT_EQ(t.charts.Series("DutySeries2").BarWidthPercent, 20);
  EXPECT_EQ(t.charts.Series("DutySeries3").BarWidthPercent, 20);
}

// Any total other than 100 draws DutySeries2 red with a diagonal cross, while DutySeries3 stays
// blue.
TEST(FillDutyCharts, DutyPanelBarsWarnInRedWhileTheTotalIsNotHundred) {
  struct Case {
    int total;
    Colour colour;
    BrushStyle brush;
  };
  const Case cases[] = {{99, Colour::Red, BrushStyle::DiagonalCross},
                        {101, Colour::Red, BrushStyle::DiagonalCross},
                        {100, Colour::Blue, BrushStyle::Solid}};
  Filling t(Application::Fan);
  for (const Case& c : cases) {  // one after the other, so red turns back to blue
    t.state->Duty.DutyTotal = c.total;
    FillDutyCharts(t.charts, *t.state, t.form);
    const ChartSeries& bars = t.charts.Series("DutySeries2");
    EXPECT_EQ(bars.SeriesColour, c.colour) << c.total;
    EXPECT_EQ(bars.BrushColour, c.colour) << c.total;
    EXPECT_EQ(bars.Brush, c.brush) << c.total;
    EXPECT_EQ(t.charts.Series("DutySeries3").SeriesColour, Colour::Blue);
  }
}

// Year n holds yearZero + 400n, so year 5 is yearZero + 2000. A negative year 0 sets the axis
// minimum: -1000 gives -1100, and zero or a gain sets none. The maximum set beforehand is cleared
// each time, and PayBackNull holds six zero points.
TEST(FillPaybackChart, SavingsAxisStartsBelowTheDebtOfYearZero) {
  struct Case {
    double yearZero;
    std::optional<double> minimum;
  };
  const Case cases[] = {{-1000.0, -1100.0}, {0.0, std::nullopt}, {250.0, std::nullopt}};
  Filling t(Application::Fan);
  for (const Case& c : cases) {
    for (int year = 0; year < kPaybackYears; ++year) {
      t.state->Money.PaybackSeries[year] = c.yearZero + 400.0 * year;
    }
    t.charts.Named("PayBackChart1").Left.Maximum = 1.0;
    FillPaybackChart(t.charts, *t.state);
    const ChartAxis& axis = t.charts.Named("PayBackChart1").Left;
    ASSERT_EQ(axis.Minimum.has_value(), c.minimum.has_value()) << c.yearZero;
    if (c.minimum) {
      EXPECT_NEAR(*axis.Minimum, *c.minimum, 1e-9);
    }
    EXPECT_FALSE(axis.Maximum.has_value());
    const auto& savings = t.charts.Series("PaybackChart").Points;
    ASSERT_EQ(savings.size(), 6u);
    EXPECT_EQ(savings[5].X, 5.0);
    EXPECT_EQ(savings[5].Y, c.yearZero + 2000.0);
    for (const ChartPoint& p : t.charts.Series("PayBackNull").Points) EXPECT_EQ(p.Y, 0.0);
    EXPECT_EQ(t.charts.Series("PayBackNull").Points.size(), 6u);
  }
}

// Item i shows years up to i + 1, so item 2 sets the axis maximum to 3. Items -1 and 5 keep the 5
// left by FillPaybackChart, and the savings series keeps all six points.
TEST(SetPaybackHorizon, YearsItemSetsTheLastYearShown) {
  struct Case {
    int item;
    double maximum;
  };
  // Items outside "1 Year" .. "5 Years" keep the axis.
  const Case cases[] = {{2, 3.0}, {0, 1.0}, {4, 5.0}, {-1, 5.0}, {5, 5.0}};
  for (const Case& c : cases) {
    Filling t(Application::Fan);
    FillPaybackChart(t.charts, *t.state);
    SetPaybackHorizon(t.charts, c.item);
    EXPECT_EQ(t.charts.Named("PayBackChart1").Bottom.Maximum, c.maximum) << c.item;
    EXPECT_EQ(t.charts.Series("PaybackChart").Points.size(), 6u);
  }
}

}  // namespace
}  // namespace kavro
