#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;

// The CO2 rows of the savings step: the annual CO2 of the drive and of the checked baseline
// (the method last shown) and the CO2 saved, in kg with the user's grouping; the rows are hidden
// while the CO2 factor is 0.
void ShowCo2Savings(const AnalysisState& state, FormTexts& form);

}  // namespace kavro
