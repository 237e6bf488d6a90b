/*
 * Connects form fields to the analysis's internal units. A read parses the field text with the
 * state's separators. For head and flow it then converts from the displayed unit, using the K of
 * the unit that the state's Units give for the active application. A write converts back and
 * formats the value with grouping. The active application selects both the unit tables and the
 * power constant, so the same text can read as different values for a pump and for a fan.
 */
#include "model/field_values.h"

#include <string>

#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/number_format.h"

namespace kavro {

Application ActiveApplication(const AnalysisState& state) {
  return state.PumpAnalysisActive ? Application::Pump : Application::Fan;
}

double PowerConstant(const AnalysisState& state) {
  return ActiveApplication(state) == Application::Pump ? state.Curve.WaterPowerConstant
                                                       : state.Curve.AirPowerConstant;
}

double ReadValue(const AnalysisState& state, const FormTexts& form, std::string_view field) {
  return ParseFieldText(form.Text(field), state.Separators);
}

float ReadValueSingle(const AnalysisState& state, const FormTexts& form, std::string_view field) {
  return ParseFieldTextSingle(form.Text(field), state.Separators);
}

double ReadHead(const AnalysisState& state, const FormTexts& form, std::string_view field) {
  // The text is parsed first, then converted, because the field holds the displayed unit and
  // ToInternalUnit takes the K of the head unit chosen for the active application.
  return ToInternalUnit(ReadValue(state, form, field),
                        HeadUnit(state.Units, ActiveApplication(state)).K);
}

double ReadFlow(const AnalysisState& state, const FormTexts& form, std::string_view field) {
  return ToInternalUnit(ReadValue(state, form, field),
                        FlowUnit(state.Units, ActiveApplication(state)).K);
}

double ReadPower(const AnalysisState& state, const FormTexts& form, std::string_view field) {
  const double typed = ReadValue(state, form, field);
  // When PowerUnit is 1 the typed value is divided by kKilowattPerHorsepower. Any other PowerUnit
  // takes the text unchanged as the internal HP value.
  return state.Units.PowerUnit == 1 ? typed / kKilowattPerHorsepower : typed;
}

double HeadToDisplay(const AnalysisState& state, double internalHead) {
  return ToDisplayUnit(internalHead, HeadUnit(state.Units, ActiveApplication(state)).K);
}

double FlowToDisplay(const AnalysisState& state, double internalFlow) {
  return ToDisplayUnit(internalFlow, FlowUnit(state.Units, ActiveApplication(state)).K);
}

void WriteValue(const AnalysisState& state, FormTexts& form, std::string_view field, double value,
                int decimals) {
  form.SetText(field, FormatGroupedNumber(value, decimals, state.Separators));
}

void WriteHead(const AnalysisState& state, FormTexts& form, std::string_view field,
               double internalHead, int decimals) {
  WriteValue(state, form, field, HeadToDisplay(state, internalHead), decimals);
}

void WriteFlow(const AnalysisState& state, FormTexts& form, std::string_view field,
               double internalFlow, int decimals) {
  WriteValue(state, form, field, FlowToDisplay(state, internalFlow), decimals);
}

double RoundedAsShown(const AnalysisState& state, double value, int decimals) {
  // Formats and then parses with the same separators, so the result carries FormatGroupedNumber's
  // rounding. A non-finite value formats as empty text and reads back as 0.
  return ParseFieldText(FormatGroupedNumber(value, decimals, state.Separators), state.Separators);
}

}  // namespace kavro
