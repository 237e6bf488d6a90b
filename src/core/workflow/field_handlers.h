#pragma once

#include <string_view>

namespace kavro {

struct AnalysisState;
struct AnalysisWindow;

// Leaving a step-2 design or energy field: range rule, design-point memory, the design point
// completed when its inputs allow it (kept after the advanced panel was used unless the design
// point changed), then a recalculation when the system data are consistent. An empty field is
// left alone.
void A120Exit(AnalysisWindow& w, std::string_view field);

// Leaving the drive cost A109: range rule without marking the analysis modified, grouped text,
// then a recalculation when the system data are consistent.
void A109Exit(AnalysisWindow& w);

// Leaving one of the two-speed time shares A172, A173, A176: range rule, design-point memory and
// the shares' total; no recalculation.
void A172Exit(AnalysisWindow& w, std::string_view field);

// Takes the two-speed time shares from A172, A173, A176 and shows their sum with one decimal
// and "%" in Duty_Cycle_2Speed_Motor_Label, red unless it is 100.
void ShowTwoSpeedTotal(AnalysisWindow& w);

// Leaving an operating-time or duty-cycle field: range rule (an empty field takes the minimum),
// then the duty cycle and its total.
void CheckRange(AnalysisWindow& w, std::string_view field);

// Leaving a step-4 cost field: range rule, grouped text, then the cost totals.
void CheckRange2(AnalysisWindow& w, std::string_view field);

// Click of S1..S4: the computed design-point field is disabled and grey, the other three
// enabled and white; the advanced panel's locks and fields go to their usual states.
void SystemDataSelectionChange(AnalysisWindow& w);

// Step 2 "Restore Default Values", after the user's confirmation.
void BitBtn12Click(AnalysisWindow& w);

// Key filters of the numeric fields: backspace, digits and the two separators; true accepts.
bool A120KeyPress(const AnalysisState& state, char32_t key);
bool A152KeyPress(const AnalysisState& state, char32_t key);

// Key filter of the project name, which becomes part of a file name: rejects the nine
// characters a file name cannot hold.
bool QNUMKeyPress(char32_t key);

}  // namespace kavro
