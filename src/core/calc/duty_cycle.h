#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;
class TranslationTable;

// Reads the ten duty bands and the operating-time fields (those of the duty panel while it is
// shown) into state.Duty and refreshes the duty total, the operating hours and the step-5 duty
// table. A whole year of 24 x 7 x 52 hours counts as 8760. The hours are shown with the words of
// `messages` (the main window's table): IDS_96 per year for a whole year, else IDS_97. A fault
// ends the update silently, keeping what was already updated.
void UpdateDutyCycle(AnalysisState& state, FormTexts& form, const TranslationTable& messages);

}  // namespace kavro
