/*
 * Moves values between numbered parameter entries and their form fields "A1nn" in three modes:
 * fill with defaults, fill with values, or store the text back. InitializeEdit handles one field.
 * ParameterNumberOfField maps the field name to its entry, FieldText formats the number, and the
 * set_fields functions apply InitializeEdit over fixed number ranges. After a fill, the duty-panel
 * copies A101A..A103A take the texts of A101..A103, so the copy must come after those fields are
 * written.
 */
#include "input/field_binding.h"

#include <charconv>

#include "model/analysis_state.h"
#include "model/fatal_error.h"
#include "model/form_texts.h"
#include "model/number_format.h"

namespace kavro {

namespace {

// kCopies[i] belongs to parameter i + 1.
constexpr std::string_view kCopies[] = {"A101A", "A102A", "A103A"};
// Plain field texts are cut to this many characters.
constexpr std::size_t kPlainTextLength = 10;

// Fields the user must fill in for a new analysis; the design heads of a fan keep defaults.
constexpr int kEmptiedForNewAnalysis[] = {4, 5, 9, 22, 25, 75};
constexpr int kDesignHeads[] = {20, 21, 23};

bool IsNumericField(int number) {
  // Leaves out the one registered number that has no form field.
  return number >= 1 && number <= kRegisteredParameters && number != kParameterWithoutField;
}

void CopyToDutyPanel(FormTexts& form) {
  for (int i = 0; i < 3; ++i) form.SetText(kCopies[i], form.Text(FieldNameOf(i + 1)));
}

void ForEachField(AnalysisState& state, FormTexts& form, FieldMode mode, int first, int last) {
  for (int number = first; number <= last; ++number) {
    if (IsNumericField(number)) InitializeEdit(state, form, FieldNameOf(number), mode);
  }
}

// Design heads are emptied first and, in a fan analysis, refilled from their defaults at once.
void EmptyDesignData(AnalysisState& state, FormTexts& form) {
  for (int number : kEmptiedForNewAnalysis) form.SetText(FieldNameOf(number), "");
  for (int number : kDesignHeads) {
    form.SetText(FieldNameOf(number), "");
    if (state.FanAnalysisActive) {
      InitializeEdit(state, form, FieldNameOf(number), FieldMode::Defaults);
    }
  }
}

}  // namespace

int ParameterNumberOfField(std::string_view field) {
  // Example: "A101A" loses its A and becomes "A101", and from_chars reads "01" as 1. "A176" gives
  // 76, while "A100" parses to 0 and is rejected, as is "A1x5", where parsing fails.
  if (field.size() == 5 && field.ends_with('A')) field.remove_suffix(1);
  if (field.size() != 4 || !field.starts_with("A1")) return 0;
  int number = 0;
  const auto [end, error] = std::from_chars(field.data() + 2, field.data() + 4, number);
  // Both digits must be consumed, so "A15 " with a trailing blank gives 0.
  if (error != std::errc{} || end != field.data() + 4) return 0;
  return IsNumericField(number) ? number : 0;
}

bool IsPlainField(int number) {
  return number == 1 || number == 3 || (number >= 10 && number <= 19) ||
         (number >= 60 && number <= 69);
}

std::string FieldText(const AnalysisState& state, int number, double value) {
  const ParameterEntry& entry = state.ParameterList[number];
  const int decimals = DecimalsForResolution(entry.Resolution);
  // Plain fields ignore the user's separators: "." is the decimal point and there is no grouping.
  if (IsPlainField(number)) {
    return CutText(FormatGroupedNumber(value, decimals, NumberSeparators{".", ""}),
                   kPlainTextLength);
  }
  return FormatGroupedNumber(value, decimals, state.Separators);
}

void InitializeEdit(AnalysisState& state, FormTexts& form, std::string_view field, FieldMode mode) {
  const int number = ParameterNumberOfField(field);
  // Unmapped or unregistered fields raise the fatal error before any entry is touched.
  if (number == 0 || !state.ParameterList.Has(number)) RaiseFatalError("LIST TAG NUMBER = 0");
  ParameterEntry& entry = state.ParameterList[number];
  switch (mode) {
    case FieldMode::Defaults: form.SetText(field, FieldText(state, number, entry.Default)); break;
    case FieldMode::Store:
      // Store changes only the entry; the form text stays as typed.
      entry.Value = ParseFieldTextSingle(form.Text(field), state.Separators);
      break;
    case FieldMode::Values: form.SetText(field, FieldText(state, number, entry.Value)); break;
  }
}

void set_fields(AnalysisState& state, FormTexts& form, FieldMode mode) {
  ForEachField(state, form, mode, 1, kRegisteredParameters);
  // Store changes no text, so the copies are refreshed only by fills.
  if (mode != FieldMode::Store) CopyToDutyPanel(form);
}

void set_fieldsA(AnalysisState& state, FormTexts& form) {
  set_fields(state, form, FieldMode::Defaults);
  EmptyDesignData(state, form);
}

void set_fields2(AnalysisState& state, FormTexts& form) {
  // The copy can follow because parameters 1..3 are in this list.
  for (int number : {1, 2, 3, 6, 7, 8, 74}) {
    InitializeEdit(state, form, FieldNameOf(number), FieldMode::Defaults);
  }
  CopyToDutyPanel(form);
  EmptyDesignData(state, form);
}

void set_fields3(AnalysisState& state, FormTexts& form, FieldMode mode) {
  ForEachField(state, form, mode, 31, 43);
}

void set_fields4(AnalysisState& state, FormTexts& form, FieldMode mode) {
  ForEachField(state, form, mode, 10, 19);
  ForEachField(state, form, mode, 60, 69);
  ForEachField(state, form, mode, 70, 73);
  // A176 needs its own call because 76 lies outside the three ranges.
  InitializeEdit(state, form, "A176", mode);
}

}  // namespace kavro
