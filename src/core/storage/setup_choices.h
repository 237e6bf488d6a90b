#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/analysis_state.h"

namespace kavro {

class LocaleProvider;

// What the Program Setup dialog shows and hands back on "&Save and Exit".
struct SetupChoices {
  std::string LogoFile;
  std::string PreparedBy;                                // lines separated by line breaks
  std::string CompanyInfo;                               // lines separated by line breaks
  std::array<bool, kReportOptionCount> ReportOptions{};  // L1..L7
  bool ShowIntroScreen = true;                           // L8
  bool ShowUnitsOverview = true;                         // L9
  bool ShowExportSelection = false;                      // LE1
  bool ShowPreviewThumbnails = false;                    // RE1
  bool ShowAllMethodsPage = false;                       // LAM
  bool ShowCo2InSavingsBox = true;                       // LCO2
  double Co2FactorKgPerKWh = kDefaultCo2Factor;          // checked by the dialog
  int FanPressureUnit = 0;
  int FanFlowUnit = 0;
  int PumpHeadUnit = 0;
  int PumpFlowUnit = 0;
  int PowerUnit = 0;
  int CurrencyIndex = 0;
  std::string CustomCurrency;  // as typed; the symbol uses its first 4 characters
  int NumberFormat = 0;
  int LanguageIndex = 0;
};

// The CO2 factor as the dialog shows it, in the user's notation: two decimals, more where the
// factor has them (at most four).
std::string Co2FactorText(double factorKgPerKWh, const NumberSeparators& separators);
// The factor a text of the dialog gives, or nothing when the text is no number in the user's
// notation or lies outside 0..kMostCo2Factor.
std::optional<double> Co2FactorFromText(std::string_view text, const NumberSeparators& separators);

// The choices as the dialog shows them when it opens. A user-defined currency shows the
// symbol in use, which an opened analysis file may have set.
SetupChoices CurrentChoices(const AnalysisState& state);

// Takes saved choices into the running program: units and power caption, currency symbol,
// number notation (also for the process-wide formatting), switches, language and help file.
void ApplyChoices(AnalysisState& state, const SetupChoices& choices, LocaleProvider& locale);

}  // namespace kavro
