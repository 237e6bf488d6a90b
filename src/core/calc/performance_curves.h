#pragma once

#include <optional>
#include <vector>

namespace kavro {

struct AnalysisState;
class FormTexts;
class Feedback;

struct ChartPoint {
  double X;
  double Y;
};

// The points of the fan/pump curve charts, in the selected units.
struct PerformanceCurveLines {
  std::vector<ChartPoint> PercentCurve;   // (flow %, pressure): PointSeries2, PointSeries4
  std::vector<ChartPoint> FlowCurve;      // (flow, pressure): PointSeries2A, PointSeries5A
  std::vector<ChartPoint> PercentSurge;   // SurgeSeries3, SurgeSeries4
  std::vector<ChartPoint> FlowSurge;      // SurgeSeries1, SurgeSeries2
  std::optional<double> FlowAxisMaximum;  // fans only: the bottom axis of Chart1
};

// Fills the curve table (0 % .. 800 % of design flow), the curve points between the start and
// end flow and the surge line, and sets DesignLimitHead. A set-point static head above the
// design head is corrected with a message. Does nothing while no analysis is open. A fault
// sets CalculationFailed, leaves the lines as far as they were filled and returns false.
bool TracePerformanceCurves(AnalysisState& state, FormTexts& form, Feedback& feedback,
                            PerformanceCurveLines& lines);

// The system (control) curve S + (H - S) x^2 at 0 % .. 110 % of design flow.
struct ControlCurveLines {
  std::vector<ChartPoint> PercentCurve;  // PointSeries1, PointSeries3
  std::vector<ChartPoint> FlowCurve;     // PointSeries1A, PointSeries5
};

// Fills the control curve lines; a fault sets CalculationFailed and returns false.
bool TraceControlCurve(AnalysisState& state, const FormTexts& form, ControlCurveLines& lines);

}  // namespace kavro
