#include "storage/setup_choices.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fake_locale.h"

namespace kavro {
namespace {

struct SetupChoicesTest : ::testing::Test {
  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
  test::FakeLocale locale{NumberSeparators{",", " "}};
};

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

TEST_F(SetupChoicesTest, TheDialogShowsTheSymbolInUseForAUserCurrency) {
  state->Options.CustomCurrency = "ABCDE";
  EXPECT_EQ(CurrentChoices(*state).CustomCurrency, "ABCD");  // the field takes 4 characters
  state->Units.CurrencyIndex = 3;
  state->Units.CurrencySymbol = "SEK";  // from an opened analysis file
  EXPECT_EQ(CurrentChoices(*state).CustomCurrency, "SEK");
}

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

}  // namespace
}  // namespace kavro
