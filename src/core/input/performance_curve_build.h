#pragma once

#include <string_view>

namespace kavro {

struct AnalysisState;
class FormTexts;
class Feedback;
class TranslationTable;

// Rebuilds the fan or pump curve from the field texts: design point, efficiency points, curve
// range and the three curve points in internal units, the derived values shown in their fields,
// then the fit. An arithmetic fault ends the build where it occurs (values already written keep
// them), sets CalculationFailed and returns false; no message is shown for it.
bool BuildPerformanceCurve(AnalysisState& state, FormTexts& form, Feedback& feedback,
                           const TranslationTable& messages);

// The dependent default points of the advanced panel, from the design point.
// Puts the efficiency and pressure fields of the advanced panel back to their parameter
// defaults, the efficiency-curve flows too when the design flow is the computed quantity (S1
// or no selection), and clears the note line.
void RestoreAdvancedDefaults(AnalysisState& state, FormTexts& form);

void DeriveDefaultCurvePoints(const AnalysisState& state, FormTexts& form);

// Notes which of the step-2 design-point values changed since they were last seen.
void UpdateDesignPointMemory(AnalysisState& state, const FormTexts& form);

// The advanced panel's design efficiency and flow become the step-2 ones.
void CopyDesignPointToSystemData(FormTexts& form);

// Defaults that follow an edit of the peak efficiency (A145) or its flow (A150), set once per
// new text.
void ApplyCurveDependentDefaults(AnalysisState& state, FormTexts& form, std::string_view field);

}  // namespace kavro
