/*
 * Converts between the options and units stored in AnalysisState and the SetupChoices the setup
 * dialog edits, and also between the CO2 factor and its text. CurrentChoices copies the values
 * out. ApplyChoices copies them back and then derives the power caption, the currency symbol, the
 * number notation, the process-wide separators and the help file. Several of these steps read
 * values set just before them, so their order matters.
 */
#include "storage/setup_choices.h"

#include "i18n/language.h"
#include "model/number_format.h"
#include "model/number_separators.h"
#include "model/units.h"

namespace kavro {

std::string Co2FactorText(double factorKgPerKWh, const NumberSeparators& separators) {
  constexpr int kMostDecimals = 4;
  std::string text = FormatGroupedNumber(factorKgPerKWh, kMostDecimals, separators);
  // Without a decimal separator the text has no decimals and is returned unchanged.
  const std::size_t point = text.rfind(separators.DecimalSeparator.str());
  if (point == std::string::npos) return text;
  // Keep two decimals; drop the zeros after them.
  const std::size_t keep = point + separators.DecimalSeparator.str().size() + 2;
  while (text.size() > keep && text.back() == '0') text.pop_back();
  return text;
}

std::optional<double> Co2FactorFromText(std::string_view text, const NumberSeparators& separators) {
  // Only spaces are trimmed; all-space or empty text gives nothing.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (!IsWellFormedFieldText(text, separators)) return std::nullopt;
  const double factor = ParseFieldText(text, separators);
  // The negated range test also rejects NaN.
  if (!(factor >= 0.0 && factor <= kMostCo2Factor)) return std::nullopt;
  return factor;
}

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
  choices.ShowAllMethodsPage = options.ShowAllMethodsPage;
  choices.ShowCo2InSavingsBox = options.ShowCo2InSavingsBox;
  choices.Co2FactorKgPerKWh = options.Co2FactorKgPerKWh;
  choices.FanPressureUnit = units.FanPressureUnit;
  choices.FanFlowUnit = units.FanFlowUnit;
  choices.PumpHeadUnit = units.PumpHeadUnit;
  choices.PumpFlowUnit = units.PumpFlowUnit;
  choices.PowerUnit = units.PowerUnit;
  choices.CurrencyIndex = units.CurrencyIndex;
  // For currency index 3 the field shows the symbol in use. For any other index it shows the
  // stored custom text, cut to kCustomCurrencyLength.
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
  options.ShowAllMethodsPage = choices.ShowAllMethodsPage;
  options.ShowCo2InSavingsBox = choices.ShowCo2InSavingsBox;
  options.Co2FactorKgPerKWh = choices.Co2FactorKgPerKWh;

  UnitSelection& units = state.Units;
  units.FanPressureUnit = choices.FanPressureUnit;
  units.FanFlowUnit = choices.FanFlowUnit;
  units.PumpHeadUnit = choices.PumpHeadUnit;
  units.PumpFlowUnit = choices.PumpFlowUnit;
  units.PowerUnit = choices.PowerUnit;
  // The caption is looked up after PowerUnit is set, because PowerUnitRow reads the unit
  // selection.
  units.PowerUnitLabel = PowerUnitRow(units).SetupCaption;
  units.CurrencyIndex = choices.CurrencyIndex;
  options.CustomCurrency = choices.CustomCurrency;
  // The symbol is built from the new index and custom text, so it reflects this dialog's choices.
  const std::string symbol = CurrencySymbolFor(choices.CurrencyIndex, choices.CustomCurrency);
  units.CurrencySymbol = std::string_view(symbol);

  // state.Separators is passed to the locale only after ApplyNumberFormat has run with the new
  // format.
  ApplyNumberFormat(state, choices.NumberFormat, locale);
  locale.SetProcessSeparators(state.Separators);
  state.LanguageIndex = choices.LanguageIndex;
  // The help file is chosen after LanguageIndex has its new value.
  SelectHelpFile(state);
}

}  // namespace kavro
