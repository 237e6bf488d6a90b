/*
 * Produces the chart points of the machine curve and of the system (control) curve in display
 * units. TracePerformanceCurves first corrects a set-point head above the design head, then fills
 * the curve table, then traces the surge parabola. The surge step reads that table at the start
 * flow and sets DesignLimitHead. Both tracers clear their lines first and turn an ArithmeticFault
 * into CalculationFailed with a false return.
 */
#include "calc/performance_curves.h"

#include <algorithm>

#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/curve_fit.h"
#include "model/field_values.h"
#include "model/form_texts.h"

namespace kavro {

namespace {

constexpr int kSurgeSteps = 200;
// The curve table covers 0 .. 8 times the design flow.
constexpr double kLargestTableFraction = (kCurveTableRows - 1) / 100.0;

ChartPoint Shown(const AnalysisState& state, double x, double internalHead) {
  return {x, HeadToDisplay(state, internalHead)};
}

void FillCurveTable(AnalysisState& state, const FormTexts& form, double designHead,
                    PerformanceCurveLines& lines) {
  PerformanceCurve& curve = state.Curve;
  const bool horizontal = form.IsChecked("HORIZ");
  for (int i = 0; i < kCurveTableRows; ++i) {
    // x is the flow fraction used by the head fit. Each table row stores the percent, the flow and
    // the internal head.
    const double x = i / 100.0;
    // i x flow / 100 keeps whole-percent flows exact, so the end flow itself is on the curve.
    const double flow = i * curve.DesignFlow / 100.0;
    const double head = Finite(EvaluateHeadFraction(curve, horizontal, x, 1.0) * designHead);
    curve.CurveTable[static_cast<std::size_t>(i)] = {static_cast<double>(i), flow, head};
    // Only rows between the start (design-limit) flow and the end flow are charted; the table
    // itself holds every row.
    if (flow >= curve.DesignLimitFlow && flow <= curve.CurveEndFlow) {
      lines.PercentCurve.push_back(Shown(state, i, head));
      lines.FlowCurve.push_back(Shown(state, FlowToDisplay(state, flow), head));
    }
  }
}

// The parabola through the origin and the curve at the start flow (the system design limit).
void TraceSurgeLine(AnalysisState& state, double designHead, PerformanceCurveLines& lines) {
  PerformanceCurve& curve = state.Curve;
  // A start flow outside the table (negative, or beyond 8 times the design flow) is bounded so
  // that the table is never read outside its rows.
  const double s = std::clamp(curve.DesignLimitFraction, 0.0, kLargestTableFraction);
  // Worked: a start fraction of 0.3 reads table row 30, and the parabola then takes 200 - 30 = 170
  // steps.
  const int index = static_cast<int>(RoundHalfEven(100.0 * s));
  const double surgeHead = curve.CurveTable[static_cast<std::size_t>(index)].Head;
  const bool fan = ActiveApplication(state) == Application::Fan;
  // A fan with no start flow takes the design head as its limit head; every other case takes the
  // curve head at the start row.
  curve.DesignLimitHead = (fan && s == 0.0) ? designHead : surgeHead;

  lines.PercentSurge.push_back({0.0, 0.0});
  lines.FlowSurge.push_back({0.0, 0.0});
  const int steps = kSurgeSteps - index;
  double x = 0.0;
  for (int k = 1; k <= steps; ++k) {
    // Equal steps reach x = s at the last step. With s = 0 every point stays at the origin.
    if (s != 0.0) x += s / steps;
    // The head rises as (x / s)^2 up to surgeHead at x = s.
    const double head = s == 0.0 ? 0.0 : Divide(surgeHead * x * x, s * s);
    lines.PercentSurge.push_back(Shown(state, 100.0 * x, head));
    lines.FlowSurge.push_back(Shown(state, FlowToDisplay(state, x * curve.DesignFlow), head));
  }
}

}  // namespace

bool TracePerformanceCurves(AnalysisState& state, FormTexts& form, Feedback& feedback,
                            PerformanceCurveLines& lines) {
  lines = {};
  if (!state.AnalysisActive()) return true;
  try {
    const double designHead = ReadHead(state, form, "A120");
    const double setpointHead = ReadHead(state, form, "A121");
    // The field text is replaced with the design head's text, and StaticSetpointHead is set to the
    // design head, before the table is filled.
    if (setpointHead > designHead) {
      feedback.ShowMessage("IDS_15", MessageKind::Information);
      form.SetText("A121", form.Text("A120"));
      state.Curve.StaticSetpointHead = designHead;
    }
    FillCurveTable(state, form, designHead, lines);
    if (ActiveApplication(state) == Application::Fan) {
      // Only a fan fixes the flow axis, ending it at the curve's end flow; for a pump it stays
      // unset.
      lines.FlowAxisMaximum = FlowToDisplay(state, state.Curve.CurveEndFlow);
    }
    TraceSurgeLine(state, designHead, lines);
  } catch (const ArithmeticFault&) {
    state.CalculationFailed = true;
    return false;
  }
  return true;
}

bool TraceControlCurve(AnalysisState& state, const FormTexts& form, ControlCurveLines& lines) {
  lines = {};
  try {
    const double designHead = ReadHead(state, form, "A120");
    const double setpointHead = ReadHead(state, form, "A121");
    // This gives 111 points from 0 % to 110 % of design flow. Worked: S = 20, H = 100 and x = 0.5
    // give a head of 20 + 80 x 0.25 = 40.
    for (int i = 0; i <= 110; ++i) {
      const double x = i / 100.0;
      const double flow = i * state.Curve.DesignFlow / 100.0;
      const double head = Finite(setpointHead + (designHead - setpointHead) * x * x);
      lines.PercentCurve.push_back(Shown(state, i, head));
      lines.FlowCurve.push_back(Shown(state, FlowToDisplay(state, flow), head));
    }
  } catch (const ArithmeticFault&) {
    state.CalculationFailed = true;
    return false;
  }
  return true;
}

}  // namespace kavro
