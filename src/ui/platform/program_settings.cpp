/*
 * Maps the analysis state's options, units, language and history to settings keys of the form
 * SETUP/<section>/<name> in store_. LoadOptions reads each value with a fallback and clamps
 * indices into range. It then derives the power label and currency symbol, and sets the number
 * format, the process separators, the language and the help file in that order. The Save methods
 * write the same keys back; values are clamped only when read.
 */
#include "platform/program_settings.h"

#include <QLocale>
#include <QString>

#include "i18n/language.h"
#include "model/analysis_state.h"
#include "model/fixed_text.h"
#include "model/number_separators.h"
#include "model/product.h"
#include "model/units.h"
#include "storage/setup_choices.h"

namespace kavro {

namespace {

QString Key(const char* section, const char* name) {
  // Key("PROGRAM", "L3") gives "SETUP/PROGRAM/L3".
  return QStringLiteral("SETUP/%1/%2").arg(QLatin1String(section), QLatin1String(name));
}

// An index above `maximum` (or below 0) reads as 0.
int Limited(int value, int maximum) { return value < 0 || value > maximum ? 0 : value; }

// A stored factor that is no number or outside what any grid emits reads as the default.
double StoredCo2Factor(const QVariant& stored) {
  bool isNumber = false;
  const double factor = stored.toString().toDouble(&isNumber);
  return isNumber && factor >= 0.0 && factor <= kMostCo2Factor ? factor : kDefaultCo2Factor;
}

}  // namespace

QVariant ProgramSettings::Value(const char* section, const char* name,
                                const QVariant& fallback) const {
  return store_.value(Key(section, name), fallback);
}

void ProgramSettings::SetValue(const char* section, const char* name, const QVariant& value) {
  store_.setValue(Key(section, name), value);
}

void ProgramSettings::LoadOptions(AnalysisState& state, LocaleProvider& locale) const {
  StoredOptions& options = state.Options;
  // These CUSTOMREP values serve only as fallbacks; the USER keys read further down replace
  // PreparedBy and CompanyInfo whenever those keys exist.
  options.PreparedBy = Value("CUSTOMREP", "PREP", QString()).toString().toStdString();
  options.CompanyInfo = Value("CUSTOMREP", "CPINFO", QString()).toString().toStdString();
  options.LogoFile = Value("CUSTOMREP", "LOGOFN", QString()).toString().toStdString();
  options.UseOutlook = Value("EM", "OTLK", false).toBool();
  // A default-constructed StoredOptions supplies the fallback for each report switch.
  const StoredOptions defaults;
  for (int i = 0; i < kReportOptionCount; ++i) {
    // Index i maps to key "L<i+1>", so index 0 is "L1".
    const QByteArray name = "L" + QByteArray::number(i + 1);
    options.ReportOptions[i] =
        Value("PROGRAM", name.constData(), defaults.ReportOptions[i]).toBool();
  }
  // Settings from before "Use custom logo" took effect name a logo without the switch: their
  // report keeps its logo.
  if (!store_.contains(Key("PROGRAM", "L3"))) {
    options.ReportOptions[kCustomLogoOption] = !options.LogoFile.empty();
  }
  options.ShowIntroScreen = Value("PROGRAM", "L8", true).toBool();
  options.ShowUnitsOverview = Value("PROGRAM", "L9", true).toBool();
  options.ShowExportSelection = Value("PROGRAM", "LE1", false).toBool();
  options.ShowPreviewThumbnails = Value("PROGRAM", "RE1", false).toBool();
  // The fallback is the default factor itself, so a missing key passes the range check.
  options.Co2FactorKgPerKWh = StoredCo2Factor(Value("PROGRAM", "CO2", kDefaultCo2Factor));
  options.ShowAllMethodsPage = Value("PROGRAM", "LAM", defaults.ShowAllMethodsPage).toBool();
  options.ShowCo2InSavingsBox = Value("PROGRAM", "LCO2", defaults.ShowCo2InSavingsBox).toBool();
  options.PreparedBy =
      Value("USER", "PREP", QString::fromStdString(options.PreparedBy)).toString().toStdString();
  options.CompanyInfo =
      Value("USER", "CPINFO", QString::fromStdString(options.CompanyInfo)).toString().toStdString();

  UnitSelection& units = state.Units;
  // An out-of-range stored index reads as 0; for example, a stored FPU of 7 gives 0.
  units.FanPressureUnit = Limited(Value("PROGRAM", "FPU", 0).toInt(), 4);
  units.FanFlowUnit = Limited(Value("PROGRAM", "FFU", 0).toInt(), 5);
  units.PumpHeadUnit = Limited(Value("PROGRAM", "PPU", 0).toInt(), 5);
  units.PumpFlowUnit = Limited(Value("PROGRAM", "PFU", 0).toInt(), 4);
  units.PowerUnit = Limited(Value("PROGRAM", "PWU", 0).toInt(), 1);
  // The label is derived only after PowerUnit has been read.
  units.PowerUnitLabel = PowerUnitRow(units).SetupCaption;
  units.CurrencyIndex = Limited(Value("PROGRAM", "CRU", 0).toInt(), 3);
  options.CustomCurrency = Value("PROGRAM", "CCT", QStringLiteral("-")).toString().toStdString();
  // The custom currency text is cut to kCustomCurrencyLength before the symbol is chosen; it
  // defaults to "-".
  const std::string symbol = CurrencySymbolFor(
      units.CurrencyIndex, CutText(options.CustomCurrency, kCustomCurrencyLength));
  units.CurrencySymbol = std::string_view(symbol);

  // The number format index is limited to 0..2. state.Separators is handed to the locale provider
  // only after ApplyNumberFormat has run.
  ApplyNumberFormat(state, Limited(Value("PROGRAM", "NTU", 0).toInt(), 2), locale);
  locale.SetProcessSeparators(state.Separators);
  state.LanguageIndex = StoredLanguage();
  // Called after LanguageIndex is set, so it sees the stored language.
  SelectHelpFile(state);

  // Stays true until SaveFirstRunDone writes false.
  options.FirstRun = Value("PRG", "MC", true).toBool();
  for (int i = 0; i < kRecentFileCount; ++i) {
    const QByteArray name = "H" + QByteArray::number(i + 1);
    // History keys run from "H1" upward; a missing key reads as an empty entry.
    options.RecentFiles[i] = Value("FHIS", name.constData(), QString()).toString().toStdString();
  }
}

void ProgramSettings::SaveOptions(const SetupChoices& choices) {
  // The logo goes under CUSTOMREP, but the preparer and company text go under USER, which
  // LoadOptions prefers.
  SetValue("CUSTOMREP", "LOGOFN", QString::fromStdString(choices.LogoFile));
  SetValue("USER", "PREP", QString::fromStdString(choices.PreparedBy));
  SetValue("USER", "CPINFO", QString::fromStdString(choices.CompanyInfo));
  for (int i = 0; i < kReportOptionCount; ++i) {
    const QByteArray name = "L" + QByteArray::number(i + 1);
    // Writing every "L" key also creates L3, so the old-logo rule in LoadOptions no longer applies
    // after the first save.
    SetValue("PROGRAM", name.constData(), choices.ReportOptions[i]);
  }
  SetValue("PROGRAM", "L8", choices.ShowIntroScreen);
  SetValue("PROGRAM", "L9", choices.ShowUnitsOverview);
  SetValue("PROGRAM", "LE1", choices.ShowExportSelection);
  SetValue("PROGRAM", "RE1", choices.ShowPreviewThumbnails);
  SetValue("PROGRAM", "LAM", choices.ShowAllMethodsPage);
  SetValue("PROGRAM", "LCO2", choices.ShowCo2InSavingsBox);
  // A text with "." decimals, whatever the user's notation, so that every version reads it.
  SetValue("PROGRAM", "CO2",
           QString::number(choices.Co2FactorKgPerKWh, 'g', QLocale::FloatingPointShortest));
  // Unit indices are stored as given; LoadOptions clamps them when it reads them.
  SetValue("PROGRAM", "FPU", choices.FanPressureUnit);
  SetValue("PROGRAM", "FFU", choices.FanFlowUnit);
  SetValue("PROGRAM", "PPU", choices.PumpHeadUnit);
  SetValue("PROGRAM", "PFU", choices.PumpFlowUnit);
  SetValue("PROGRAM", "PWU", choices.PowerUnit);
  SetValue("PROGRAM", "CRU", choices.CurrencyIndex);
  SetValue("PROGRAM", "CCT", QString::fromStdString(choices.CustomCurrency));
  SetValue("PROGRAM", "NTU", choices.NumberFormat);
  SetValue("PROGRAM", "LANGUAGE", choices.LanguageIndex);
}

int ProgramSettings::StoredLanguage() const {
  // Only 0 and 1 survive; any other stored value reads as 0.
  return Limited(Value("PROGRAM", "LANGUAGE", 0).toInt(), 1);
}

std::array<bool, kChartSelectionCount> ProgramSettings::ChartSelections() const {
  std::array<bool, kChartSelectionCount> selections{};
  for (int i = 0; i < kChartSelectionCount; ++i) {
    const QByteArray name = "G" + QByteArray::number(i + 1);
    // A chart with no stored key counts as selected.
    selections[i] = Value("PRG", name.constData(), true).toBool();
  }
  return selections;
}

void ProgramSettings::SaveChartSelections(
    const std::array<bool, kChartSelectionCount>& selections) {
  for (int i = 0; i < kChartSelectionCount; ++i) {
    const QByteArray name = "G" + QByteArray::number(i + 1);
    SetValue("PRG", name.constData(), selections[i]);
  }
}

void ProgramSettings::SaveFirstRunDone() { SetValue("PRG", "MC", false); }

void ProgramSettings::SaveProgramVersion() {
  SetValue("PROGRAM", "PROGRAMVERSION", QStringLiteral(KAVRO_VERSION));
}

void ProgramSettings::SaveShowIntroScreen(bool show) { SetValue("PROGRAM", "L8", show); }

void ProgramSettings::SaveShowUnitsOverview(bool show) { SetValue("PROGRAM", "L9", show); }

void ProgramSettings::SaveRecentFiles(const AnalysisState& state) {
  for (int i = 0; i < kRecentFileCount; ++i) {
    const QByteArray name = "H" + QByteArray::number(i + 1);
    // Every slot is written, empty ones included, so a shortened history clears the older keys.
    SetValue("FHIS", name.constData(), QString::fromStdString(state.Options.RecentFiles[i]));
  }
}

}  // namespace kavro
