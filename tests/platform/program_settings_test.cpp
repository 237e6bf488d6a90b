/*
 * Tests how ProgramSettings reads and writes the program's setup in an INI-format QSettings file
 * inside a temporary folder. Loading goes into an AnalysisState, with a fake locale whose
 * separators are "," and ".". Loading fills units, separators, language, help file base, report
 * switches and recent files, falling back to defaults when keys are absent or values are out of
 * range or implausible. Saving writes SetupChoices, and CurrentChoices after the next load must
 * give the same choices back.
 */
#include "platform/program_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "model/analysis_state.h"
#include "model/product.h"
#include "storage/setup_choices.h"
#include "support/fake_locale.h"

namespace kavro {
namespace {

// Members are built in declaration order, so folder and store exist before settings is built from
// the store. Each test gets a fresh folder, store and state.
struct ProgramSettingsTest : ::testing::Test {
  QTemporaryDir folder;
  QSettings store{folder.filePath("VADEZO.conf"), QSettings::IniFormat};
  ProgramSettings settings{store};
  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
  test::FakeLocale locale{NumberSeparators{",", "."}};

  // Writes a key straight into the store, bypassing ProgramSettings, as a file left by an earlier
  // run would hold it.
  void Set(const char* key, const QVariant& value) { store.setValue(QLatin1String(key), value); }
};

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
  // Seven report switches. A stored L2 of false clears index 1 (see the older-file test), and L3
  // drives kCustomLogoOption, so key Ln maps to index n-1.
  EXPECT_EQ(state->Options.ReportOptions,
            (std::array<bool, 7>{true, true, false, false, false, true, false}));
  EXPECT_EQ(settings.ChartSelections(), (std::array<bool, 5>{true, true, true, true, true}));
}

TEST_F(ProgramSettingsTest, TheCo2FactorIsReadWhenItIsAPlausibleNumber) {
  // Each pair is a stored CO2 value and the factor expected after loading. A missing value,
  // non-numeric text, a negative number, 2.5 and "0,5" all fall back to 0.37, while 0.5 and 0.0
  // are kept. "0,5" is rejected even though the fixture's locale uses "," for decimals, so the
  // stored text is not parsed by the locale.
  const std::pair<QVariant, double> cases[] = {{QVariant(), 0.37}, {"0.5", 0.5}, {0.0, 0.0},
                                               {"abc", 0.37},      {-0.1, 0.37}, {"2.5", 0.37},
                                               {"0,5", 0.37}};
  for (const auto& [stored, factor] : cases) {
    if (stored.isValid()) {
      Set("SETUP/PROGRAM/CO2", stored);
    } else {
      store.remove(QStringLiteral("SETUP/PROGRAM/CO2"));
    }
    // The same state is loaded again in each round. After 0.0 the text "abc" must give 0.37, which
    // shows that a rejected value resets the factor to the default instead of keeping the previous
    // round's value.
    settings.LoadOptions(*state, locale);
    EXPECT_DOUBLE_EQ(state->Options.Co2FactorKgPerKWh, factor) << stored.toString().toStdString();
  }
}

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
  // The out-of-range index 7 stored for FPU gives 0, the default.
  EXPECT_EQ(state->Units.FanPressureUnit, 0);
  EXPECT_EQ(state->Units.PowerUnitLabel.str(), "kW");
  // The symbol in use is cut to the first four characters, while CustomCurrency keeps the full
  // text as stored.
  EXPECT_EQ(state->Units.CurrencySymbol.str(), "ABCD");
  EXPECT_EQ(state->Options.CustomCurrency, "ABCDE");
  EXPECT_EQ(state->Separators.DecimalSeparator, ",");
  EXPECT_EQ(state->Separators.ThousandSeparator, ".");
  EXPECT_EQ(state->LanguageIndex, 1);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");
  EXPECT_FALSE(state->Options.ShowIntroScreen);
  // The preparer comes from SETUP/USER/PREP; the SETUP/CUSTOMREP/PREP value written above is not
  // read.
  EXPECT_EQ(state->Options.PreparedBy, "A. Engineer\nSales");
  // History key H2 lands at index 1, so key Hn fills index n-1.
  EXPECT_EQ(state->Options.RecentFiles[1], "/home/a/fan.svx");
}

