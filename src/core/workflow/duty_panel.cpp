/*
 * Handlers of the duty-cycle panel: opening it, going back to step 2 and restoring its defaults.
 * The operating-time texts A101..A103 are copied into the panel's A...A fields on opening and
 * copied back on leaving.
 */
#include "workflow/duty_panel.h"

#include "calc/duty_cycle.h"
#include "input/field_binding.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "workflow/analysis_window.h"
#include "workflow/field_notes.h"

namespace kavro {

namespace {

constexpr const char* kStep2Fields[] = {"A101", "A102", "A103"};
constexpr const char* kPanelFields[] = {"A101A", "A102A", "A103A"};

void CopyTexts(FormTexts& form, const char* const (&from)[3], const char* const (&to)[3]) {
  for (int i = 0; i < 3; ++i) form.SetText(to[i], form.Text(from[i]));
}

}  // namespace

void DutyScreenClick(AnalysisWindow& w) {
  if (ReportSystemDataFault(w, "IDS_20")) return;
  for (const char* panel : {"FanAdvanced", "ADVANCEDGRAPH", "Step2"}) {
    w.form.SetVisible(panel, false);
  }
  w.form.SetVisible("DutyCyclePanel", true);
  CopyTexts(w.form, kStep2Fields, kPanelFields);
}

void ESCCANCELClick(AnalysisWindow& w) {
  // Leaving is refused unless the duty total is exactly 100; page 1 is then shown with the
  // message.
  if (w.state.Duty.DutyTotal != 100) {
    w.feedback.ShowMessage("IDS_14", MessageKind::Information);
    w.view.ShowPage(1);
    return;
  }
  ShowPlainSystemData(w.form);
  // Copied back before UpdateDutyCycle, so that the duty cycle reads the panel's operating time.
  CopyTexts(w.form, kPanelFields, kStep2Fields);
  UpdateDutyCycle(w.state, w.form, w.messages);
}

void BitBtn10Click(AnalysisWindow& w) {
  // Ignored until the main window is ready, and then only after a Yes to the confirmation.
  if (!w.state.MainWindowReady) return;
  if (w.feedback.Ask("IDS_32", MessageKind::Confirmation, Buttons::YesCancel) != Answer::Yes) {
    return;
  }
  set_fields4(w.state, w.form, FieldMode::Defaults);
  UpdateDutyCycle(w.state, w.form, w.messages);
}

}  // namespace kavro
