/*
 * Runs the analysis pipeline in a fixed order: unit labels, the design point after a design
 * change, the performance curve, the duty cycle, the charts, the energies and the cost totals.
 * Each stage reads what the one before it left in AnalysisState, so the order matters. DrawIt
 * traces the curves and hands them to the view, both before and after the energy calculation.
 */
#include "workflow/recalculate.h"

#include "calc/calculate_energy.h"
#include "calc/cost_totals.h"
#include "calc/design_point.h"
#include "calc/duty_cycle.h"
#include "calc/performance_curves.h"
#include "input/curve_entry_validation.h"
#include "input/performance_curve_build.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/unit_captions.h"

namespace kavro {

namespace {

// Rebuilds the design point and the advanced defaults; false when the curve entries fail.
bool RebuildDesignPoint(AnalysisState& state, FormTexts& form, Feedback& feedback,
                        const TranslationTable& messages) {
  // The peak texts are emptied and the change flag is cleared first, so the rebuild runs once per
  // design change even when validation then fails.
  state.Curve.LastPeakEfficiencyText.clear();
  state.Curve.LastPeakFlowText.clear();
  state.Curve.DesignPointChanged = false;
  RestoreAdvancedDefaults(state, form);
  CompleteDesignPoint(state, form);
  if (!ValidateCurveEntries(state, form, feedback, messages, false)) return false;
  // The curve is built here to derive the default points, and Recalculate builds it again
  // afterwards.
  BuildPerformanceCurve(state, form, feedback, messages);
  DeriveDefaultCurvePoints(state, form);
  return true;
}

}  // namespace

void DrawIt(AnalysisState& state, FormTexts& form, Feedback& feedback, RecalculationView& view) {
  PerformanceCurveLines curve;
  // With no analysis open, the performance lines stay empty while the control line is still
  // traced.
  if (state.AnalysisActive()) TracePerformanceCurves(state, form, feedback, curve);
  ControlCurveLines control;
  TraceControlCurve(state, form, control);
  view.DrawCurves(curve, control);
}

void Recalculate(AnalysisState& state, FormTexts& form, Feedback& feedback,
                 const TranslationTable& messages, RecalculationView& view) {
  RefreshUnitLabels(state, form);
  state.CalculationFailed = false;
  // CalculationFailed is cleared before this check, so incomplete system data leave it false.
  if (!SystemDataComplete(state, form)) return;
  if (state.MainWindowReady && state.Curve.DesignPointChanged &&
      !RebuildDesignPoint(state, form, feedback, messages)) {
    return;
  }
  BuildPerformanceCurve(state, form, feedback, messages);
  UpdateDutyCycle(state, form, messages);
  // Drawn before the energy calculation as well as after it; the second drawing shows the state
  // the energies and cost totals left.
  DrawIt(state, form, feedback, view);
  // A negative system head sends the user back to the system data, but the cost totals and charts
  // are still updated.
  if (CalculateEnergy(state, form, feedback) == EnergyOutcome::NegativeSystemHead) {
    view.ShowSystemDataStep();
  }
  UpdateCostTotals(state, form);
  DrawIt(state, form, feedback, view);
}

}  // namespace kavro
