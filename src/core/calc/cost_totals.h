#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;

// Reads the 18 step-4 cost fields into state.Money.Costs and shows the four totals as money,
// group by group: drive initial, comparison initial, drive annual, comparison annual. A fault
// ends the update silently; totals not reached keep their text.
void UpdateCostTotals(AnalysisState& state, FormTexts& form);

}  // namespace kavro
