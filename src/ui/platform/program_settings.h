#pragma once

#include <QSettings>
#include <array>

namespace kavro {

struct AnalysisState;
class LocaleProvider;
struct SetupChoices;

inline constexpr int kChartSelectionCount = 5;

// The program's stored options under "SETUP/<section>/<value>". QSettings is touched only here;
// the store is handed in, so tests can use a file of their own.
class ProgramSettings {
 public:
  explicit ProgramSettings(QSettings& store) : store_(store) {}

  // The options start-up reads: units, currency, number notation, language, switches, preparer
  // and company details, logo, recent files and the first-run flag. Out-of-range indices read
  // as 0; missing values take their defaults, except that a missing L3 ("Use custom logo")
  // reads as ticked when a logo file is named.
  void LoadOptions(AnalysisState& state, LocaleProvider& locale) const;
  // The stored LanguageIndex ("LANGUAGE"); a value outside 0..1 reads as 0.
  int StoredLanguage() const;

  // "&Save and Exit" of Program Setup: logo, preparer and company details, the switches, units,
  // currency, notation, language and the CO2 factor. The report switches L1..L7 are stored too,
  // so that a switch the user changed stays changed. The custom currency is stored as typed.
  void SaveOptions(const SetupChoices& choices);

  std::array<bool, kChartSelectionCount> ChartSelections() const;
  void SaveChartSelections(const std::array<bool, kChartSelectionCount>& selections);
  void SaveFirstRunDone();
  void SaveProgramVersion();
  void SaveShowIntroScreen(bool show);
  void SaveShowUnitsOverview(bool show);
  // "FHIS" "H1".."H4" from the recent files of the state.
  void SaveRecentFiles(const AnalysisState& state);

 private:
  QVariant Value(const char* section, const char* name, const QVariant& fallback) const;
  void SetValue(const char* section, const char* name, const QVariant& value);

  QSettings& store_;
};

}  // namespace kavro
