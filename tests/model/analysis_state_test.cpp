/*
 * Checks the life cycle of the analysis state. InitialiseAnalysisState fills every group with
 * defaults and takes number separators from the injected FakeLocale, ApplyNumberFormat can then
 * override them, ResetForNewAnalysis returns a used state to a fresh fan or pump analysis, and
 * FinaliseAnalysisState empties its texts. FakeLocale supplies the locale's separators, or none,
 * and records each separator pair the code pushes to the process. That lets a test tell a fallback
 * that also rewrites the process apart from one that leaves it alone. The trailing-separator
 * helper and the fixed-length file magic are checked on their own.
 */
#include "model/analysis_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/parameter_tables.h"
#include "support/fake_locale.h"

namespace kavro {
namespace {

using test::FakeLocale;

// The state is large; keep test instances off the stack.
std::unique_ptr<AnalysisState> Initialised(FakeLocale& locale,
                                           StartupEnvironment environment = {"/opt/kavro/bin/",
                                                                             "/tmp/kavro-x/"}) {
  auto state = std::make_unique<AnalysisState>();
  // Both fields are dirtied before initialisation, so the expectations below prove that
  // InitialiseAnalysisState overwrites them rather than relying on a fresh object.
  state->ProjectName = "left over";
  state->FanAnalysisActive = true;
  InitialiseAnalysisState(*state, environment, locale);
  return state;
}

TEST(AnalysisState, StartsWithTheDefaultsOfEveryGroup) {
  FakeLocale locale;
  const auto state = Initialised(locale);

  // The trailing slashes of the environment paths are gone: "/opt/kavro/bin/" becomes
  // "/opt/kavro/bin", the same result WithoutTrailingSeparator gives below.
  EXPECT_EQ(state->ProgramDir, "/opt/kavro/bin");
  EXPECT_EQ(state->TempDir, "/tmp/kavro-x");
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32E");
  EXPECT_EQ(state->LanguageIndex, 0);
  EXPECT_EQ(state->NumberFormat, 0);
  EXPECT_EQ(state->ApplicationType, "FAN");
  EXPECT_FALSE(state->FanAnalysisActive);
  EXPECT_FALSE(state->PumpAnalysisActive);
  EXPECT_TRUE(state->ProjectName.empty());
  EXPECT_EQ(state->ParameterCount, 0);
  EXPECT_EQ(state->Units.CurrencySymbol, "$");
  EXPECT_EQ(state->Units.PowerUnitLabel, "HP");
  EXPECT_EQ(state->FileMagic, "NORLIND ENERGY FILE");

  const PerformanceCurve& curve = state->Curve;
  EXPECT_EQ(curve.CurveCoefficients, (std::array<double, 4>{1, 1, 1, 1}));
  EXPECT_DOUBLE_EQ(curve.DesignHead, 4.0);
  EXPECT_DOUBLE_EQ(curve.DesignFlow, 67.596);
  EXPECT_DOUBLE_EQ(curve.StaticSetpointHead, 0.8);
  EXPECT_DOUBLE_EQ(curve.AirPowerConstant, 6362);
  EXPECT_DOUBLE_EQ(curve.WaterPowerConstant, 3960);
  // The value -1 in all four slots, together with DesignPointChanged set, is also what
  // ResetForNewAnalysis restores.
  EXPECT_EQ(curve.DesignPointMemory, (std::array<double, 4>{-1, -1, -1, -1}));
  EXPECT_TRUE(curve.DesignPointChanged);

  const TwoSpeedValues& twoSpeed = state->TwoSpeed;
  EXPECT_DOUBLE_EQ(twoSpeed.HighSpeedMotorEfficiency, 90);
  EXPECT_DOUBLE_EQ(twoSpeed.LowSpeedMotorEfficiency, 60);
  EXPECT_DOUBLE_EQ(twoSpeed.TimeAtFullSpeed, 80);
  EXPECT_DOUBLE_EQ(twoSpeed.TimeAtReducedSpeed, 20);
  EXPECT_DOUBLE_EQ(twoSpeed.TimeStopped, 0);
  EXPECT_EQ(twoSpeed.FullSpeedFlowPercent, 100);
  EXPECT_EQ(twoSpeed.LowSpeedFlowPercent, 58);
  EXPECT_EQ(twoSpeed.LowSpeedFlowPercentEstimate, 59);

  const StoredOptions& options = state->Options;
  EXPECT_EQ(options.ReportOptions,
            (std::array<bool, 7>{true, true, false, false, false, true, false}));
  EXPECT_TRUE(options.ShowIntroScreen);
  EXPECT_TRUE(options.ShowUnitsOverview);
  EXPECT_FALSE(options.UseOutlook);
  EXPECT_TRUE(options.FirstRun);
}

TEST(AnalysisState, FirstMatrixPairHoldsTheCubicSystemAndTheRestAreZero) {
  FakeLocale locale;
  const auto state = Initialised(locale);
  const auto& m = state->Curve.CurveMatrices;
  // m[0] is m[1] with its first column replaced by the right-hand side (0, 1.2, 1, 0), as Cramer's
  // rule needs. The rows of m[1] are the zero-slope row and the value rows at flows 0, 1 and 2.
  const double matrix1[4][4] = {{0, 0, 1, 0}, {1.2, 0, 0, 1}, {1, 1, 1, 1}, {0, 4, 2, 1}};
  const double matrix2[4][4] = {{0, 0, 1, 0}, {0, 0, 0, 1}, {1, 1, 1, 1}, {8, 4, 2, 1}};
  // At is 1-based, hence the r - 1 and c - 1 into the plain arrays.
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(m[0].At(r, c), matrix1[r - 1][c - 1]) << r << "," << c;
      EXPECT_EQ(m[1].At(r, c), matrix2[r - 1][c - 1]) << r << "," << c;
    }
  }
  // Every record reports a 4 x 4 shape after initialisation, whether or not it holds any non-zero
  // cell.
  for (const MatrixRecord& record : m) {
    EXPECT_EQ(record.Rows, 4);
    EXPECT_EQ(record.Columns, 4);
  }
  for (std::size_t k = 2; k < m.size(); ++k) {
    for (double cell : m[k].Cells) EXPECT_EQ(cell, 0.0);
  }
}

