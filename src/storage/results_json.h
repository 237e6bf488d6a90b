#pragma once

#include <string>

namespace kavro {

struct AnalysisState;
class FormTexts;

// The results of the open analysis as one JSON object (the --results command's output):
// selections, design point, internal values, curve, duty cycle, every method table, costs,
// savings and the texts the window shows. Numbers in their shortest round-trip form.
std::string ResultsJson(const AnalysisState& state, const FormTexts& form);

}  // namespace kavro
