#pragma once

#include <string>
#include <vector>

namespace kavro {

struct AnalysisState;
class FormTexts;

// The results of the open analysis as one JSON object (the --results command's output):
// selections, design point, internal values, curve, duty cycle, every method table, costs,
// savings, the texts the window shows, and `warnings`: the messages the window showed while
// opening the analysis. Numbers in their shortest round-trip form.
std::string ResultsJson(const AnalysisState& state, const FormTexts& form,
                        const std::vector<std::string>& warnings = {});

}  // namespace kavro
