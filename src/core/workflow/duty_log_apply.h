#pragma once

#include <array>
#include <optional>

#include "calc/operating_schedule.h"
#include "model/calculation_results.h"

namespace kavro {

struct AnalysisState;
struct AnalysisWindow;
class FormTexts;

// The flow percentages of the duty panel, band 0 (A169) first, as the duty cycle reads them.
std::array<int, kDutyBands> DutyPanelFlows(const AnalysisState& state, const FormTexts& form);

// The design flow A175 in the displayed flow unit; 0 when it is empty.
double DisplayedDesignFlow(const AnalysisState& state, const FormTexts& form);

// Writes time shares of a log into A110..A119 (band 9 into A110) and, when given, the operating
// schedule into A101..A103 and the duty panel's copies, each as if typed and left: the range
// rule, then the duty cycle and its total. The caller recalculates.
void ApplyDutyLogShares(AnalysisWindow& w, const std::array<int, kDutyBands>& timePercent,
                        const std::optional<OperatingSchedule>& schedule = std::nullopt);

}  // namespace kavro
