#pragma once

namespace kavro {

struct AnalysisState;
struct PerformanceCurveLines;
struct ControlCurveLines;
class ChartModel;
class FormTexts;

// The baseline methods of the buttons R1..R5.
enum class ControlMethod { ConstantVolume, Cycling, TwoSpeedMotor, OutletDampers, InletGuideVanes };

// The hidden "Draw" button: refills the four curve charts from freshly traced lines, control
// curves red and fan/pump curves blue. The fan/pump and surge series and the flow axis titles
// of Chart1 and Chart2 ("Flow (cfm)") change only while an analysis is open; a fan fixes the
// flow axis of Chart1 at the curve's end flow.
void DrawCurveCharts(ChartModel& charts, const AnalysisState& state, const FormTexts& form,
                     const PerformanceCurveLines& curve, const ControlCurveLines& control);

// Empties the point and surge series of the curve charts, as a new analysis starts.
void ClearCurveCharts(ChartModel& charts);

// The three duty charts from state.Duty: titles from the words "TabSheet10", "Flow_Word" and
// "Time_Word", ten bars (flow %, time %), and the duty panel's bars red and cross-hatched
// while the shares do not add up to 100.
void FillDutyCharts(ChartModel& charts, const AnalysisState& state, const FormTexts& form);

// The drive's power (kW per flow %) and band energy series, and the surge lines shown only
// when the drive reaches a system design limit. Nothing after a failed calculation.
void FillDriveCharts(ChartModel& charts, const AnalysisState& state);

// The comparison system's power and energy series for the method just shown, titled with the
// caption of "SystemName" and a blank. The two-speed motor draws a step line over the time
// stopped, at low speed and at full speed, and two bars, unless its low speed gives no flow.
// Nothing while no analysis is open, nor for inlet guide vanes in a pump analysis.
void FillComparisonCharts(ChartModel& charts, const AnalysisState& state, const FormTexts& form,
                          ControlMethod method);

// The cumulative savings of years 0..5 and the break-even line; the savings axis starts at
// 1.1 x the year-0 value while that is negative, else it follows the data.
void FillPaybackChart(ChartModel& charts, const AnalysisState& state);

// "1 Year" .. "5 Years" (item 0..4): the last year the payback chart shows.
void SetPaybackHorizon(ChartModel& charts, int yearsItem);

}  // namespace kavro
