/*
 * Checks and corrects the step-2 (system data) entries, reading each value through ReadValue.
 * ApplyFieldRange forces a single field into its ParameterList entry's limits and reports what it
 * changed. RequiredSystemDataFields turns the checked selection into a field list, which
 * FirstIncompleteField, SystemDataComplete and SystemDataTyped walk in page order.
 * FindSystemDataFault holds the consistency rules in one place, so CheckSystemData and
 * InconsistentSystemDataField always agree on which fault comes first.
 */
#include "input/validation.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "input/field_binding.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "model/number_format.h"

namespace kavro {

namespace {

using FieldList = std::initializer_list<std::string_view>;

bool AllFilled(const FormTexts& form, FieldList fields) {
  for (std::string_view field : fields) {
    if (form.Text(field).empty()) return false;
  }
  return true;
}

bool Filled(const FormTexts& form, std::string_view field) { return !form.Text(field).empty(); }

// The system-data selection S1..S4 as 1..4, 0 when none is checked.
int CheckedSelection(const FormTexts& form) {
  // If more than one box is checked, the lowest number wins.
  for (int i = 1; i <= 4; ++i) {
    if (form.IsChecked(Numbered("S", i))) return i;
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

std::optional<FieldCorrection> ApplyFieldRange(AnalysisState& state, FormTexts& form,
                                               Feedback& feedback, std::string_view field) {
  const int number = ParameterNumberOfField(field);
  // A field with no parameter number, or whose entry is missing, is left untouched and reports
  // nothing.
  if (number == 0 || !state.ParameterList.Has(number)) return std::nullopt;
  const ParameterEntry& entry = state.ParameterList[number];
  // The typed text is copied before SetText overwrites it, because the correction reports it and
  // the well-formedness test needs it.
  const std::string typed = form.Text(field);
  float value = ReadValueSingle(state, form, field);
  // The comparison uses the value as read, before clamping. The flag is only ever set here, never
  // cleared.
  if (value != entry.Value) state.AnalysisModified = true;
  bool limited = true;
  // Example: maximum 100 and typed 120 give a beep, "100" written back, and a Limited correction
  // with Typed "120".
  if (value > entry.Maximum) {
    feedback.Beep();
    value = entry.Maximum;
  } else if (value < entry.Minimum) {
    feedback.Beep();
    value = entry.Minimum;
  } else {
    limited = false;
  }
  const std::string became = FieldText(state, number, value);
  form.SetText(field, became);

  FieldCorrection correction{CorrectionKind::Limited, typed, became,
                             FieldText(state, number, entry.Minimum),
                             FieldText(state, number, entry.Maximum)};
  // A malformed text is still replaced by the clamped value, but it is reported as NotANumber even
  // when clamping also happened.
  if (!IsWellFormedFieldText(typed, state.Separators)) {
    correction.Kind = CorrectionKind::NotANumber;
  } else if (limited) {
    correction.Kind = CorrectionKind::Limited;
  } else if (ParseFieldText(became, state.Separators) != ParseFieldText(typed, state.Separators)) {
    correction.Kind = CorrectionKind::Rounded;
  } else {
    return std::nullopt;
  }
  return correction;
}

std::vector<std::string_view> RequiredSystemDataFields(const AnalysisState& state,
                                                       const FormTexts& form) {
  const int selection = CheckedSelection(form);
  // No selection, or no active analysis, gives an empty list. FirstIncompleteField then returns
  // empty and SystemDataComplete is true.
  if (selection == 0 || !state.AnalysisActive()) return {};
  // In the order of the page: design point, then motor and drive.
  std::vector<std::string_view> required;
  // The head fields are required only for a pump. Example: a pump with S3 checked needs A120,
  // A121, A123, A174, A175, A105, A125, with A122 left out.
  if (state.PumpAnalysisActive) required = {"A120", "A121", "A123"};
  if (selection != 3) required.push_back("A122");
  for (std::string_view field : {"A174", "A175", "A105", "A125"}) required.push_back(field);
  return required;
}

std::string FirstIncompleteField(const AnalysisState& state, const FormTexts& form) {
  for (std::string_view field : RequiredSystemDataFields(state, form)) {
    if (!Filled(form, field)) return std::string(field);
  }
  return {};
}

bool SystemDataTyped(const AnalysisState& state, const FormTexts& form) {
  for (std::string_view field : RequiredSystemDataFields(state, form)) {
    const int number = ParameterNumberOfField(field);
    // Empty or unmapped fields are skipped, so they never count as typed.
    if (!Filled(form, field) || number == 0 || !state.ParameterList.Has(number)) continue;
    // The single-precision read is compared exactly with the stored default.
    if (ReadValueSingle(state, form, field) != state.ParameterList[number].Default) return true;
  }
  return false;
}

bool SystemDataComplete(const AnalysisState& state, const FormTexts& form) {
  return FirstIncompleteField(state, form).empty();
}

bool DesignPointInputsComplete(const FormTexts& form) {
  // Each selection lists the three of the four design-point fields it takes as input. With no
  // selection, the inputs count as complete.
  switch (CheckedSelection(form)) {
    case 1: return AllFilled(form, {"A120", "A122", "A174"});
    case 2: return AllFilled(form, {"A120", "A175", "A122"});
    case 3: return AllFilled(form, {"A120", "A174", "A175"});
    case 4: return AllFilled(form, {"A175", "A122", "A174"});
    default: return true;
  }
}

namespace {

// The first inconsistency of the step-2 values: its message and the field to correct.
struct SystemDataFault {
  std::string_view Key;
  std::string_view Field;
};

std::optional<SystemDataFault> FindSystemDataFault(const AnalysisState& state,
                                                   const FormTexts& form) {
  if (Filled(form, "A120")) {
    // A head so small that 20 % more does not show at two decimals leaves no room for a curve.
    const double head = ReadValue(state, form, "A120");
    // The head is tested only when A120 is filled.
    if (!(RoundedAsShown(state, 1.2 * head, 2) > RoundedAsShown(state, head, 2))) {
      return SystemDataFault{"IDS_01", "A120"};
    }
  }
  // Unlike the other rules, this one does not check first that the fields are filled.
  if (ReadValue(state, form, "A120") < ReadValue(state, form, "A123")) {
    return SystemDataFault{"IDS_02", "A120"};
  }
  // Heads are checked first, then powers, and the first match wins. The Field names what the user
  // should correct; for example, A122 greater than A105 points at A105.
  if (FilledAndGreater(state, form, "A121", "A120")) return SystemDataFault{"IDS_03", "A121"};
  if (FilledAndGreater(state, form, "A122", "A105")) return SystemDataFault{"IDS_04", "A105"};
  if (FilledAndGreater(state, form, "A122", "A125")) return SystemDataFault{"IDS_05", "A125"};
  if (FilledAndGreater(state, form, "A105", "A125")) return SystemDataFault{"IDS_06", "A125"};
  return std::nullopt;
}

}  // namespace

bool CheckSystemData(const AnalysisState& state, const FormTexts& form, Feedback& feedback,
                     bool showMessages) {
  const auto fault = FindSystemDataFault(state, form);
  if (!fault) return true;
  // The result is false whether or not a message is shown.
  if (showMessages) feedback.ShowMessage(fault->Key, MessageKind::Information);
  return false;
}

std::string InconsistentSystemDataField(const AnalysisState& state, const FormTexts& form) {
  const auto fault = FindSystemDataFault(state, form);
  return fault ? std::string(fault->Field) : std::string{};
}

}  // namespace kavro
