#pragma once

#include <string_view>

namespace kavro {

struct AnalysisState;
class FormTexts;
class Feedback;

// The range rule of a numeric field: the value (single precision) is forced into its entry's
// limits, with a beep when it had to be moved, and written back with the entry's decimals in
// the field's own format. A value that differs from the entry's marks the analysis modified.
void ApplyFieldRange(AnalysisState& state, FormTexts& form, Feedback& feedback,
                     std::string_view field);

// Every step-2 field the checked system-data selection needs is filled.
bool SystemDataComplete(const AnalysisState& state, const FormTexts& form);

// The three design-point quantities the checked selection does not compute are filled.
bool DesignPointInputsComplete(const FormTexts& form);

// The step-2 values are consistent (heads, then powers); the first failure is reported as an
// information box when `showMessages` and ends the check.
bool CheckSystemData(const AnalysisState& state, const FormTexts& form, Feedback& feedback,
                     bool showMessages);

}  // namespace kavro
