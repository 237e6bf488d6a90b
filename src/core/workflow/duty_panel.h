#pragma once

namespace kavro {

struct AnalysisWindow;

// "Duty Cycle" button and the step-2 duty chart: opens the duty-cycle panel with the operating
// time copied to its own fields, once the system data are complete and consistent.
void DutyScreenClick(AnalysisWindow& w);

// "&Go Back to Step 2." of the duty-cycle panel (also BitBtn3): back to the system data with the
// operating time copied back, only when the duty percentages total 100.
void ESCCANCELClick(AnalysisWindow& w);

// "Restore default values" of the duty-cycle panel, after the user's confirmation: the duty
// bands and the two-speed fields go back to their defaults.
void BitBtn10Click(AnalysisWindow& w);

}  // namespace kavro
