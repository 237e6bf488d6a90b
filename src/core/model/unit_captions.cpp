/*
 * Writes unit, currency and power captions into a FormTexts. ApplyCurrencyCaptions and
 * RefreshUnitLabels take their words from the unit selection. ApplyParameterLabels reads the
 * registered parameter list, so it shows the labels the last BuildParameterList stored.
 * ScreenCaptionOf maps a registered label back to its setup caption, so both routes show the same
 * words.
 */
#include "model/unit_captions.h"

#include <string>

#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/fatal_error.h"
#include "model/form_texts.h"

namespace kavro {

namespace {

// Caption names shared by ApplyCurrencyCaptions and RefreshUnitLabels. Both functions also write
// the power unit into the kPowerCaptions fields.
constexpr const char* kCurrencyCaptions[] = {"A104Ext", "A109Ext"};
constexpr const char* kPowerCaptions[] = {"A105Ext", "A122Ext", "A125Ext"};

// The unit-table numbers except 75: only fields 20, 21, 23 and 49 to 59 get a head or flow
// caption.
bool HasUnitCaption(int fieldNumber) {
  return fieldNumber == 20 || fieldNumber == 21 || fieldNumber == 23 ||
         (fieldNumber >= 49 && fieldNumber <= 59);
}

// Truncates the number to three characters for the error text: 5 gives "5" and 1234 gives "123".
std::string NumberText(int number) { return std::to_string(number).substr(0, 3); }

// The setup caption of `index` in `table`, or `fallback` outside it.
std::string CaptionOf(std::span<const UnitRow> table, int index, std::string_view fallback) {
  const UnitRow* row = FindUnit(table, index);
  return std::string(row ? row->SetupCaption : fallback);
}

// The caption shown for a registered unit label: the setup caption of the unit it belongs to,
// so the captions read the same after a registration and after a recalculation.
std::string ScreenCaptionOf(std::string_view label) {
  // Tables are searched in the order fan pressure, pump head, fan flow, pump flow, and the first
  // matching label wins. Labels such as "kPa" or "M3/min" occur in two tables but carry the same
  // setup caption there. A label found in no table is shown as it is.
  for (const auto& table : {FanPressureUnits(), PumpHeadUnits(), FanFlowUnits(), PumpFlowUnits()}) {
    for (const UnitRow& row : table) {
      if (row.ParameterLabel == label) return std::string(row.SetupCaption);
    }
  }
  return std::string(label);
}

}  // namespace

void ApplyCurrencyCaptions(const AnalysisState& state, FormTexts& form) {
  const std::string currency = state.Units.CurrencySymbol.str();
  // Money captions E1 through E18 all show the bare symbol.
  for (int i = 1; i <= 18; ++i) form.SetText(Numbered("E", i), currency);
  for (const char* name : kCurrencyCaptions) form.SetText(name, currency);
  // Cost per power unit, for example "$/HP" with the default selection.
  form.SetText("A108Ext", currency + "/" + state.Units.PowerUnitLabel.str());
  for (const char* name : kPowerCaptions) form.SetText(name, state.Units.PowerUnitLabel.str());
}

void ApplyParameterLabels(const AnalysisState& state, FormTexts& form) {
  const auto isFieldParameter = [](const ParameterEntry& e) {
    return e.TagLetter == 'A' && e.TagDigit == '1';
  };
  // The first pass checks every field parameter before any caption is written.
  for (int slot = 1; slot <= state.ParameterCount; ++slot) {
    if (!state.ParameterList.Has(slot)) continue;
    const ParameterEntry& entry = state.ParameterList[slot];
    if (!isFieldParameter(entry) || entry.FieldNumber == kParameterWithoutField) continue;
    if (entry.FieldNumber == 0 || entry.FieldNumber > kRegisteredParameters) {
      RaiseFatalError("TAG NUMBER A1 NOT FOUND! " + NumberText(entry.FieldNumber));
    }
  }
  for (int slot = 1; slot <= state.ParameterCount; ++slot) {
    if (!state.ParameterList.Has(slot)) continue;
    const ParameterEntry& entry = state.ParameterList[slot];
    if (!isFieldParameter(entry)) continue;
    if (entry.FieldNumber == 0 || entry.FieldNumber > kRegisteredParameters) {
      RaiseFatalError("TAG NUMBER A1 EXT NOT FOUND! " + NumberText(entry.FieldNumber));
    }
    // Only head and flow fields get a caption from the registered label. Other field numbers pass
    // the check but are left alone.
    if (HasUnitCaption(entry.FieldNumber)) {
      form.SetText(FieldNameOf(entry.FieldNumber) + "Ext", ScreenCaptionOf(entry.UnitLabel.str()));
    }
  }
}

void RefreshUnitLabels(const AnalysisState& state, FormTexts& form) {
  if (!state.AnalysisActive()) return;
  const UnitSelection& units = state.Units;
  // An out-of-range index gives an empty caption, except for fan pressure, which falls back to "in
  // wg".
  const std::string power = CaptionOf(PowerUnits(), units.PowerUnit, "");
  std::string pressure;
  std::string flow;
  if (state.FanAnalysisActive) {
    pressure = CaptionOf(FanPressureUnits(), units.FanPressureUnit, "in wg");
    flow = CaptionOf(FanFlowUnits(), units.FanFlowUnit, "");
  } else {
    pressure = CaptionOf(PumpHeadUnits(), units.PumpHeadUnit, "");
    flow = CaptionOf(PumpFlowUnits(), units.PumpFlowUnit, "");
  }
  for (const char* name : {"A120Ext", "A121Ext", "A123Ext", "A155Ext", "A156Ext", "A157Ext"}) {
    form.SetText(name, pressure);
  }
  for (const char* name : kPowerCaptions) form.SetText(name, power);
  for (const char* name : {"A149Ext", "A150Ext", "A151Ext", "A152Ext", "A153Ext", "A154Ext",
                           "A158Ext", "A159Ext", "Flow_Step1_Ext"}) {
    form.SetText(name, flow);
  }
  for (const char* name : kCurrencyCaptions) form.SetText(name, state.Units.CurrencySymbol.str());
  // ApplyCurrencyCaptions puts PowerUnitLabel after the slash; this puts the power setup caption
  // there instead.
  form.SetText("A108Ext", state.Units.CurrencySymbol.str() + "/" + power);
}

}  // namespace kavro
