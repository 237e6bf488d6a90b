/*
 * Drives the wizard's page changes, and starts, closes and captions an analysis. ChangePage stores
 * the fields and then gates the change in a fixed order: the two-speed shares, the curve entries,
 * system-data consistency, a recalculation through a message-counting feedback, the duty total,
 * and completeness for the energy pages. Each refusal shows the page to mend and returns false.
 * CalcPanelChange wraps ChangePage and clears the StepChangeInProgress flag that ChangePage sets.
 * StartAnalysis resets the state and fields for a new analysis, and FillReportMemos builds the
 * report's customer and cost texts.
 */
#include "workflow/wizard.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "calc/duty_cycle.h"
#include "calc/savings.h"
#include "i18n/translation_table.h"
#include "input/curve_entry_validation.h"
#include "input/field_binding.h"
#include "input/performance_curve_build.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "model/product.h"
#include "model/unit_captions.h"
#include "workflow/analysis_window.h"
#include "workflow/duty_panel.h"
#include "workflow/field_handlers.h"
#include "workflow/field_notes.h"
#include "workflow/method_display.h"

namespace kavro {

namespace {

constexpr std::string_view kProgramCaption = KAVRO_PRODUCT_TITLE;

// Step-1 customer texts: StartAnalysis empties them, HoldsTypedData checks them and
// FillReportMemos joins them into the customer block.
constexpr std::array<const char*, 10> kCustomerFields{
    "PREPFOR", "Titlefor",   "Companyfor", "AddressFor", "AddressFor2",
    "ZipFor",  "CountryFor", "Telfor",     "Faxfor",     "EmailFor"};

// The same cost-item names that BitBtn5Click empties; FillReportMemos lists them one per line in
// this order.
constexpr std::array<const char*, 10> kCostNameFields{
    "OTHER1_INI_C", "OTHER1_INI_D", "OTHER2_INI_C", "OTHER2_INI_D", "OTHER1_ANU_C",
    "OTHER1_ANU_D", "OTHER2_ANU_C", "OTHER2_ANU_D", "OTHER3_ANU_C", "OTHER3_ANU_D"};

void CopyTexts(FormTexts& form, std::initializer_list<std::pair<const char*, const char*>> pairs) {
  for (const auto& [from, to] : pairs) form.SetText(to, form.Text(from));
}

// The duty panel edits its own copies of the schedule; they are copied back before the fields are
// stored or the duty cycle is updated.
void CopyScheduleFromDutyPanel(FormTexts& form) {
  CopyTexts(form, {{"A101A", "A101"}, {"A102A", "A102"}, {"A103A", "A103"}});
}

void ShowCurvePanel(FormTexts& form) {
  SetVisible(form, {"Step2", "DutyCyclePanel", "ADVANCEDGRAPH"}, false);
  form.SetVisible("FanAdvanced", true);
}

// The two-speed shares must make up the whole operating time, as shown with one decimal.
bool TwoSpeedSharesComplete(const AnalysisWindow& w) {
  // RoundedAsShown compares at one decimal: shares summing to 99.96 round to 100.0 and pass, while
  // 99.94 rounds to 99.9 and fails.
  const double sum = ReadValue(w.state, w.form, "A172") + ReadValue(w.state, w.form, "A173") +
                     ReadValue(w.state, w.form, "A176");
  return RoundedAsShown(w.state, sum, 1) == 100.0;
}

// Passes everything on and counts the messages, to tell whether a failure was reported.
class CountingFeedback : public Feedback {
 public:
  explicit CountingFeedback(Feedback& inner) : inner_(inner) {}
  void ShowMessage(std::string_view key, MessageKind kind) override {
    ++count;
    inner_.ShowMessage(key, kind);
  }
  Answer Ask(std::string_view key, MessageKind kind, Buttons buttons) override {
    ++count;
    return inner_.Ask(key, kind, buttons);
  }
  void ShowText(std::string_view text, MessageKind kind) override {
    ++count;
    inner_.ShowText(text, kind);
  }
  Answer AskText(std::string_view text, MessageKind kind, Buttons buttons) override {
    ++count;
    return inner_.AskText(text, kind, buttons);
  }
  // Beep is passed on without counting; every other call counts as a reported message.
  void Beep() override { inner_.Beep(); }
  void ShowMessageAbout(std::string_view key, std::string_view detail, MessageKind kind) override {
    ++count;
    inner_.ShowMessageAbout(key, detail, kind);
  }
  int count = 0;