// One locale scenario: what FakeLocale reports (nullopt when the locale cannot be read), the
// separators the state must end up with, and whether the process separators are expected to be
// rewritten.
struct SeparatorCase {
  const char* name;
  std::optional<NumberSeparators> locale;
  const char* decimal;
  const char* thousand;
  bool processChanged;
};

class LocaleSeparators : public testing::TestWithParam<SeparatorCase> {};

TEST_P(LocaleSeparators, FollowTheLocaleUnlessItCannotBeUsed) {
  const SeparatorCase& c = GetParam();
  FakeLocale locale(c.locale);
  const auto state = Initialised(locale);
  EXPECT_EQ(state->Separators.DecimalSeparator, c.decimal);
  EXPECT_EQ(state->Separators.ThousandSeparator, c.thousand);
  // Only the case with equal characters pushes a pair to the process, exactly once, and that pair
  // is the English "." and ",".
  if (c.processChanged) {
    ASSERT_EQ(locale.processSeparators.size(), 1U);
    EXPECT_EQ(locale.processSeparators[0].DecimalSeparator, ".");
    EXPECT_EQ(locale.processSeparators[0].ThousandSeparator, ",");
  } else {
    EXPECT_TRUE(locale.processSeparators.empty());
  }
}

// Multi-byte separators such as the narrow no-break space are accepted as they are. Equal decimal
// and thousand characters fall back to "." and ",", and an unreadable locale gets the same
// fallback without touching the process.
INSTANTIATE_TEST_SUITE_P(
    , LocaleSeparators,
    testing::Values(SeparatorCase{"english", NumberSeparators{".", ","}, ".", ",", false},
                    SeparatorCase{"german", NumberSeparators{",", "."}, ",", ".", false},
                    SeparatorCase{"french_narrow_space", NumberSeparators{",", "\u202f"}, ",",
                                  "\u202f", false},
                    SeparatorCase{"equal_characters", NumberSeparators{",", ","}, ".", ",", true},
                    SeparatorCase{"unreadable", std::nullopt, ".", ",", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalysisState, NumberFormatOverridesTheLocale) {
  // The unusual locale pair makes format 0 observable. After format 2 gives ",", "." and format 1
  // gives ".", ",", choosing 0 must bring back "'" and " " from the locale rather than keep the
  // last override.
  FakeLocale locale(NumberSeparators{"'", " "});
  const auto state = Initialised(locale);
  ApplyNumberFormat(*state, 2, locale);
  EXPECT_EQ(state->Separators.DecimalSeparator, ",");
  EXPECT_EQ(state->Separators.ThousandSeparator, ".");
  ApplyNumberFormat(*state, 1, locale);
  EXPECT_EQ(state->Separators.DecimalSeparator, ".");
  EXPECT_EQ(state->Separators.ThousandSeparator, ",");
  ApplyNumberFormat(*state, 0, locale);
  EXPECT_EQ(state->Separators.DecimalSeparator, "'");
  EXPECT_EQ(state->Separators.ThousandSeparator, " ");
}

TEST(AnalysisState, TrailingSeparatorIsRemovedOnce) {
  // Exactly one trailing slash or backslash is dropped, so "dir//" keeps one and "/" becomes
  // empty. A path without one comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Program Files\\Kavro\\", "C:\\Program Files\\Kavro"},
      {"C:\\", "C:"},  // the bare drive name; paths append a separator and the name
      {"/usr/bin", "/usr/bin"},
      {"/", ""},
      {"dir//", "dir/"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(WithoutTrailingSeparator(input), expected) << input;
  }
}

TEST(AnalysisState, FileMagicIsExactlyNineteenCharacters) {
  // A default-constructed state already holds the 19-character magic, and assigning a longer text
  // cuts it to those 19 characters.
  AnalysisState state;
  EXPECT_EQ(state.FileMagic.str().size(), 19U);
  state.FileMagic = "NORLIND ENERGY FILE AND MORE";
  EXPECT_EQ(state.FileMagic, "NORLIND ENERGY FILE");
}

TEST(AnalysisState, NewAnalysisResetsStatusAndEveryValue) {
  FakeLocale locale;
  const auto state = Initialised(locale);
  // BuildParameterList must run before the loop indexes both lists. With PumpHeadUnit 5, the pump
  // pass expects entry 20 to be labelled "Bar".
  BuildParameterList(*state, true);
  state->Units.PumpHeadUnit = 5;

  // Fan, then pump, then fan again checks that switching back resets just as fully. Each pass
  // first dirties every field the reset is expected to restore.
  for (Application application : {Application::Fan, Application::Pump, Application::Fan}) {
    state->AnalysisModified = true;
    state->CurrentFileName = "/home/u/old.SVX";
    state->Curve.DesignPointMemory = {1, 2, 3, 4};
    state->Curve.DesignPointChanged = false;
    state->AdvancedModeUsed = true;
    state->ParameterList[5].Value = 123;
    state->StagingParameterList[5].Value = 456;

    ResetForNewAnalysis(*state, application, "Plant room 3");

    const bool fan = application == Application::Fan;
    EXPECT_FALSE(state->AnalysisModified);
    EXPECT_TRUE(state->CurrentFileName.empty());
    EXPECT_EQ(state->FanAnalysisActive, fan);
    EXPECT_EQ(state->PumpAnalysisActive, !fan);
    // ApplicationKind is 1 for fan and 2 for pump. After each reset both the live list and the
    // staging list hold 76 parameters, with entry 5 back at 50.
    EXPECT_EQ(state->ApplicationKind, fan ? 1 : 2);
    EXPECT_EQ(state->ApplicationType, fan ? "FAN" : "PUMP");
    EXPECT_EQ(state->ProjectName, "Plant room 3");
    EXPECT_EQ(state->Curve.DesignPointMemory, (std::array<double, 4>{-1, -1, -1, -1}));
    EXPECT_TRUE(state->Curve.DesignPointChanged);
    EXPECT_FALSE(state->AdvancedModeUsed);
    EXPECT_EQ(state->ParameterCount, 76);
    EXPECT_FLOAT_EQ(state->ParameterList[5].Value, 50);
    EXPECT_FLOAT_EQ(state->StagingParameterList[5].Value, 50);
    EXPECT_EQ(state->ParameterList[20].UnitLabel, fan ? "in.wg" : "Bar");
  }
}

TEST(AnalysisState, FinaliseClearsTheTexts) {
  FakeLocale locale;
  const auto state = Initialised(locale);
  state->ProjectName = "P";
  state->CurrentFileName = "f.SVX";
  state->CustomerInfoLines[3] = "Mr Smith";
  state->Options.RecentFiles[0] = "a.SVX";
  // Texts at the top level, texts in arrays and texts inside Options are emptied alike.
  FinaliseAnalysisState(*state);
  EXPECT_TRUE(state->ProjectName.empty());
  EXPECT_TRUE(state->CurrentFileName.empty());
  EXPECT_TRUE(state->CustomerInfoLines[3].empty());
  EXPECT_TRUE(state->Options.RecentFiles[0].empty());
}

}  // namespace
}  // namespace kavro
