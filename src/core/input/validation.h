#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavro {

struct AnalysisState;
class FormTexts;
class Feedback;

// Why the range rule wrote another number than the one typed.
enum class CorrectionKind { NotANumber, Limited, Rounded };

// What the range rule did to a field, as texts in the field's own format.
struct FieldCorrection {
  CorrectionKind Kind = CorrectionKind::Limited;
  std::string Typed;
  std::string Became;
  std::string Minimum;
  std::string Maximum;
};

// The range rule of a numeric field: the value (single precision) is forced into its entry's
// limits, with a beep when it had to be moved, and written back with the entry's decimals in
// the field's own format. A value that differs from the entry's marks the analysis modified.
// Returns what changed when the field now shows another number than the user typed (or the
// typed text was no number of the user's format), so that the user can be told.
std::optional<FieldCorrection> ApplyFieldRange(AnalysisState& state, FormTexts& form,
                                               Feedback& feedback, std::string_view field);

// The step-2 fields the checked system-data selection needs, in the order of the page.
std::vector<std::string_view> RequiredSystemDataFields(const AnalysisState& state,
                                                       const FormTexts& form);

// The first step-2 field the checked system-data selection needs that is empty, in the order
// of the page; empty when all are filled.
std::string FirstIncompleteField(const AnalysisState& state, const FormTexts& form);

// A step-2 field the checked system-data selection needs holds another value than its default.
bool SystemDataTyped(const AnalysisState& state, const FormTexts& form);

// Every step-2 field the checked system-data selection needs is filled.
bool SystemDataComplete(const AnalysisState& state, const FormTexts& form);

// The field a failed CheckSystemData asks the user to correct first; empty when it passes.
std::string InconsistentSystemDataField(const AnalysisState& state, const FormTexts& form);

// The three design-point quantities the checked selection does not compute are filled.
bool DesignPointInputsComplete(const FormTexts& form);

// The step-2 values are consistent (heads, then powers); the first failure is reported as an
// information box when `showMessages` and ends the check.
bool CheckSystemData(const AnalysisState& state, const FormTexts& form, Feedback& feedback,
                     bool showMessages);

}  // namespace kavro
