#include "app/duty_log_command.h"

#include "app/forms/duty_log_dialog.h"
#include "app/help.h"
#include "app/main_window.h"
#include "app/widget_form.h"
#include "app/window_language.h"
#include "calc/duty_cycle.h"
#include "i18n/language.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "workflow/analysis_window.h"
#include "workflow/duty_log_apply.h"

namespace kavro {

namespace {

// One dialog per main window, kept between uses so that the log and the choices stay.
DutyLogDialog& Dialog(MainWindow& window) {
  if (auto* dialog = window.findChild<DutyLogDialog*>()) return *dialog;
  auto* dialog = new DutyLogDialog(&window);
  AnalysisWindow& w = window.Analysis();
  FollowLanguage(*dialog, w.state);
  // Help belongs to the dialog while it is open, so that the modal dialog does not block it.
  QObject::connect(dialog, &DutyLogDialog::helpRequested, dialog,
                   [dialog, &w] { GetHelp("DUTY_LOG", w.state, dialog); });
  dialog->SetApply([&window, &w](const std::array<int, kDutyBands>& timePercent,
                                 const std::optional<OperatingSchedule>& schedule) {
    ApplyDutyLogShares(w, timePercent, schedule);
    // Typed into the fields, the shares mark the analysis modified even when equal.
    w.state.AnalysisModified = true;
    if (CheckSystemData(w.state, w.form, w.feedback, false)) w.Recalculate();
    window.RefreshCharts();
  });
  return *dialog;
}

}  // namespace

void DutyLogClick(MainWindow& window) {
  AnalysisWindow& w = window.Analysis();
  DutyLogDialog& dialog = Dialog(window);
  if (!w.state.FanAnalysisActive && !w.state.PumpAnalysisActive) {
    ApplyLanguage(dialog, LanguageColumn(w.state.LanguageIndex));
    w.feedback.ShowText(WindowTable(dialog).LookUpText("IDS_50"), MessageKind::Information);
    return;
  }
  UpdateDutyCycle(w.state, w.form, w.messages);
  DutyLogContext context;
  context.BandFlowPercent = DutyPanelFlows(w.state, w.form);
  context.TimePercent = w.state.Duty.BandTimePercent;
  context.DesignFlow = DisplayedDesignFlow(w.state, w.form);
  context.FlowUnit = QString::fromStdString(w.form.Text("Flow_Step1_Ext"));
  context.Separators = w.state.Separators;
  dialog.Prepare(context);
  dialog.exec();
}

}  // namespace kavro
