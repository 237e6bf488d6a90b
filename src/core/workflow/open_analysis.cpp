/*
 * Loads a saved fan or pump analysis into the window in two reading passes over the same bytes.
 * The first pass reads the selections into a staging parameter list. Only after it succeeds and
 * names a fan or a pump is the window reset, the application set up and the real parameter list
 * built. The second pass then reads the values into that list. Afterwards the design point is
 * remembered, the system data are checked, the results recalculated and the duty total verified.
 * OpenAnalysisFile only checks and reads the file before handing the bytes on.
 */
#include "workflow/open_analysis.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "calc/design_point.h"
#include "calc/duty_cycle.h"
#include "input/field_binding.h"
#include "input/performance_curve_build.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/form_texts.h"
#include "model/parameter_tables.h"
#include "model/unit_captions.h"
#include "storage/analysis_file_reader.h"
#include "storage/whole_file.h"
#include "workflow/analysis_window.h"
#include "workflow/duty_panel.h"
#include "workflow/field_handlers.h"

namespace kavro {

namespace {

constexpr const char* kFileError = "FILE ERROR !";

// Builds the path from a u8string, so the bytes are interpreted as UTF-8 whatever the native path
// encoding is.
std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

void SelectSystemData(AnalysisWindow& w) {
  const int selection = w.state.FileSystemDataSelection;
  // Selections 0 to 3 check S1 to S4; any other value, such as -1, falls back to S1.
  const std::string checked = Numbered("S", selection >= 0 && selection <= 3 ? selection + 1 : 1);
  for (const char* button : {"S1", "S2", "S3", "S4"}) w.form.SetChecked(button, checked == button);
  SystemDataSelectionChange(w);
}

// The window before the values arrive: plain system data, the project, the selection.
void PrepareWindow(AnalysisWindow& w) {
  FormTexts& form = w.form;
  ShowPlainSystemData(form);
  form.SetText("QNUM", w.state.ProjectName);
  form.SetText("QNUM1", w.state.ProjectName);
  // Cleared before the selection-change handler runs; OpenAnalysisBytes clears it again at its
  // end.
  w.state.AnalysisModified = false;
  SelectSystemData(w);
}

void SetUpApplication(AnalysisState& state, Application application) {
  const bool fan = application == Application::Fan;
  // Kind 1 is a fan and kind 2 a pump, matching the FileApplicationCode values accepted in
  // OpenAnalysisBytes.
  state.ApplicationKind = fan ? 1 : 2;
  state.ApplicationType = fan ? "FAN" : "PUMP";
  state.FanAnalysisActive = fan;
  state.PumpAnalysisActive = !fan;
}

}  // namespace

OpenResult OpenAnalysisFile(AnalysisWindow& w, const std::string& path,
                            const TranslationTable& fileMessages, AnalysisFileView& view) {
  std::error_code error;
  // A failed status query is caught in `error` rather than thrown, and counts as a missing file.
  if (!std::filesystem::is_regular_file(PathOf(path), error)) {
    w.feedback.ShowMessage("IDS_13", MessageKind::Error);
    return OpenResult::Missing;
  }
  // The size limit is checked before any bytes are read, so an oversized file is never loaded into
  // memory.
  if (!IsReadableRegularFile(path, kLargestAnalysisFile)) {
    w.feedback.ShowText(kFileError, MessageKind::Warning);
    return OpenResult::Unreadable;
  }
  std::ifstream in(PathOf(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in || in.bad()) {
    w.feedback.ShowText(kFileError, MessageKind::Warning);
    return OpenResult::Unreadable;
  }
  return OpenAnalysisBytes(w, bytes.str(), path, fileMessages, view);
}

OpenResult OpenAnalysisBytes(AnalysisWindow& w, std::string_view bytes, const std::string& path,
                             const TranslationTable& fileMessages, AnalysisFileView& view) {
  AnalysisState& state = w.state;
  FormTexts& form = w.form;
  // This pass writes into StagingParameterList, so a refusal here leaves ParameterList and the
  // window as they were.
  if (ReadAnalysisFile(bytes, ReadPass::Selections, state.StagingParameterList, state, form,
                       w.feedback, fileMessages) != FileReadResult::Loaded) {
    return OpenResult::Refused;
  }
  const int code = state.FileApplicationCode;
  // Checked before PrepareWindow, so an unknown application code resets nothing in the window.
  if (code != 1 && code != 2) return OpenResult::NotApplication;
  const Application application = code == 1 ? Application::Fan : Application::Pump;

  PrepareWindow(w);
  SetUpApplication(state, application);
  // The list is built for the application just set up, and the values pass below reads into it.
  BuildParameterList(state, false);
  ApplyCurrencyCaptions(state, form);
  ApplyParameterLabels(state, form);
  const FileReadResult values = ReadAnalysisFile(bytes, ReadPass::Values, state.ParameterList,
                                                 state, form, w.feedback, fileMessages);
  // Fields are filled from the values only once the main window is ready; the checked quantity is
  // computed only when the file carried a system-data selection.
  if (values == FileReadResult::Loaded && state.MainWindowReady) {
    set_fields(state, form, FieldMode::Values);
    CopyDesignPointToSystemData(form);
    if (state.FileHasSystemDataSelection) ComputeCheckedQuantity(state, form);
  }
  // An abort keeps the prepared window and whatever values were read, without recalculation or a
  // new file name.
  if (values != FileReadResult::Loaded) return OpenResult::Aborted;

  view.ApplyChartWording(application);
  state.CurrentFileName = path;
  RefreshUnitLabels(state, form);
  // The file's design point and curve entries belong together: remember the point as read so
  // that nothing rebuilds the entries until the user changes the point.
  UpdateDesignPointMemory(state, form);
  state.Curve.DesignPointChanged = false;
  state.AdvancedModeUsed = true;
  // CheckSystemData is skipped, and the data count as invalid, while the main window is not ready;
  // no recalculation or duty check follows then.
  const bool valid = state.MainWindowReady && CheckSystemData(state, form, w.feedback, false);
  if (valid) w.Recalculate();
  // Step 1 is shown in every case; when the duty total is not 100, the view then moves on to the
  // system data and the duty panel.
  view.ShowStep1();
  if (valid) {
    // Time shares that do not make 100 % give no results: the user sees where to mend them.
    UpdateDutyCycle(state, form, w.messages);
    if (state.Duty.DutyTotal != 100) {
      w.feedback.ShowMessage("IDS_14", MessageKind::Information);
      w.view.ShowSystemDataStep();
      DutyScreenClick(w);
    }
  }
  // Reset last, because the recalculation and the duty panel run before it and may mark the
  // analysis modified.
  state.AnalysisModified = false;
  return OpenResult::Opened;
}

}  // namespace kavro