TEST_F(ProgramSettingsTest, WrittenValuesComeBack) {
  settings.SaveChartSelections({true, false, true, false, true});
  settings.SaveFirstRunDone();
  settings.SaveProgramVersion();
  settings.SaveShowUnitsOverview(false);
  settings.LoadOptions(*state, locale);
  EXPECT_EQ(settings.ChartSelections(), (std::array<bool, 5>{true, false, true, false, true}));
  EXPECT_FALSE(state->Options.FirstRun);
  EXPECT_FALSE(state->Options.ShowUnitsOverview);
  EXPECT_EQ(store.value("SETUP/PROGRAM/PROGRAMVERSION").toString(), KAVRO_VERSION);
}

TEST_F(ProgramSettingsTest, SavedChoicesComeBackAtTheNextStart) {
  SetupChoices choices;
  choices.LogoFile = "/home/a/logo.png";
  choices.PreparedBy = "A. Engineer\nSales";
  choices.CompanyInfo = "Norlind Ltd.\nHull";
  choices.ReportOptions = {false, true, true, false, true, false, true};
  choices.ShowIntroScreen = false;
  choices.ShowUnitsOverview = false;
  choices.ShowExportSelection = true;
  choices.ShowPreviewThumbnails = true;
  choices.FanPressureUnit = 4;
  choices.FanFlowUnit = 5;  // m3/s
  choices.PumpHeadUnit = 5;
  choices.PumpFlowUnit = 4;
  choices.PowerUnit = 1;
  choices.CurrencyIndex = 3;
  choices.CustomCurrency = "ABCDE";
  choices.NumberFormat = 2;
  choices.LanguageIndex = 1;
  settings.SaveOptions(choices);

  // The custom currency is stored as typed, with all five characters; the cut to four happens only
  // when it is loaded into Units.
  EXPECT_EQ(store.value("SETUP/PROGRAM/CCT").toString(), "ABCDE");  // as typed
  EXPECT_EQ(store.value("SETUP/PROGRAM/FFU").toInt(), 5);
  EXPECT_EQ(store.value("SETUP/CUSTOMREP/LOGOFN").toString(), "/home/a/logo.png");
  settings.LoadOptions(*state, locale);
  // CurrentChoices turns the loaded state back into SetupChoices, so these comparisons cover a
  // full save-and-load round trip.
  const SetupChoices loaded = CurrentChoices(*state);
  EXPECT_EQ(loaded.LogoFile, choices.LogoFile);
  EXPECT_EQ(loaded.PreparedBy, choices.PreparedBy);
  EXPECT_EQ(loaded.CompanyInfo, choices.CompanyInfo);
  EXPECT_EQ(loaded.ReportOptions, choices.ReportOptions);
  EXPECT_FALSE(loaded.ShowIntroScreen);
  EXPECT_FALSE(loaded.ShowUnitsOverview);
  EXPECT_TRUE(loaded.ShowExportSelection);
  EXPECT_TRUE(loaded.ShowPreviewThumbnails);
  EXPECT_EQ(loaded.FanPressureUnit, 4);
  EXPECT_EQ(loaded.FanFlowUnit, 5);
  EXPECT_EQ(loaded.PumpHeadUnit, 5);
  EXPECT_EQ(loaded.PumpFlowUnit, 4);
  EXPECT_EQ(loaded.PowerUnit, 1);
  EXPECT_EQ(loaded.CurrencyIndex, 3);
  EXPECT_EQ(state->Units.CurrencySymbol, "ABCD");  // used cut to 4
  EXPECT_EQ(loaded.NumberFormat, 2);
  EXPECT_EQ(loaded.LanguageIndex, 1);
}

// Files of earlier versions lack the keys of the CO2 factor and the two report switches.
TEST_F(ProgramSettingsTest, AnOlderFileGivesTheDefaultReportSwitchesAndFactor) {
  // Only L2 and FFU are present. LAM, LCO2 and CO2 are absent, so loading must give their
  // defaults: the all-methods page off, CO2 in the savings box on, and a factor of 0.37.
  Set("SETUP/PROGRAM/L2", false);
  Set("SETUP/PROGRAM/FFU", 2);
  settings.LoadOptions(*state, locale);
  EXPECT_FALSE(state->Options.ShowAllMethodsPage);
  EXPECT_TRUE(state->Options.ShowCo2InSavingsBox);
  EXPECT_DOUBLE_EQ(state->Options.Co2FactorKgPerKWh, 0.37);
  EXPECT_FALSE(state->Options.ReportOptions[1]);
}

