/*
 * Moves the setup dialog's choices between a SetupChoices value and the analysis state:
 * CurrentChoices copies the stored options, units, number format and language out, and
 * ApplyChoices writes them back and updates the values derived from them. ApplyChoices also hands
 * the resulting separators to the process locale through the given LocaleProvider.
 */
#include "storage/setup_choices.h"

#include "i18n/language.h"
#include "model/number_separators.h"
#include "model/units.h"

namespace kavro {

SetupChoices CurrentChoices(const AnalysisState& state) {
  const StoredOptions& options = state.Options;
  const UnitSelection& units = state.Units;
  SetupChoices choices;
  choices.LogoFile = options.LogoFile;
  choices.PreparedBy = options.PreparedBy;
  choices.CompanyInfo = options.CompanyInfo;
  choices.ReportOptions = options.ReportOptions;
  choices.ShowIntroScreen = options.ShowIntroScreen;
  choices.ShowUnitsOverview = options.ShowUnitsOverview;
  choices.ShowExportSelection = options.ShowExportSelection;
  choices.ShowPreviewThumbnails = options.ShowPreviewThumbnails;
  choices.FanPressureUnit = units.FanPressureUnit;
  choices.FanFlowUnit = units.FanFlowUnit;
  choices.PumpHeadUnit = units.PumpHeadUnit;
  choices.PumpFlowUnit = units.PumpFlowUnit;
  choices.PowerUnit = units.PowerUnit;
  choices.CurrencyIndex = units.CurrencyIndex;
  // With currency index 3 the current symbol is offered as the custom currency; otherwise the
  // stored custom text is offered, cut to kCustomCurrencyLength.
  choices.CustomCurrency = units.CurrencyIndex == 3
                               ? units.CurrencySymbol.str()
                               : CutText(options.CustomCurrency, kCustomCurrencyLength);
  choices.NumberFormat = state.NumberFormat;
  choices.LanguageIndex = state.LanguageIndex;
  return choices;
}

void ApplyChoices(AnalysisState& state, const SetupChoices& choices, LocaleProvider& locale) {
  StoredOptions& options = state.Options;
  options.LogoFile = choices.LogoFile;
  options.PreparedBy = choices.PreparedBy;
  options.CompanyInfo = choices.CompanyInfo;
  options.ReportOptions = choices.ReportOptions;
  options.ShowIntroScreen = choices.ShowIntroScreen;
  options.ShowUnitsOverview = choices.ShowUnitsOverview;
  options.ShowExportSelection = choices.ShowExportSelection;
  options.ShowPreviewThumbnails = choices.ShowPreviewThumbnails;

  UnitSelection& units = state.Units;
  units.FanPressureUnit = choices.FanPressureUnit;
  units.FanFlowUnit = choices.FanFlowUnit;
  units.PumpHeadUnit = choices.PumpHeadUnit;
  units.PumpFlowUnit = choices.PumpFlowUnit;
  units.PowerUnit = choices.PowerUnit;
  // The label is derived from the units after PowerUnit has been set, so it follows the new
  // choice.
  units.PowerUnitLabel = PowerUnitRow(units).SetupCaption;
  units.CurrencyIndex = choices.CurrencyIndex;
  options.CustomCurrency = choices.CustomCurrency;
  // The symbol is built from the chosen index and custom text, not taken over from the old state.
  const std::string symbol = CurrencySymbolFor(choices.CurrencyIndex, choices.CustomCurrency);
  units.CurrencySymbol = std::string_view(symbol);

  // SetProcessSeparators is given state.Separators only after ApplyNumberFormat has applied the
  // new number format to the state.
  ApplyNumberFormat(state, choices.NumberFormat, locale);
  locale.SetProcessSeparators(state.Separators);
  state.LanguageIndex = choices.LanguageIndex;
  // SelectHelpFile reads the state, so the new language index is stored first.
  SelectHelpFile(state);
}

}  // namespace kavro
