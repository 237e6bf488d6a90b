#pragma once

#include <string_view>

#include "model/units.h"

namespace kavro {

struct AnalysisState;
class FormTexts;

// The open application; a pump when a pump analysis is active, a fan otherwise.
Application ActiveApplication(const AnalysisState& state);

// K of power in HP = flow x head / K: AirPowerConstant for a fan, WaterPowerConstant for a pump.
double PowerConstant(const AnalysisState& state);

// The value of a field's text in the user's number format (empty or malformed reads as 0).
double ReadValue(const AnalysisState& state, const FormTexts& form, std::string_view field);
float ReadValueSingle(const AnalysisState& state, const FormTexts& form, std::string_view field);

// A head, flow or power field converted from the displayed unit to the internal unit
// (in. wg or ft, cfm or US gpm, HP).
double ReadHead(const AnalysisState& state, const FormTexts& form, std::string_view field);
double ReadFlow(const AnalysisState& state, const FormTexts& form, std::string_view field);
double ReadPower(const AnalysisState& state, const FormTexts& form, std::string_view field);

// Displayed values of internal ones.
double HeadToDisplay(const AnalysisState& state, double internalHead);
double FlowToDisplay(const AnalysisState& state, double internalFlow);

// Writes `value` with `decimals` decimals and grouping.
void WriteValue(const AnalysisState& state, FormTexts& form, std::string_view field, double value,
                int decimals);
// Writes an internal head or flow in the displayed unit.
void WriteHead(const AnalysisState& state, FormTexts& form, std::string_view field,
               double internalHead, int decimals);
void WriteFlow(const AnalysisState& state, FormTexts& form, std::string_view field,
               double internalFlow, int decimals);

// `value` as a field with `decimals` decimals shows it, read back.
double RoundedAsShown(const AnalysisState& state, double value, int decimals);

}  // namespace kavro
