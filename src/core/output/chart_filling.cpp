/*
 * Copies computed analysis results into the named series and axes of a ChartModel: curve lines,
 * duty-cycle bars, the drive's and a comparison method's power and annual energy, and payback
 * savings. Each filler looks up its series by name, clears it and re-adds points, so calling it
 * again replaces the points rather than appending to them. Several fillers return early while no
 * analysis is open or after a failed calculation, and then earlier points stay in place. One point
 * list is often written to several series because the same curve appears in more than one chart,
 * such as the percent curve in both CurveChart and ControlChart2.
 */
#include "output/chart_filling.h"

#include <algorithm>
#include <string>

#include "calc/performance_curves.h"
#include "calc/savings.h"
#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/form_texts.h"
#include "model/units.h"
#include "output/chart_model.h"

namespace kavro {

namespace {

void Refill(ChartSeries& series, const std::vector<ChartPoint>& points) {
  series.Clear();
  for (const ChartPoint& point : points) series.AddXY(point.X, point.Y);
}

// Writes one point list into each named series in turn; an unknown name throws from
// ChartModel::Series, and the names after it are not filled.
void RefillAll(ChartModel& charts, std::initializer_list<const char*> names,
               const std::vector<ChartPoint>& points) {
  for (const char* name : names) Refill(charts.Series(name), points);
}

// Table rows addressed by a stored row number stay inside the table.
int Row(int row) { return std::clamp(row, 0, kFlowRows - 1); }

// x is the row index 0 .. kFlowRows - 1 from AddY, the same index FillTwoSpeedCharts takes from a
// flow percent; y is the row's input power converted from horsepower to kilowatts.
void FillPowerLine(ChartSeries& series, const std::array<double, kFlowRows>& inputPower) {
  series.Clear();
  for (double power : inputPower) series.AddY(power * kKilowattPerHorsepower);
}

// One bar per duty band, placed at the band's flow percent, with that band's annual energy as its
// height.
void FillBandBars(ChartSeries& series, const DutyCycle& duty,
                  const std::array<double, kDutyBands>& energy) {
  series.Clear();
  for (int band = 0; band < kDutyBands; ++band) {
    series.AddXY(duty.BandFlowPercent[band], energy[band]);
  }
}

// Power over the time shares: 0 while stopped, then low speed, then full speed, each change a
// vertical step at the rounded share.
void FillTwoSpeedCharts(ChartSeries& power, ChartSeries& energy, const AnalysisState& state,
                        const FormTexts& form) {
  const TwoSpeedValues& speeds = state.TwoSpeed;
  // With no flow at low speed, both series stay cleared, though the caller has already given them
  // their titles.
  if (speeds.LowSpeedNoFlow) return;
  const TwoSpeedTable& table = state.Tables.TwoSpeed;
  // The HORIZ check box chooses the entered low-speed flow percent over the estimated one; both
  // this row and the full-speed row are clamped to the table before they index it.
  const int lowRow = Row(form.IsChecked("HORIZ") ? speeds.LowSpeedFlowPercent
                                                 : speeds.LowSpeedFlowPercentEstimate);
  const int fullRow = Row(speeds.FullSpeedFlowPercent);
  // Just two bars, at the low-speed and full-speed flow rows.
  energy.AddXY(lowRow, table.EnergyAtReducedSpeed);
  energy.AddXY(fullRow, table.EnergyAtFullSpeed);

  const double low = table.WeightedInput[lowRow] * kKilowattPerHorsepower;
  const double high = table.WeightedInput[fullRow] * kKilowattPerHorsepower;
  // Example: TimeStopped 20 and TimeAtReducedSpeed 30 give t1 20 and t2 50, so the points are
  // (0..20, 0), an extra (20, low), (21..50, low), an extra (50, high), then (51..100, high); each
  // speed change is a vertical segment at a single x.
  const double t1 = RoundHalfEven(speeds.TimeStopped);
  const double t2 = RoundHalfEven(speeds.TimeStopped + speeds.TimeAtReducedSpeed);
  for (int i = 0; i <= 100; ++i) {
    if (i <= t1) {
      power.AddXY(i, 0.0);
      if (i == t1) power.AddXY(i, low);
    } else if (i <= t2) {
      power.AddXY(i, low);
      if (i == t2) power.AddXY(i, high);
    } else {
      power.AddXY(i, high);
    }
  }
}

// Returns null for the two-speed motor, which has its own table, and for inlet guide vanes during
// a pump analysis; the caller tells these two cases apart by the method.
const MethodTable* BandMethodTable(const AnalysisState& state, ControlMethod method) {
  const MethodTables& tables = state.Tables;
  switch (method) {
    case ControlMethod::ConstantVolume: return &tables.ConstantVolume;
    case ControlMethod::Cycling: return &tables.Cycling;
    case ControlMethod::OutletDampers: return &tables.OutletDampers;  // a pump's valve
    case ControlMethod::InletGuideVanes:
      return state.PumpAnalysisActive ? nullptr : &tables.InletGuideVanes;
    case ControlMethod::TwoSpeedMotor: break;
  }
  return nullptr;
}

}  // namespace

void DrawCurveCharts(ChartModel& charts, const AnalysisState& state, const FormTexts& form,
                     const PerformanceCurveLines& curve, const ControlCurveLines& control) {
  // Colours are reset on every draw, even with no analysis open, so the control series are always
  // red and the curve series blue.
  for (const char* name : {"PointSeries1", "PointSeries3"}) {
    charts.Series(name).SeriesColour = Colour::Red;
  }
  for (const char* name : {"PointSeries2", "PointSeries4"}) {
    charts.Series(name).SeriesColour = Colour::Blue;
  }
  // Without an open analysis, only the control curves below are refilled; the fan/pump and surge
  // series keep their points.
  if (state.AnalysisActive()) {
    RefillAll(charts, {"PointSeries2", "PointSeries4"}, curve.PercentCurve);
    RefillAll(charts, {"PointSeries2A", "PointSeries5A"}, curve.FlowCurve);
    RefillAll(charts, {"SurgeSeries3", "SurgeSeries4"}, curve.PercentSurge);
    RefillAll(charts, {"SurgeSeries1", "SurgeSeries2"}, curve.FlowSurge);
    // Joins the flow label with the unit text, for example "Flow (cfm)".
    const std::string flowTitle = form.Text("Label11") + " (" + form.Text("A152Ext") + ")";
    charts.Named("Chart1").Bottom.Title = flowTitle;
    charts.Named("Chart2").Bottom.Title = flowTitle;
    // A zero maximum leaves Chart1's flow axis at its previous setting.
    if (curve.FlowAxisMaximum) charts.Named("Chart1").Bottom.Maximum = curve.FlowAxisMaximum;
  }
  RefillAll(charts, {"PointSeries1", "PointSeries3"}, control.PercentCurve);
  RefillAll(charts, {"PointSeries1A", "PointSeries5"}, control.FlowCurve);
}

void ClearCurveCharts(ChartModel& charts) {
  // Covers the control, curve and surge series of all four curve charts.
  for (const char* name : {"PointSeries1", "PointSeries2", "PointSeries3", "PointSeries4",
                           "PointSeries1A", "PointSeries2A", "PointSeries5", "PointSeries5A",
                           "SurgeSeries1", "SurgeSeries2", "SurgeSeries3", "SurgeSeries4"}) {
    charts.Series(name).Clear();
  }
}

void FillDutyCharts(ChartModel& charts, const AnalysisState& state, const FormTexts& form) {
  const DutyCycle& duty = state.Duty;
  for (const char* name : {"DutyChart", "DutyChart3", "DutyCycleChart"}) {
    Chart& chart = charts.Named(name);
    chart.Bottom.Title = form.Text("Flow_Word");
    chart.Left.Title = form.Text("Time_Word");
    chart.Title = form.Text("TabSheet10");
  }
  for (const char* name : {"DutySeries1", "DutySeries3", "DutySeries2"}) {
    ChartSeries& series = charts.Series(name);
    series.Clear();
    for (int band = 0; band < kDutyBands; ++band) {
      series.AddXY(duty.BandFlowPercent[band], duty.BandTimePercent[band]);
    }
  }
  ChartSeries& panelBars = charts.Series("DutySeries2");
  // Any duty total other than exactly 100 makes the panel bars red and cross-hatched; a total of
  // 100 restores the solid blue design.
  if (duty.DutyTotal != 100) {
    panelBars.SeriesColour = Colour::Red;
    panelBars.Brush = BrushStyle::DiagonalCross;
    panelBars.BrushColour = Colour::Red;
  } else {
    panelBars.SeriesColour = Colour::Blue;
    panelBars.Brush = BrushStyle::Solid;
    panelBars.BrushColour = Colour::Blue;
  }
}

void FillDriveCharts(ChartModel& charts, const AnalysisState& state) {
  if (state.CalculationFailed) return;
  const MethodTable& drive = state.Tables.Drive;
  const auto& flags = drive.DesignLimitFlags;
  // The first design-limit flag is skipped. The surge lines of all four curve charts are shown
  // only when a later flag is set, and are hidden again otherwise.
  const bool limited = std::any_of(flags.begin() + 1, flags.end(), [](bool flag) { return flag; });
  for (const char* name : {"SurgeSeries1", "SurgeSeries2", "SurgeSeries3", "SurgeSeries4"}) {
    charts.Series(name).Active = limited;
  }
  FillPowerLine(charts.Series("PowerRequired_Drive"), drive.InputPower);
  FillBandBars(charts.Series("PowerRequired_Anu_Drive"), state.Duty, drive.BandEnergy);
}

void FillComparisonCharts(ChartModel& charts, const AnalysisState& state, const FormTexts& form,
                          ControlMethod method) {
  if (!state.AnalysisActive()) return;
  const MethodTable* table = BandMethodTable(state, method);
  // Only the two-speed motor may go on without a table; for any other method a null table means
  // nothing is drawn, and the series keep their earlier points.
  if (method != ControlMethod::TwoSpeedMotor && table == nullptr) return;
  ChartSeries& power = charts.Series("PowerRequired_Compare");
  ChartSeries& energy = charts.Series("PowerRequired_Anu_Compare");
  power.Clear();
  energy.Clear();
  // Both series get the same legend title: the system's caption followed by a blank.
  power.Title = energy.Title = form.Text("SystemName") + " ";
  if (table == nullptr) {
    FillTwoSpeedCharts(power, energy, state, form);
    return;
  }
  FillPowerLine(power, table->InputPower);
  FillBandBars(energy, state.Duty, table->BandEnergy);
}

void FillPaybackChart(ChartModel& charts, const AnalysisState& state) {
  ChartSeries& savings = charts.Series("PaybackChart");
  ChartSeries& breakEven = charts.Series("PayBackNull");
  savings.Clear();
  breakEven.Clear();
  ChartAxis& axis = charts.Named("PayBackChart1").Left;
  // The savings axis floor comes from PaybackAxisMinimum; the maximum is cleared so that the top
  // follows the data.
  axis.Minimum = PaybackAxisMinimum(state.Money);
  axis.Maximum.reset();
  // AddY numbers the points 0, 1, 2 ..., so point i sits at year i; the break-even series gets one
  // zero per savings value, so both series span the same years.
  for (double value : state.Money.PaybackSeries) {
    savings.AddY(value);
    breakEven.AddY(0.0);
  }
}

void SetPaybackHorizon(ChartModel& charts, int yearsItem) {
  // Valid items are 0 .. kPaybackYears - 2; item 2, for example, ends the axis at year 3. Any
  // other item leaves the axis unchanged.
  if (yearsItem < 0 || yearsItem >= kPaybackYears - 1) return;
  charts.Named("PayBackChart1").Bottom.Maximum = yearsItem + 1.0;
}

}  // namespace kavro
