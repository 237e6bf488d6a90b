#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;

// Currency and power captions put on the window after every parameter-list build.
void ApplyCurrencyCaptions(const AnalysisState& state, FormTexts& form);

// Checks that every registered "A1" parameter has a field (a configuration error stops the
// program) and puts the registered unit labels on the head and flow captions ("A120Ext", ...).
void ApplyParameterLabels(const AnalysisState& state, FormTexts& form);

// Puts the setup captions of the current unit selection on the window; nothing while no
// analysis is open.
void RefreshUnitLabels(const AnalysisState& state, FormTexts& form);

}  // namespace kavro
