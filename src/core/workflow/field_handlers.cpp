/*
 * Exit handlers, key filters and buttons of the step-2 system data. Exit handlers apply the
 * field's range rule, update the design-point memory, duty cycle or cost totals, and recalculate
 * only when CheckSystemData passes quietly. The key filters accept digits, backspace and the first
 * character of each separator, decoded from UTF-8. SystemDataSelectionChange greys out the
 * design-point field that the checked selection S1..S4 computes.
 */
#include "workflow/field_handlers.h"

#include <array>
#include <string>

#include "calc/cost_totals.h"
#include "calc/design_point.h"
#include "calc/duty_cycle.h"
#include "calc/performance_curves.h"
#include "input/field_binding.h"
#include "input/performance_curve_build.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "model/number_format.h"
#include "workflow/analysis_window.h"
#include "workflow/field_notes.h"

namespace kavro {

namespace {

constexpr char32_t kBackspace = U'\b';

// The first character of a non-empty UTF-8 text; 0 for a broken one.
char32_t FirstCharacter(std::string_view text) {
  // The lead byte sets the sequence length and its payload bits. Continuation bytes contribute
  // their low six bits and are not otherwise checked. For example, "\xC2\xA0" gives (0x02 << 6) |
  // 0x20 = 0xA0.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 1;
  char32_t code = lead;
  if (lead >= 0xF0) {
    length = 4;
    code = lead & 0x07U;
  } else if (lead >= 0xE0) {
    length = 3;
    code = lead & 0x0FU;
  } else if (lead >= 0xC0) {
    length = 2;
    code = lead & 0x1FU;
  }
  // A sequence cut short returns 0, which matches no key.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3FU);
  return code;
}

bool NumericKey(const AnalysisState& state, char32_t key) {
  if (key == kBackspace || (key >= U'0' && key <= U'9')) return true;
  for (std::string_view separator : {std::string_view(state.Separators.DecimalSeparator),
                                     std::string_view(state.Separators.ThousandSeparator)}) {
    // Only the first character of each separator is compared, and an empty separator accepts
    // nothing.
    if (!separator.empty() && key == FirstCharacter(separator)) return true;
  }
  return false;
}

// Design-point field computed by each system-data selection S1..S4.
constexpr std::array<const char*, 4> kComputedField{"A175", "A174", "A122", "A120"};

void SetAdvancedPanelStates(FormTexts& form) {
  form.SetChecked("LOCKA149", true);
  form.SetChecked("LOCKA144", false);
  for (const char* name : {"LOCKA149", "LOCKA144", "A144", "A149", "A153", "A156"}) {
    form.SetEnabled(name, false);
  }
  for (const char* name :
       {"A145", "A146", "A150", "A151", "A152", "A154", "A155", "A157", "A158", "A159"}) {
    form.SetEnabled(name, true);
  }
}

// Forgets the design point, so that the next recalculation rebuilds it and its advanced
// defaults, and empties the curve charts meanwhile.
void ResetDesignPointMemory(AnalysisWindow& w) {
  // The value -1 marks every remembered value as unknown.
  w.state.Curve.DesignPointMemory = {-1.0, -1.0, -1.0, -1.0};
  w.state.Curve.DesignPointChanged = true;
  w.view.DrawCurves(PerformanceCurveLines{}, ControlCurveLines{});
}

void RecalculateWhenConsistent(AnalysisWindow& w) {
  if (CheckSystemData(w.state, w.form, w.feedback, false)) w.Recalculate();
}

}  // namespace

void A120Exit(AnalysisWindow& w, std::string_view field) {
  if (w.form.Text(field).empty()) return;
  ApplyFieldRangeWithNote(w, field);
  // The memory is updated before the completion test, so that a changed design point is noticed in
  // the same exit.
  UpdateDesignPointMemory(w.state, w.form);
  if (DesignPointInputsComplete(w.form) &&
      (w.state.Curve.DesignPointChanged || !w.state.AdvancedModeUsed)) {
    CompleteDesignPoint(w.state, w.form);
  }
  RecalculateWhenConsistent(w);
}

void A109Exit(AnalysisWindow& w) {
  if (w.form.Text("A109").empty()) return;
  // The drive cost is not a design value: correcting it does not count as a change.
  const bool modified = w.state.AnalysisModified;
  ApplyFieldRangeWithNote(w, "A109");
  w.state.AnalysisModified = modified;
  RecalculateWhenConsistent(w);
}

void A172Exit(AnalysisWindow& w, std::string_view field) {
  if (w.form.Text(field).empty()) return;
  ApplyFieldRangeWithNote(w, field);
  UpdateDesignPointMemory(w.state, w.form);
  // No recalculation happens here; only the total label changes.
  ShowTwoSpeedTotal(w);
}

void ShowTwoSpeedTotal(AnalysisWindow& w) {
  TwoSpeedValues& shares = w.state.TwoSpeed;
  shares.TimeAtFullSpeed = ReadValue(w.state, w.form, "A172");
  shares.TimeAtReducedSpeed = ReadValue(w.state, w.form, "A173");
  shares.TimeStopped = ReadValue(w.state, w.form, "A176");
  // For example, 60 + 30 + 10 is shown as 100 in black, while 60 + 30 + 5 is shown as 95 with one
  // decimal in red.
  const double total = shares.TimeAtFullSpeed + shares.TimeAtReducedSpeed + shares.TimeStopped;
  constexpr const char* kLabel = "Duty_Cycle_2Speed_Motor_Label";
  w.form.SetText(kLabel, FormatGroupedNumber(total, 1, w.state.Separators) + "%");
  // The comparison is exact, so a sum of 99.95 is also red.
  w.form.SetTextColour(kLabel, total != 100.0 ? Colour::Red : Colour::Black);
}

void CheckRange(AnalysisWindow& w, std::string_view field) {
  ApplyFieldRangeWithNote(w, field);
  UpdateDutyCycle(w.state, w.form, w.messages);
}

void CheckRange2(AnalysisWindow& w, std::string_view field) {
  // The text is read with the grouping dropped and the user's decimal character, and written
  // back grouped.
  ApplyFieldRangeWithNote(w, field);
  UpdateCostTotals(w.state, w.form);
}

void SystemDataSelectionChange(AnalysisWindow& w) {
  FormTexts& form = w.form;
  // Copied even when no selection is checked.
  form.SetText("Flow_Step1_Ext", form.Text("A153Ext"));
  int checked = 0;
  // The lowest-numbered checked selection wins, and the loop stops there.
  for (int i = 1; i <= 4 && checked == 0; ++i) {
    if (form.IsChecked(Numbered("S", i))) checked = i;
  }
  // With no selection checked, field and panel states are left as they are.
  if (checked == 0) return;
  for (std::size_t i = 0; i < kComputedField.size(); ++i) {
    const bool computed = static_cast<int>(i) + 1 == checked;
    form.SetEnabled(kComputedField[i], !computed);
    form.SetFieldColour(kComputedField[i], computed ? Colour::LightGrey : Colour::White);
  }
  SetAdvancedPanelStates(form);
}

void BitBtn12Click(AnalysisWindow& w) {
  if (!w.state.MainWindowReady) return;
  if (w.feedback.Ask("IDS_23", MessageKind::Confirmation, Buttons::YesCancel) != Answer::Yes) {
    return;
  }
  // With the flag cleared, the next A120Exit completes the design point again.
  w.state.AdvancedModeUsed = false;
  set_fields2(w.state, w.form);
  // The memory is reset before recalculating, so that this recalculation rebuilds the design point
  // and its advanced defaults.
  ResetDesignPointMemory(w);
  w.Recalculate();
}

bool A120KeyPress(const AnalysisState& state, char32_t key) { return NumericKey(state, key); }

bool A152KeyPress(const AnalysisState& state, char32_t key) { return NumericKey(state, key); }

bool QNUMKeyPress(char32_t key) {
  constexpr std::u32string_view kNotInFileNames = U"\"*/:<>?\\|";
  // Backspace and every other character are accepted.
  return kNotInFileNames.find(key) == std::u32string_view::npos;
}

}  // namespace kavro
