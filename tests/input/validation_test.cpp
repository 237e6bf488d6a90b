/*
 * Tests the input checks. ApplyFieldRange holds a typed number within its parameter entry's range,
 * rewrites it in the field's format, beeps on a change and reports what changed.
 * SystemDataComplete and DesignPointInputsComplete decide which fields the checked option S1 to S4
 * requires. CheckSystemData reports the first inconsistency among heads and powers, showing a box
 * only when asked. Tests clear S1 before checking another option, so only one option is set.
 */
#include "input/validation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/analysis_fixtures.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

using test::AnalysisFixture;
using test::RecordingFeedback;

struct RangeCase {
  const char* name;
  const char* field;
  const char* typed;
  const char* shown;
  int beeps;
};

class FieldRange : public ::testing::TestWithParam<RangeCase> {};

// A changed value costs one beep, a kept value none, and no box is ever shown.
TEST_P(FieldRange, ClampsToTheEntryAndWritesItsDecimals) {
  const RangeCase& c = GetParam();
  AnalysisFixture fixture(Application::Fan);
  RecordingFeedback feedback;
  fixture.form.SetText(c.field, c.typed);
  ApplyFieldRange(*fixture.state, fixture.form, feedback, c.field);
  EXPECT_EQ(fixture.form.Text(c.field), c.shown);
  EXPECT_EQ(feedback.beeps, c.beeps);
  EXPECT_TRUE(feedback.messages.empty());
}

