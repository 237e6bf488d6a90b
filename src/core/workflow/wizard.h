#pragma once

#include <string>

#include "model/units.h"

namespace kavro {

struct AnalysisState;
struct AnalysisWindow;
class FormTexts;
class TranslationTable;

// Pages of the analysis (CalcPanel).
inline constexpr int kCustomerPage = 0;
inline constexpr int kSystemDataPage = 1;
inline constexpr int kComparisonPage = 2;
inline constexpr int kEnergyCalculationsPage = 3;
inline constexpr int kEnergySavingsPage = 4;
inline constexpr int kReportPage = 5;

// The gate and refresh of every page change, run after the page index changed to `newIndex`:
// stores the fields, checks the two-speed shares, the curve entries and the system data,
// recalculates, shows the checked method and the savings, and sends the user back to the page
// that needs attention when something is wrong.
void CalcPanelChange(AnalysisWindow& w, int newIndex);

// The part of starting a fan or pump analysis that follows the save prompt and the units
// overview: fresh parameters and fields, a recalculation, the first page and the method buttons
// of the application. `startMenuShown` tells whether the start menu was the face on show.
void StartAnalysis(AnalysisWindow& w, Application application, bool startMenuShown);

// The open analysis holds data the user typed: a step-1 text, or a step-2 field the design point
// needs with another value than its default.
bool HoldsTypedData(const AnalysisState& state, const FormTexts& form);

// Ends the open analysis (after the save prompt): no analysis active, project names emptied.
void CloseAnalysis(AnalysisWindow& w);

// "Kavro® Tallowin", followed by the application and the project name when QNUM holds one.
std::string MainWindowCaption(const AnalysisState& state, const FormTexts& form,
                              const TranslationTable& messages);

// Fan analyses offer inlet guide vanes and outlet dampers; pump analyses a throttling valve in
// the place of the dampers and no vanes.
void ApplyMethodButtonWording(const AnalysisState& state, FormTexts& form);

// The customer block and the cost-item names as the report page shows them.
void FillReportMemos(FormTexts& form);

}  // namespace kavro
