#pragma once

namespace kavro {

struct AnalysisState;
class ChartModel;
class FormTexts;
class TranslationTable;

// Chart, axis and series titles for a fan analysis, from the words of the window (the pressure
// unit's setup caption, "Flow_Word", the tab captions, "ChartMainTitle_Fan", "Savings_Word",
// "Fan_Word") and `messages` (the main window's table, "Years"), and the fan wording of the
// advanced curve panel, of "TabSheet11" and of the report's curve chart box "G2". Nothing unless
// a fan analysis is open.
void ApplyFanChartWording(ChartModel& charts, const AnalysisState& state, FormTexts& form,
                          const TranslationTable& messages);

// The same for a pump analysis, with the head unit and the pump words; the payback chart keeps
// its design title "Years".
void ApplyPumpChartWording(ChartModel& charts, const AnalysisState& state, FormTexts& form,
                           const TranslationTable& messages);

}  // namespace kavro
