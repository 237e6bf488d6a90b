/*
 * Tests ProgramSettings against a QSettings INI store kept in a temporary folder. LoadOptions
 * fills an AnalysisState from the store and a fake locale, and the Save methods write back to the
 * same store. The tests cover the defaults of an empty store, stored values with out-of-range
 * indices and long texts, and a save-then-load round trip.
 */
#include "storage/program_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "model/analysis_state.h"
#include "support/fake_locale.h"

namespace kavro {
namespace {

// Each test gets a fresh temporary folder, so the store starts empty; the fake locale uses comma
// decimals, which shows where a separator came from the locale.
struct ProgramSettingsTest : ::testing::Test {
  QTemporaryDir folder;
  QSettings store{folder.filePath("VADEZO.conf"), QSettings::IniFormat};
  ProgramSettings settings{store};
  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
  test::FakeLocale locale{NumberSeparators{",", "."}};

  void Set(const char* key, const QVariant& value) { store.setValue(QLatin1String(key), value); }
};

// With nothing stored, the decimal separator comes from the locale rather than a fixed default.
TEST_F(ProgramSettingsTest, FirstStartGivesTheDefaults) {
  settings.LoadOptions(*state, locale);
  const UnitSelection& units = state->Units;
  EXPECT_EQ(units.FanPressureUnit, 0);
  EXPECT_EQ(units.FanFlowUnit, 0);
  EXPECT_EQ(units.PumpHeadUnit, 0);  // PSI
  EXPECT_EQ(units.PumpFlowUnit, 0);
  EXPECT_EQ(units.PowerUnit, 0);
  EXPECT_EQ(units.PowerUnitLabel.str(), "HP");
  EXPECT_EQ(units.CurrencySymbol.str(), "$");
  EXPECT_EQ(state->Separators.DecimalSeparator, ",");  // the locale's
  EXPECT_EQ(state->LanguageIndex, 0);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32E");
  EXPECT_TRUE(state->Options.FirstRun);
  EXPECT_TRUE(state->Options.ShowIntroScreen);
  EXPECT_TRUE(state->Options.ShowUnitsOverview);
  EXPECT_EQ(state->Options.ReportOptions,
            (std::array<bool, 7>{true, true, false, false, false, true, false}));
  EXPECT_EQ(settings.ChartSelections(), (std::array<bool, 5>{true, true, true, true, true}));
}

// FPU 7 is out of range and falls back to index 0. A five-character custom currency keeps all its
// characters in CustomCurrency but only four in the symbol. The USER/PREP preparer wins over the
// CUSTOMREP one, and FHIS/H2 fills the second recent-file slot.
TEST_F(ProgramSettingsTest, StoredValuesAreReadAndIndicesLimited) {
  Set("SETUP/PROGRAM/FFU", 5);  // m3/s
  Set("SETUP/PROGRAM/FPU", 7);  // out of range
  Set("SETUP/PROGRAM/PWU", 1);
  Set("SETUP/PROGRAM/CRU", 3);
  Set("SETUP/PROGRAM/CCT", "ABCDE");
  Set("SETUP/PROGRAM/NTU", 2);
  Set("SETUP/PROGRAM/LANGUAGE", 1);
  Set("SETUP/PROGRAM/L8", false);
  Set("SETUP/CUSTOMREP/PREP", "old preparer");
  Set("SETUP/USER/PREP", "A. Engineer\nSales");
  Set("SETUP/FHIS/H2", "/home/a/fan.svx");
  settings.LoadOptions(*state, locale);
  EXPECT_EQ(state->Units.FanFlowUnit, 5);
  EXPECT_EQ(state->Units.FanPressureUnit, 0);
  EXPECT_EQ(state->Units.PowerUnitLabel.str(), "kW");
  EXPECT_EQ(state->Units.CurrencySymbol.str(), "ABCD");
  EXPECT_EQ(state->Options.CustomCurrency, "ABCDE");
  EXPECT_EQ(state->Separators.DecimalSeparator, ",");
  EXPECT_EQ(state->Separators.ThousandSeparator, ".");
  EXPECT_EQ(state->LanguageIndex, 1);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");
  EXPECT_FALSE(state->Options.ShowIntroScreen);
  EXPECT_EQ(state->Options.PreparedBy, "A. Engineer\nSales");
  EXPECT_EQ(state->Options.RecentFiles[1], "/home/a/fan.svx");
}

// The saved values must survive a LoadOptions from the same store, and the version is written as
// the text "1.5".
TEST_F(ProgramSettingsTest, WrittenValuesComeBack) {
  settings.SaveChartSelections({true, false, true, false, true});
  settings.SaveFirstRunDone();
  settings.SaveProgramVersion();
  settings.SaveShowUnitsOverview(false);
  settings.LoadOptions(*state, locale);
  EXPECT_EQ(settings.ChartSelections(), (std::array<bool, 5>{true, false, true, false, true}));
  EXPECT_FALSE(state->Options.FirstRun);
  EXPECT_FALSE(state->Options.ShowUnitsOverview);
  EXPECT_EQ(store.value("SETUP/PROGRAM/PROGRAMVERSION").toString(), "1.5");
}

}  // namespace
}  // namespace kavro
