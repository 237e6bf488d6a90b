/*
 * Event handlers of the advanced fan-curve panel, each working on the AnalysisWindow bundle. A
 * handler validates the curve entries, quietly or with messages, then rebuilds the performance
 * curve from the form, and where needed recalculates and redraws the charts. The flag
 * AdvancedModeUsed, set when the panel opens, is read later by A120Exit.
 */
#include "workflow/advanced_panel.h"

#include "input/curve_entry_validation.h"
#include "input/performance_curve_build.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "workflow/analysis_window.h"
#include "workflow/field_handlers.h"
#include "workflow/field_notes.h"

namespace kavro {

namespace {

bool CurveEntriesValid(AnalysisWindow& w, bool showMessages) {
  return ValidateCurveEntries(w.state, w.form, w.feedback, w.messages, showMessages);
}

void BuildCurve(AnalysisWindow& w) {
  BuildPerformanceCurve(w.state, w.form, w.feedback, w.messages);
}

void Draw(AnalysisWindow& w) { DrawIt(w.state, w.form, w.feedback, w.view); }

// The flows of the default curve from the design point; the point-1 pressure stays.
void DefaultCurveFlows(AnalysisWindow& w) {
  FormTexts& form = w.form;
  WriteValue(w.state, form, "A154", 2.0 * ReadValue(w.state, form, "A153"), 2);
  form.SetText("A159", form.Text("A154"));
  form.SetText("A150", form.Text("A149"));
  WriteValue(w.state, form, "A151", 0.5 * ReadValue(w.state, form, "A150"), 2);
}

}  // namespace

void AdvancedClick(AnalysisWindow& w) {
  // Runs first so that the computed field and the panel's lock states are set before the panel
  // opens.
  SystemDataSelectionChange(w);
  if (w.state.CalculationFailed) {
    w.feedback.ShowMessage("IDS_103", MessageKind::Information);
    return;
  }
  // Stops when ReportSystemDataFault returns true.
  if (ReportSystemDataFault(w, "IDS_24")) return;
  w.form.SetVisible("Step2", false);
  w.form.SetVisible("DutyCyclePanel", false);
  w.form.SetVisible("FanAdvanced", true);
  w.form.SetVisible("ADVANCEDGRAPH", false);
  w.Recalculate();
  // Runs after the recalculation, so that the freshly computed design point is copied.
  CopyDesignPointToSystemData(w.form);
  w.state.AdvancedModeUsed = true;
}

void A152Exit(AnalysisWindow& w, std::string_view field) {
  ApplyFieldRangeWithNote(w, field);
  ApplyCurveDependentDefaults(w.state, w.form, field);
  // Validated without messages, so leaving the field never pops a dialog; on failure the old curve
  // and charts stay.
  if (!CurveEntriesValid(w, false)) return;
  BuildCurve(w);
  w.Recalculate();
  Draw(w);
}

void HORIZClick(AnalysisWindow& w) {
  if (w.state.ApplyingFile || !CurveEntriesValid(w, true)) return;
  BuildCurve(w);
  Draw(w);
}

void LOCKA144Click(AnalysisWindow& w) {
  FormTexts& form = w.form;
  form.SetEnabled("A144", form.IsChecked("LOCKA144"));
  form.SetEnabled("A149", form.IsChecked("LOCKA149"));
  // The enable states are read from both locks before LOCKA144 is forced checked.
  form.SetChecked("LOCKA144", true);
}

void LOCKA149Click(AnalysisWindow& w) {
  FormTexts& form = w.form;
  // Back to the flow lock: a design efficiency above the peak falls back to the peak point.
  if (ReadValue(w.state, form, "A144") > ReadValue(w.state, form, "A145")) {
    form.SetText("A144", form.Text("A145"));
    form.SetText("A149", form.Text("A150"));
    // Result ignored; the call only re-runs the quiet validation after the texts changed.
    CurveEntriesValid(w, false);
  }
  form.SetEnabled("A149", form.IsChecked("LOCKA149"));
  form.SetEnabled("A144", form.IsChecked("LOCKA144"));
  form.SetChecked("LOCKA149", true);
}

void BitBtn9Click(AnalysisWindow& w) {
  if (!CurveEntriesValid(w, true)) return;
  BuildCurve(w);
  // The flag is set only for the duration of this recalculation and is cleared whether or not the
  // calculation failed.
  w.state.StepChangeInProgress = true;
  w.Recalculate();
  if (!w.state.CalculationFailed) ShowPlainSystemData(w.form);
  w.state.StepChangeInProgress = false;
}

void BitBtn13Click(AnalysisWindow& w) {
  if (!w.state.MainWindowReady) return;
  if (w.feedback.Ask("IDS_33", MessageKind::Confirmation, Buttons::YesCancel) != Answer::Yes) {
    return;
  }
  w.form.SetChecked("HORIZ", true);
  w.state.Curve.DesignPointChanged = true;
  RestoreAdvancedDefaults(w.state, w.form);
  if (CheckSystemData(w.state, w.form, w.feedback, false)) {
    UpdateDesignPointMemory(w.state, w.form);
    w.Recalculate();
  }
  // The curve work below runs even when the system-data check failed and nothing was recalculated.
  if (!CurveEntriesValid(w, false)) return;
  BuildCurve(w);
  DefaultCurveFlows(w);
  CopyDesignPointToSystemData(w.form);
  // The curve is built a second time because DefaultCurveFlows and the design-point copy changed
  // its inputs.
  BuildCurve(w);
  Draw(w);
}

}  // namespace kavro
