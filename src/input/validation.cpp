/*
 * Checks the step-2 form fields of an analysis: it clamps a parameter field into its entry's
 * limits, tells whether the fields the checked system-data selection needs are filled, and tests
 * filled values against each other. Fields are read by name through FormTexts, and as numbers
 * through ReadValue with the analysis state. The selection comes from the first checked of S1 to
 * S4. CheckSystemData stops at the first inconsistency and can report it as an information message
 * through Feedback.
 */
#include "input/validation.h"

#include <initializer_list>
#include <string>

#include "input/field_binding.h"
#include "input/field_values.h"
#include "input/form_texts.h"
#include "model/analysis_state.h"

namespace kavro {

namespace {

using FieldList = std::initializer_list<std::string_view>;

bool AllFilled(const FormTexts& form, FieldList fields) {
  for (std::string_view field : fields) {
    if (form.Text(field).empty()) return false;
  }
  return true;
}

bool Filled(const FormTexts& form, std::string_view field) {
  return !form.Text(field).empty();
}

// The system-data selection S1..S4 as 1..4, 0 when none is checked.
int CheckedSelection(const FormTexts& form) {
  // S1 is tested first, so when several boxes are checked the lowest number wins.
  for (int i = 1; i <= 4; ++i) {
    if (form.IsChecked("S" + std::to_string(i))) return i;
  }
  return 0;
}

// `first` is filled and greater than `second`, which is filled too.
bool FilledAndGreater(const AnalysisState& state, const FormTexts& form, std::string_view first,
                      std::string_view second) {
  return Filled(form, first) && Filled(form, second) &&
         ReadValue(state, form, first) > ReadValue(state, form, second);
}

}  // namespace

void ApplyFieldRange(AnalysisState& state, FormTexts& form, Feedback& feedback,
                     std::string_view field) {
  const int number = ParameterNumberOfField(field);
  // A number of 0, or one the parameter list lacks, means the field has no range, and its text is
  // left as typed.
  if (number == 0 || !state.ParameterList.Has(number)) return;
  const ParameterEntry& entry = state.ParameterList[number];
  float value = ReadValueSingle(state, form, field);
  // The modified flag compares the value as read, before clamping. For example, with a stored 50,
  // a maximum of 100 and 120 typed, the analysis is marked modified, a beep sounds and 100 is
  // written back.
  if (value != entry.Value) state.AnalysisModified = true;
  if (value > entry.Maximum) {
    feedback.Beep();
    value = entry.Maximum;
  } else if (value < entry.Minimum) {
    feedback.Beep();
    value = entry.Minimum;
  }
  form.SetText(field, FieldText(state, number, value));
}

bool SystemDataComplete(const AnalysisState& state, const FormTexts& form) {
  const int selection = CheckedSelection(form);
  // With no selection checked there is nothing to require, so the data counts as complete.
  if (selection == 0) return true;
  // Selection 3 computes A122 itself, so only the other selections require it to be typed.
  const bool shaftComputed = selection == 3;
  if (state.PumpAnalysisActive) {
    if (!AllFilled(form, {"A120", "A121", "A123", "A105", "A125", "A174", "A175"})) return false;
    if (!shaftComputed && !Filled(form, "A122")) return false;
  }
  // The pump and fan checks are independent; when both analyses are active, both field lists must
  // be filled.
  if (state.FanAnalysisActive) {
    if (!AllFilled(form, {"A105", "A125", "A174", "A175"})) return false;
    if (!shaftComputed && !Filled(form, "A122")) return false;
  }
  return true;
}

bool DesignPointInputsComplete(const FormTexts& form) {
  // Each selection requires its own three fields; with none checked the inputs count as complete.
  switch (CheckedSelection(form)) {
    case 1:
      return AllFilled(form, {"A120", "A122", "A174"});
    case 2:
      return AllFilled(form, {"A120", "A175", "A122"});
    case 3:
      return AllFilled(form, {"A120", "A174", "A175"});
    case 4:
      return AllFilled(form, {"A175", "A122", "A174"});
    default:
      return true;
  }
}

bool CheckSystemData(const AnalysisState& state, const FormTexts& form, Feedback& feedback,
                     bool showMessages) {
  // Every failing check returns through this, so the message, when wanted, is shown only for the
  // first failure.
  const auto fail = [&](std::string_view key) {
    if (showMessages) feedback.ShowMessage(key, MessageKind::Information);
    return false;
  };
  if (Filled(form, "A120")) {
    // A head so small that 20 % more does not show at two decimals leaves no room for a curve.
    const double head = ReadValue(state, form, "A120");
    // For example, a head of 0.004 rounds to 0.00 both ways and fails with IDS_01, while a head of
    // 1 gives 1.20 against 1.00 and passes.
    if (!(RoundedAsShown(state, 1.2 * head, 2) > RoundedAsShown(state, head, 2))) {
      return fail("IDS_01");
    }
  }
  if (ReadValue(state, form, "A120") < ReadValue(state, form, "A123")) return fail("IDS_02");
  // The remaining pair checks fail only when both fields are filled, so an empty field never trips
  // them.
  if (FilledAndGreater(state, form, "A121", "A120")) return fail("IDS_03");
  if (FilledAndGreater(state, form, "A122", "A105")) return fail("IDS_04");
  if (FilledAndGreater(state, form, "A122", "A125")) return fail("IDS_05");
  if (FilledAndGreater(state, form, "A105", "A125")) return fail("IDS_06");
  return true;
}

}  // namespace kavro
