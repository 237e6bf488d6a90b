/*
 * Tests the setup dialog's model: CurrentChoices reads a SetupChoices from an AnalysisState, and
 * ApplyChoices writes one back and pushes the chosen separators to the fake locale. The tests
 * cover units, currency symbols, number notation, language, a round trip that must change nothing,
 * and the CO2 factor. Co2FactorText and Co2FactorFromText turn the factor into the user's notation
 * and back, accepting only values from 0 to 2.
 */
#include "storage/setup_choices.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/fake_locale.h"

namespace kavro {
namespace {

// The locale's blank thousand separator differs from every fixed notation, so a test can tell when
// the locale was followed.
struct SetupChoicesTest : ::testing::Test {
  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
  test::FakeLocale locale{NumberSeparators{",", " "}};
};

// Notation 2 gives comma decimals with point thousands and hands them to the process once.
// Currency 3 takes the first four characters of the custom text as the symbol, while
// CustomCurrency keeps all five.
TEST_F(SetupChoicesTest, SavedChoicesTakeEffectAtOnce) {
  SetupChoices choices = CurrentChoices(*state);
  choices.FanFlowUnit = 5;
  choices.PumpHeadUnit = 1;
  choices.PowerUnit = 1;
  choices.CurrencyIndex = 3;
  choices.CustomCurrency = "ABCDE";
  choices.NumberFormat = 2;
  choices.LanguageIndex = 1;
  choices.ShowIntroScreen = false;
  choices.ReportOptions[3] = true;
  choices.PreparedBy = "A. Engineer\nSales";
  ApplyChoices(*state, choices, locale);

  EXPECT_EQ(state->Units.FanFlowUnit, 5);
  EXPECT_EQ(state->Units.PumpHeadUnit, 1);
  EXPECT_EQ(state->Units.PowerUnitLabel, "kW");
  EXPECT_EQ(state->Units.CurrencySymbol, "ABCD");
  EXPECT_EQ(state->Options.CustomCurrency, "ABCDE");
  EXPECT_EQ(state->Separators.DecimalSeparator, ",");
  EXPECT_EQ(state->Separators.ThousandSeparator, ".");
  ASSERT_EQ(locale.processSeparators.size(), 1u);
  EXPECT_EQ(locale.processSeparators[0].DecimalSeparator, ",");
  EXPECT_EQ(locale.processSeparators[0].ThousandSeparator, ".");
  EXPECT_EQ(state->LanguageIndex, 1);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");
  EXPECT_FALSE(state->Options.ShowIntroScreen);
  EXPECT_TRUE(state->Options.ReportOptions[3]);
  EXPECT_EQ(state->Options.PreparedBy, "A. Engineer\nSales");
}

// Index 1 keeps a trailing blank in its symbol. The custom symbol is cut to four characters, not
// bytes: each of those letters takes more than one byte in UTF-8, yet four whole letters remain.
TEST_F(SetupChoicesTest, CurrencyChoicesGiveTheirSymbols) {
  const struct {
    int index;
    const char* custom;
    const char* symbol;
  } cases[] = {
      {0, "XY", "$"}, {1, "XY", "£ "}, {2, "XY", "€"}, {3, "XY", "XY"}, {3, "ÅÄÖÜß", "ÅÄÖÜ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    SetupChoices choices = CurrentChoices(*state);
    choices.CurrencyIndex = c.index;
    choices.CustomCurrency = c.custom;
    ApplyChoices(*state, choices, locale);
    EXPECT_EQ(state->Units.CurrencySymbol, c.symbol);
    EXPECT_EQ(state->Units.CurrencyIndex, c.index);
  }
}

// Notation 0 takes both separators from the locale, here comma and blank, and the blank also
// reaches the process.
TEST_F(SetupChoicesTest, NotationZeroFollowsTheLocale) {
  SetupChoices choices = CurrentChoices(*state);
  choices.NumberFormat = 1;
  ApplyChoices(*state, choices, locale);
  EXPECT_EQ(state->Separators.DecimalSeparator, ".");
  choices.NumberFormat = 0;
  ApplyChoices(*state, choices, locale);
  EXPECT_EQ(state->Separators.DecimalSeparator, ",");
  EXPECT_EQ(state->Separators.ThousandSeparator, " ");
  EXPECT_EQ(locale.processSeparators.back().ThousandSeparator, " ");
}

// The dialog field is limited to four characters, and with the custom index chosen it shows the
// symbol in use, which can differ from the stored custom text.
TEST_F(SetupChoicesTest, TheDialogShowsTheSymbolInUseForAUserCurrency) {
  state->Options.CustomCurrency = "ABCDE";
  EXPECT_EQ(CurrentChoices(*state).CustomCurrency, "ABCD");  // the field takes 4 characters
  state->Units.CurrencyIndex = 3;
  state->Units.CurrencySymbol = "SEK";  // from an opened analysis file
  EXPECT_EQ(CurrentChoices(*state).CustomCurrency, "SEK");
}

// The state is given values no dialog default would restore, so any field ApplyChoices resets
// would show.
TEST_F(SetupChoicesTest, ChoicesOfAnUnchangedDialogLeaveTheStateAsItWas) {
  state->Units.PumpFlowUnit = 4;
  state->Units.PowerUnit = 1;
  state->Units.PowerUnitLabel = "kW";
  state->Options.LogoFile = "/home/a/logo.png";
  state->Options.ShowPreviewThumbnails = true;
  ApplyChoices(*state, CurrentChoices(*state), locale);
  EXPECT_EQ(state->Units.PumpFlowUnit, 4);
  EXPECT_EQ(state->Units.PowerUnitLabel, "kW");
  EXPECT_EQ(state->Options.LogoFile, "/home/a/logo.png");
  EXPECT_TRUE(state->Options.ShowPreviewThumbnails);
}

// The default factor is 0.37, and the new factor must survive a further CurrentChoices.
TEST_F(SetupChoicesTest, CarryTheCo2FactorAndTheReportSwitches) {
  SetupChoices choices = CurrentChoices(*state);
  EXPECT_DOUBLE_EQ(choices.Co2FactorKgPerKWh, 0.37);
  EXPECT_FALSE(choices.ShowAllMethodsPage);
  EXPECT_TRUE(choices.ShowCo2InSavingsBox);
  choices.Co2FactorKgPerKWh = 0.412;
  choices.ShowAllMethodsPage = true;
  choices.ShowCo2InSavingsBox = false;
  ApplyChoices(*state, choices, locale);
  EXPECT_DOUBLE_EQ(state->Options.Co2FactorKgPerKWh, 0.412);
  EXPECT_TRUE(state->Options.ShowAllMethodsPage);
  EXPECT_FALSE(state->Options.ShowCo2InSavingsBox);
  EXPECT_DOUBLE_EQ(CurrentChoices(*state).Co2FactorKgPerKWh, 0.412);
}

struct Co2TextCase {
  const char* name;
  double factor;
  NumberSeparators separators;
  const char* text;
};

class Co2FactorShown : public ::testing::TestWithParam<Co2TextCase> {};

// Each text must also read back to the same factor under the same separators.
TEST_P(Co2FactorShown, InTheUsersNotationWithTwoToFourDecimals) {
  const Co2TextCase& c = GetParam();
  EXPECT_EQ(Co2FactorText(c.factor, c.separators), c.text);
  EXPECT_DOUBLE_EQ(*Co2FactorFromText(c.text, c.separators), c.factor);  // reads back
}

// The text keeps at least two decimals and up to four: 2.0 in comma notation gives "2,00", and
// 0.385 keeps its three.
INSTANTIATE_TEST_SUITE_P(Factors, Co2FactorShown,
                         ::testing::Values(Co2TextCase{"Default", 0.37, {".", ","}, "0.37"},
                                           Co2TextCase{"CommaDecimals", 0.37, {",", "."}, "0,37"},
                                           Co2TextCase{"Zero", 0.0, {".", ","}, "0.00"},
                                           Co2TextCase{"Whole", 2.0, {",", " "}, "2,00"},
                                           Co2TextCase{"ThreeDecimals", 0.385, {".", ","}, "0.385"},
                                           Co2TextCase{
                                               "FourDecimals", 0.4125, {",", "."}, "0,4125"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Co2InputCase {
  const char* name;
  const char* text;
  NumberSeparators separators;
  std::optional<double> factor;
};

class Co2FactorTyped : public ::testing::TestWithParam<Co2InputCase> {};

// Blanks around the number are allowed. Values outside 0 to 2, empty text, the other notation's
// decimal mark, a second point and exponent form all give no value.
TEST_P(Co2FactorTyped, IsANumberFromZeroToTheMost) {
  const Co2InputCase& c = GetParam();
  const std::optional<double> factor = Co2FactorFromText(c.text, c.separators);
  ASSERT_EQ(factor.has_value(), c.factor.has_value());
  if (factor) {
    EXPECT_DOUBLE_EQ(*factor, *c.factor);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Co2FactorTyped,
    ::testing::Values(Co2InputCase{"Point", "0.5", {".", ","}, 0.5},
                      Co2InputCase{"Comma", "0,42", {",", "."}, 0.42},
                      Co2InputCase{"Blanks", " 0.3 ", {".", ","}, 0.3},
                      Co2InputCase{"Zero", "0", {".", ","}, 0.0},
                      Co2InputCase{"TheMost", "2", {".", ","}, 2.0},
                      Co2InputCase{"AboveTheMost", "2.01", {".", ","}, std::nullopt},
                      Co2InputCase{"Negative", "-0.1", {".", ","}, std::nullopt},
                      Co2InputCase{"Empty", "", {".", ","}, std::nullopt},
                      Co2InputCase{"Word", "abc", {".", ","}, std::nullopt},
                      Co2InputCase{"OtherNotation", "0,5", {".", ","}, std::nullopt},
                      Co2InputCase{"TwoPoints", "0.3.1", {".", ","}, std::nullopt},
                      Co2InputCase{"Exponent", "4e-1", {".", ","}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro
