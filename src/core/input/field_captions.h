#pragma once

#include <string>
#include <string_view>

namespace kavro {

struct AnalysisState;
class FormTexts;

// The name a user knows a numeric field by, in the window's language: its caption as the
// window shows it ("Motor Power"), with the group or column it sits in where the caption alone
// is ambiguous ("Initial Cost, Comparison System: Installation", "Pump curve point 1: Flow").
// Without window captions (batch runs) the parameter's own name.
std::string FieldCaption(const AnalysisState& state, const FormTexts& form, std::string_view field);

}  // namespace kavro