 private:
  Feedback& inner_;
};

// Shows the first checked button of R1 to R5; when none is checked, nothing is shown.
void ShowCheckedMethod(AnalysisWindow& w) {
  using Handler = void (*)(AnalysisWindow&);
  constexpr std::array<std::pair<const char*, Handler>, 5> kMethods{
      {{"R1", R1Click}, {"R2", R2Click}, {"R3", R3Click}, {"R4", R4Click}, {"R5", R5Click}}};
  for (const auto& [button, handler] : kMethods) {
    if (w.form.IsChecked(button)) {
      handler(w);
      return;
    }
  }
}

// The page change itself; false when it stopped on a page that needs attention.
bool ChangePage(AnalysisWindow& w, int newIndex) {
  AnalysisState& state = w.state;
  FormTexts& form = w.form;
  // Duty panel values are copied back before set_fields stores them.
  if (form.IsVisible("DutyCyclePanel")) CopyScheduleFromDutyPanel(form);
  form.SetVisible("TwoSpeedMotorPanel", false);
  state.StepChangeInProgress = true;
  set_fields(state, form, FieldMode::Store);

  // Every refusal shows its page before it says why: the target page is never drawn.
  if (form.IsChecked("R3") && !TwoSpeedSharesComplete(w)) {
    form.SetVisible("TwoSpeedMotorPanel", true);
    SetVisible(form, {"DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"}, false);
    // ShowPage skips the page-change checks, so refusing here does not enter ChangePage again.
    w.view.ShowPage(kComparisonPage);
    w.view.DrawAttention("A172");
    w.feedback.ShowMessage("IDS_102", MessageKind::Information);
    return false;
  }
  // Curve entries are validated only while the advanced panel is open; when they pass, the curve
  // is rebuilt from them before the recalculation.
  if (form.IsVisible("FanAdvanced")) {
    if (!ValidateCurveEntries(state, form, w.feedback, w.messages, true)) {
      ShowCurvePanel(form);
      w.view.ShowPage(kSystemDataPage);
      return false;
    }
    BuildPerformanceCurve(state, form, w.feedback, w.messages);
  }
  if (const std::string field = InconsistentSystemDataField(state, form); !field.empty()) {
    ShowPlainSystemData(form);
    w.view.ShowPage(kSystemDataPage);
    w.view.DrawAttention(field);
    CheckSystemData(state, form, w.feedback, true);
    return false;
  }

  CountingFeedback counted(w.feedback);
  // A temporary window shares everything but its feedback, so `counted` sees every message the
  // recalculation shows.
  AnalysisWindow{state, form, counted, w.messages, w.view}.Recalculate();
  // Shown whether or not the calculation failed.
  ShowTwoSpeedTotal(w);
  if (state.CalculationFailed) {
    // A failure that no stage reported is still shown: no result may come from it unseen.
    ShowCurvePanel(form);
    w.view.ShowPage(kSystemDataPage);
    if (counted.count == 0) {
      w.feedback.ShowMessage("IDS_103", MessageKind::Information);
    }
    return false;
  }

  // Showing the method marks the analysis modified through BeginShow; the flag is restored because
  // a page change alone is no edit.
  const bool modified = state.AnalysisModified;
  ShowCheckedMethod(w);
  state.AnalysisModified = modified;
  form.SetText("SystemCompareLabel2", form.Text("SystemName"));
  ShowSavings(state, form, w.messages);

  // No results from time shares that do not make 100 %, however they came (typed or opened).
  const bool dutyPanel = form.IsVisible("DutyCyclePanel");
  // The duty total is checked while the duty panel is open, or when moving to the energy
  // calculations page or beyond.
  if (dutyPanel || newIndex >= kEnergyCalculationsPage) {
    if (dutyPanel) CopyScheduleFromDutyPanel(form);
    UpdateDutyCycle(state, form, w.messages);
    if (state.Duty.DutyTotal != 100) {
      w.view.ShowPage(kSystemDataPage);
      // The duty panel is opened only when it is not already open.
      if (!dutyPanel) DutyScreenClick(w);
      w.view.DrawAttention("A110");
      w.feedback.ShowMessage("IDS_14", MessageKind::Information);
      return false;
    }
  }

  if (newIndex >= kEnergyCalculationsPage) {
    // Completeness is checked here only with the plain system data (Step2) on show.
    if (form.IsVisible("Step2") &&
        (!SystemDataComplete(state, form) || !InconsistentSystemDataField(state, form).empty())) {
      w.view.ShowPage(kSystemDataPage);
      ReportSystemDataFault(w, "IDS_22");
      return false;
    }
    // Passing every gate leaves the page panels visible and the graph, duty and curve panels
    // hidden before the report memos are filled.
    SetVisible(form, {"CalcPanel", "Step6Panel", "Step2"}, true);
    SetVisible(form, {"GraphPanel", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"}, false);
    FillReportMemos(form);
  }
  return true;
}

}  // namespace

void CalcPanelChange(AnalysisWindow& w, int newIndex) {
  // The result is ignored; a refusal has already shown its page and message.
  ChangePage(w, newIndex);
  // Also after a stop: a later field exit is no step change.
  w.state.StepChangeInProgress = false;
}

bool HoldsTypedData(const AnalysisState& state, const FormTexts& form) {
  // With no analysis open there are no typed data, whatever the fields hold.
  if (!state.AnalysisActive()) return false;
  if (!form.Text("QNUM1").empty()) return true;
  for (const char* field : kCustomerFields) {
    if (!form.Text(field).empty()) return true;
  }
  return SystemDataTyped(state, form);
}

void StartAnalysis(AnalysisWindow& w, Application application, bool startMenuShown) {
  AnalysisState& state = w.state;
  FormTexts& form = w.form;
  form.SetChecked("HORIZ", true);
  // The project name is read from QNUM before the reset and passed into ResetForNewAnalysis.
  const std::string projectName = form.Text("QNUM");
  form.SetText("QNUM1", projectName);
  for (const char* field : kCustomerFields) form.SetText(field, "");
  for (const char* field : kCostNameFields) form.SetText(field, "");
  ResetForNewAnalysis(state, application, projectName);
  state.AdvancedModeUsed = false;
  ApplyParameterLabels(state, form);
  ApplyCurrencyCaptions(state, form);
  if (state.MainWindowReady) set_fieldsA(state, form);
  // Without the start menu, QNUM1 is empty during the recalculation; in both cases it is set from
  // QNUM again near the end.
  if (!startMenuShown) form.SetText("QNUM1", "");
  w.Recalculate();
  SetVisible(form,
             {"GraphPanel", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH", "TwoSpeedMotorPanel"},
             false);
  SetVisible(form, {"CalcPanel", "Step6Panel", "Step2"}, true);
  w.view.ShowPage(kCustomerPage);
  ApplyMethodButtonWording(state, form);
  // Fans start with inlet guide vanes (R5) checked, pumps with the throttling valve (R4); the
  // wording above has already hidden R5 for pumps.
  form.SetChecked(application == Application::Fan ? "R5" : "R4", true);
  // Of the three motor buttons, only the one numbered kDefaultTwoSpeedMotor ends up checked.
  for (int motor = 1; motor <= 3; ++motor) {
    form.SetChecked(Numbered("SELECTION_MTR_0", motor), motor == kDefaultTwoSpeedMotor);
  }
  form.SetText("QNUM1", form.Text("QNUM"));
  UpdateDutyCycle(state, form, w.messages);
}

void CloseAnalysis(AnalysisWindow& w) {
  // Only the flags and names are cleared; the other fields of the analysis stay as they were.
  w.state.FanAnalysisActive = false;
  w.state.PumpAnalysisActive = false;
  w.form.SetText("QNUM1", "");
  w.form.SetText("QNUM", "");
  w.state.ProjectName.clear();
  w.state.CurrentFileName.clear();
}

std::string MainWindowCaption(const AnalysisState& state, const FormTexts& form,
                              const TranslationTable& messages) {
  std::string caption(kProgramCaption);
  const std::string project = form.Text("QNUM");
  // With an empty QNUM or no analysis open, the caption is the program title alone.
  if (project.empty() || !state.AnalysisActive()) return caption;
  // The text between the title and the project name is IDS_57 for pumps and IDS_56 for fans.
  return caption + messages.LookUpText(state.PumpAnalysisActive ? "IDS_57" : "IDS_56") + project;
}

void ApplyMethodButtonWording(const AnalysisState& state, FormTexts& form) {
  const bool pump = ActiveApplication(state) == Application::Pump;
  form.SetVisible("R5", !pump);
  // A pump cannot keep the hidden R5 checked, so the check moves to R4.
  if (pump && form.IsChecked("R5")) form.SetChecked("R4", true);
  form.SetText("R4", form.Text(pump ? "Throtteling_Valve_Word" : "Outlet_Damper_Word"));
  form.SetText("R5", form.Text("Inlet_Guide_Vane_Word"));
  form.SetText("R3", form.Text("Motor_2_Speed_Word"));
}

void FillReportMemos(FormTexts& form) {
  std::vector<std::string> lines;
  const std::string name = form.Text("PREPFOR");
  const std::string title = form.Text("Titlefor");
  // Name and title are joined with ", " when both are set; otherwise whichever one is set is used.
  const std::string person = name.empty() ? title : (title.empty() ? name : name + ", " + title);
  const std::pair<const char*, const char*> labelled[] = {
      {"Companyfor", ""}, {"AddressFor", ""},    {"AddressFor2", ""}, {"ZipFor", ""},
      {"CountryFor", ""}, {"Telfor", "Phone: "}, {"Faxfor", "Fax: "}, {"EmailFor", "E-Mail: "}};
  // Empty fields add no line, so the customer block never has blank lines; phone, fax and e-mail
  // get their prefixes.
  if (!person.empty()) lines.push_back(person);
  for (const auto& [field, prefix] : labelled) {
    const std::string text = form.Text(field);
    if (!text.empty()) lines.push_back(prefix + text);
  }
  std::string customer;
  for (const std::string& line : lines) {
    if (!customer.empty()) customer += '\n';
    customer += line;
  }
  form.SetText("PREPFORMEMO", customer);

  std::string costs;
  // Unlike the customer block, every cost name gives a line, even when empty, so each keeps its
  // position: ten fields give nine line breaks.
  for (std::size_t i = 0; i < kCostNameFields.size(); ++i) {
    if (i > 0) costs += '\n';
    costs += form.Text(kCostNameFields[i]);
  }
  form.SetText("COSTMEMO", costs);
}

}  // namespace kavro