// Values above the maximum or below the minimum are limited, and an empty field takes the minimum
// and beeps. Decimals and grouping follow the field: A106 has one decimal, A120 two, and A109 and
// A126 are grouped. The duty panel copy A101A limits 30 to 24.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRange,
    ::testing::Values(RangeCase{"TimeShareAboveMaximum", "A110", "150", "100", 1},
                      RangeCase{"EmptyDutyFlowTakesMinimum", "A160", "", "1", 1},
                      RangeCase{"EfficiencyBelowMinimumWithOneDecimal", "A106", "40", "50.0", 1},
                      RangeCase{"DriveCostAboveMaximumGrouped", "A109", "200,000,000",
                                "100,000,000", 1},
                      RangeCase{"HeadInsideRangeKeptWithTwoDecimals", "A120", "4.5", "4.50", 0},
                      RangeCase{"MinimumItselfIsKept", "A101", "1", "1", 0},
                      RangeCase{"DutyPanelCopyIsPlain", "A101A", "30", "24", 1},
                      RangeCase{"CostFieldGrouped", "A126", "12345", "12,345", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldRangeModified, MarksTheAnalysisOnlyWhenTheValueDiffersFromTheEntry) {
  AnalysisFixture fixture(Application::Fan);
  RecordingFeedback feedback;
  fixture.form.SetText("A111", "3");  // the entry's value
  ApplyFieldRange(*fixture.state, fixture.form, feedback, "A111");
  // A value equal to the entry's own leaves AnalysisModified false.
  EXPECT_FALSE(fixture.state->AnalysisModified);

  fixture.form.SetText("A111", "4");
  ApplyFieldRange(*fixture.state, fixture.form, feedback, "A111");
  EXPECT_TRUE(fixture.state->AnalysisModified);
  // ApplyFieldRange does not store the text into the entry. Only the modified flag records that 4
  // differs from 3.
  EXPECT_EQ(fixture.state->ParameterList[11].Value, 3.0F);  // the entry keeps its value
}

struct CorrectionCase {
  const char* name;
  const char* field;
  const char* typed;
  std::optional<CorrectionKind> kind;  // none: the field shows the number typed
  const char* became;
};

class FieldCorrections : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(FieldCorrections, SayWhatTheFieldNowShowsInsteadOfTheTypedNumber) {
  const CorrectionCase& c = GetParam();
  AnalysisFixture fixture(Application::Fan);
  RecordingFeedback feedback;
  fixture.form.SetText(c.field, c.typed);
  // The result is empty when the shown number equals the typed one, even if reformatted. Otherwise
  // it names the kind and carries both texts.
  const auto correction = ApplyFieldRange(*fixture.state, fixture.form, feedback, c.field);
  EXPECT_EQ(fixture.form.Text(c.field), c.became);
  ASSERT_EQ(correction.has_value(), c.kind.has_value());
  if (!correction) return;
  EXPECT_EQ(correction->Kind, *c.kind);
  EXPECT_EQ(correction->Typed, c.typed);
  EXPECT_EQ(correction->Became, c.became);
}

// Commas always read as grouping: "72,5" becomes 725, is limited to 100 and is still reported as
// NotANumber. "3,5" becomes 35.00, and letters in "5OO" give 0. Rounded covers more decimals than
// the field shows, 92.46 → 92.5.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldCorrections,
    ::testing::Values(
        CorrectionCase{"CommaDecimalReadsAsGroupingAndIsLimited", "A110", "72,5",
                       CorrectionKind::NotANumber, "100"},
        CorrectionCase{"CommaDecimalInAHead", "A120", "3,5", CorrectionKind::NotANumber, "35.00"},
        CorrectionCase{"LetterOInACost", "A126", "5OO", CorrectionKind::NotANumber, "0"},
        CorrectionCase{"AboveTheMaximum", "A110", "150", CorrectionKind::Limited, "100"},
        CorrectionCase{"BelowTheMinimum", "A106", "40", CorrectionKind::Limited, "50.0"},
        CorrectionCase{"MoreDecimalsThanTheField", "A106", "92.46", CorrectionKind::Rounded,
                       "92.5"},
        CorrectionCase{"OnlyReformatted", "A126", "12345", std::nullopt, "12,345"},
        CorrectionCase{"DecimalsAdded", "A120", "4.5", std::nullopt, "4.50"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldCorrection, GivesTheRangeInTheFieldsFormat) {
  AnalysisFixture fixture(Application::Fan);
  RecordingFeedback feedback;
  fixture.form.SetText("A106", "101");
  const auto correction = ApplyFieldRange(*fixture.state, fixture.form, feedback, "A106");
  ASSERT_TRUE(correction);
  // The range comes as texts in the field's own format, one decimal for A106.
  EXPECT_EQ(correction->Minimum, "50.0");
  EXPECT_EQ(correction->Maximum, "100.0");
  EXPECT_EQ(feedback.beeps, 1);
}

struct CompletenessCase {
  const char* name;
  Application application;
  const char* selection;
  const char* emptied;
  bool complete;
};

class SystemDataCompleteness : public ::testing::TestWithParam<CompletenessCase> {};

TEST_P(SystemDataCompleteness, RequiresTheFieldsOfTheSelection) {
  const CompletenessCase& c = GetParam();
  AnalysisFixture fixture(c.application);
  fixture.form.SetChecked("S1", false);
  if (*c.selection) fixture.form.SetChecked(c.selection, true);
  fixture.form.SetText(c.emptied, "");
  EXPECT_EQ(SystemDataComplete(*fixture.state, fixture.form), c.complete);
}

// Under S1 a fan may leave the design head empty but a pump may not, and S2 needs the shaft power.
// S3 computes the shaft power, so an empty A122 passes for both. S4 needs A123 for a pump and A125
// for a fan. With nothing checked, an empty A105 still passes.
INSTANTIATE_TEST_SUITE_P(
    Selections, SystemDataCompleteness,
    ::testing::Values(
        CompletenessCase{"FanWithoutDesignHead", Application::Fan, "S1", "A120", true},
        CompletenessCase{"PumpWithoutDesignHead", Application::Pump, "S1", "A120", false},
        CompletenessCase{"FanWithoutShaftPower", Application::Fan, "S2", "A122", false},
        CompletenessCase{"ShaftPowerComputedFan", Application::Fan, "S3", "A122", true},
        CompletenessCase{"ShaftPowerComputedPump", Application::Pump, "S3", "A122", true},
        CompletenessCase{"PumpWithoutRemovedDrop", Application::Pump, "S4", "A123", false},
        CompletenessCase{"FanWithoutDrivePower", Application::Fan, "S4", "A125", false},
        CompletenessCase{"NoSelection", Application::Pump, "", "A105", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignPointInputs, NeedTheThreeQuantitiesNotComputed) {
  struct Case {
    const char* selection;
    const char* computed;
    std::vector<const char*> needed;
  };
  // Each option leaves one of A120, A122, A174 and A175 to be computed and needs the other three.
  // A form with nothing checked needs nothing.
  const Case cases[] = {{"S1", "A175", {"A120", "A122", "A174"}},
                        {"S2", "A174", {"A120", "A175", "A122"}},
                        {"S3", "A122", {"A120", "A174", "A175"}},
                        {"S4", "A120", {"A175", "A122", "A174"}}};
  for (const Case& c : cases) {
    AnalysisFixture fixture(Application::Fan);
    fixture.form.SetChecked("S1", false);
    fixture.form.SetChecked(c.selection, true);
    fixture.form.SetText(c.computed, "");
    EXPECT_TRUE(DesignPointInputsComplete(fixture.form)) << c.selection;
    // Each needed field is emptied alone and then restored, so every failure traces to that one
    // field.
    for (const char* field : c.needed) {
      const std::string text = fixture.form.Text(field);
      fixture.form.SetText(field, "");
      EXPECT_FALSE(DesignPointInputsComplete(fixture.form)) << c.selection << " " << field;
      fixture.form.SetText(field, text);
    }
  }
  FormTextMap none;
  EXPECT_TRUE(DesignPointInputsComplete(none));
}

struct SystemDataCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> texts;
  const char* message;  // empty when the check passes
};

class SystemDataCheck : public ::testing::TestWithParam<SystemDataCase> {};

TEST_P(SystemDataCheck, ReportsTheFirstInconsistency) {
  const SystemDataCase& c = GetParam();
  AnalysisFixture fixture(Application::Fan);
  for (const auto& [field, text] : c.texts) fixture.form.SetText(field, text);
  const bool passes = *c.message == '\0';

  RecordingFeedback loud;
  // With messages asked for, a failure shows exactly one information box naming the first
  // inconsistency. The silent run must give the same result with no box.
  EXPECT_EQ(CheckSystemData(*fixture.state, fixture.form, loud, true), passes);
  if (passes) {
    EXPECT_TRUE(loud.messages.empty());
  } else {
    ASSERT_EQ(loud.messages.size(), 1U);
    EXPECT_EQ(loud.messages[0].first, c.message);
    EXPECT_EQ(loud.messages[0].second, MessageKind::Information);
  }

  RecordingFeedback silent;
  EXPECT_EQ(CheckSystemData(*fixture.state, fixture.form, silent, false), passes);
  EXPECT_TRUE(silent.messages.empty());
}

// A design head of 0.02 is too small and 0.03 passes. The removed drop may equal the design head
// but not exceed it, and the static head may not exceed the design head. Shaft power above motor
// power, shaft above drive and motor above drive each fail. Empty motor and drive powers are not
// compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemDataCheck,
    ::testing::Values(
        SystemDataCase{"TypedDesignData", {}, ""},
        SystemDataCase{"HeadTooSmallForTwoDecimals",
                       {{"A120", "0.02"}, {"A121", "0.00"}, {"A123", "0.00"}},
                       "IDS_01"},
        SystemDataCase{"SmallestHeadThatShowsAStep",
                       {{"A120", "0.03"}, {"A121", "0.00"}, {"A123", "0.00"}},
                       ""},
        SystemDataCase{"HeadEqualToRemovedDrop", {{"A123", "4.00"}}, ""},
        SystemDataCase{"HeadBelowRemovedDrop", {{"A123", "4.01"}}, "IDS_02"},
        SystemDataCase{"StaticHeadAboveDesignHead", {{"A121", "4.10"}}, "IDS_03"},
        SystemDataCase{"ShaftAboveMotorPower", {{"A122", "61.00"}}, "IDS_04"},
        SystemDataCase{"ShaftAboveDrivePower", {{"A122", "55.00"}, {"A125", "50.00"}}, "IDS_05"},
        SystemDataCase{"MotorAboveDrivePower", {{"A105", "70.00"}}, "IDS_06"},
        SystemDataCase{"EmptyPowersAreNotCompared", {{"A105", ""}, {"A125", ""}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro
