#pragma once

#include <string>
#include <vector>

namespace kavro {

struct AnalysisState;
struct DutyLogCounts;
class FormTexts;

// The results of the open analysis as one JSON object (the --results command's output):
// selections, design point, internal values, curve, duty cycle, every method table, costs,
// savings, the texts the window shows, and `warnings`: the messages the window showed while
// opening the analysis; then every baseline against the drive and the CO2 figures. `file`, when
// given, comes first; `dutyLog`, when given, follows the duty cycle as "dutyLog" with the counts
// of the log it came from. Numbers in their shortest round-trip form.
std::string ResultsJson(const AnalysisState& state, const FormTexts& form,
                        const std::vector<std::string>& warnings = {}, const std::string& file = {},
                        const DutyLogCounts* dutyLog = nullptr);

// The checked baseline method button, R1..R5; empty when none is checked.
std::string CheckedMethod(const FormTexts& form);

}  // namespace kavro