// Before "Use custom logo" took effect a named logo always printed; such settings keep it.
TEST_F(ProgramSettingsTest, AMissingCustomLogoSwitchIsTickedWhenALogoIsNamed) {
  // Each case gives a stored logo name and a stored L3 switch, either of which may be absent, and
  // whether the custom logo switch is ticked after loading. An absent L3 becomes ticked only when
  // a non-empty logo name is stored; a stored L3 always decides on its own.
  const struct {
    const char* name;
    QVariant logo;
    QVariant useLogo;
    bool ticked;
  } cases[] = {{"logo, no switch", "C:/logo.bmp", QVariant(), true},
               {"logo, switch cleared", "C:/logo.bmp", false, false},
               {"no logo, no switch", QVariant(), QVariant(), false},
               {"empty logo, no switch", "", QVariant(), false},
               {"no logo, switch ticked", QVariant(), true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.clear();
    if (c.logo.isValid()) Set("SETUP/CUSTOMREP/LOGOFN", c.logo);
    if (c.useLogo.isValid()) Set("SETUP/PROGRAM/L3", c.useLogo);
    settings.LoadOptions(*state, locale);
    EXPECT_EQ(state->Options.ReportOptions[kCustomLogoOption], c.ticked);
    // Reading changes nothing stored.
    EXPECT_EQ(store.contains("SETUP/PROGRAM/L3"), c.useLogo.isValid());
  }
}

TEST_F(ProgramSettingsTest, TheFactorAndTheReportSwitchesAreStoredAndComeBack) {
  SetupChoices choices;
  choices.NumberFormat = 2;  // "," decimals on screen; the stored text keeps "."
  choices.Co2FactorKgPerKWh = 0.412;
  choices.ShowAllMethodsPage = true;
  choices.ShowCo2InSavingsBox = false;
  settings.SaveOptions(choices);
  EXPECT_EQ(store.value("SETUP/PROGRAM/CO2").toString(), "0.412");
  EXPECT_TRUE(store.value("SETUP/PROGRAM/LAM").toBool());
  EXPECT_FALSE(store.value("SETUP/PROGRAM/LCO2").toBool());
  // sync flushes the store to disk so the raw file can be read. QSettings' INI format writes the
  // SETUP group's subkey as PROGRAM\CO2, with a backslash.
  store.sync();
  QFile file(store.fileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("PROGRAM\\CO2=0.412")) << text.toStdString();

  settings.LoadOptions(*state, locale);
  EXPECT_DOUBLE_EQ(state->Options.Co2FactorKgPerKWh, 0.412);
  EXPECT_TRUE(state->Options.ShowAllMethodsPage);
  EXPECT_FALSE(state->Options.ShowCo2InSavingsBox);

  // A factor of 0.0 survives saving and loading instead of turning into the 0.37 default, in line
  // with the loading rule that accepts zero.
  choices.Co2FactorKgPerKWh = 0.0;
  settings.SaveOptions(choices);
  settings.LoadOptions(*state, locale);
  EXPECT_EQ(state->Options.Co2FactorKgPerKWh, 0.0);
}

// SaveOptions writes the preparer to SETUP/USER/PREP and leaves the SETUP/CUSTOMREP/PREP value as
// it was.
TEST_F(ProgramSettingsTest, SavingLeavesTheCustomReportDetailsAlone) {
  Set("SETUP/CUSTOMREP/PREP", "old preparer");
  SetupChoices choices;
  choices.PreparedBy = "new preparer";
  settings.SaveOptions(choices);
  EXPECT_EQ(store.value("SETUP/CUSTOMREP/PREP").toString(), "old preparer");
  EXPECT_EQ(store.value("SETUP/USER/PREP").toString(), "new preparer");
}

}  // namespace
}  // namespace kavro
