/*
 * Tests ValidateCurveEntries, which checks the curve point and efficiency fields against the fan
 * fixture's design point: design flow 68,391.50, design head 4.00 and peak efficiency 86.0. A
 * failed check writes its message text to the note line NOTE2 whether or not messages are asked
 * for. It records a box in RecordingFeedback only when they are. Some checks also rewrite field
 * texts. The returned result is the same in both modes.
 */
#include "input/curve_entry_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/analysis_fixtures.h"
#include "support/main_window_messages.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

using test::AnalysisFixture;
using test::MainWindowMessages;
using test::RecordingFeedback;

using Texts = std::vector<std::pair<const char*, const char*>>;

struct CurveCase {
  const char* name;
  Texts texts;
  bool horizontal;
  bool valid;
  // The key is also the key of the only box expected when messages are asked for.
  const char* note;  // key of the note line's text; empty when the note stays hidden
  Texts shown;       // field texts afterwards
};

class CurveEntries : public ::testing::TestWithParam<CurveCase> {};

// These cases give the point rules. Point 1 at the design flow and head fails with IDS_60 when
// point 1 must be horizontal, and passes otherwise. At the design flow with another head it fails
// with IDS_61. Point 2 on the design point fails with IDS_64. Point 2 at its default flow with a
// head of 4.50, above the design head, fails with IDS_66.
TEST_P(CurveEntries, FailWithANoteAndABoxOnlyWhenAsked) {
  const CurveCase& c = GetParam();
  // Each mode gets a fresh fixture and feedback, so texts rewritten in the silent run do not reach
  // the second run.
  for (const bool showMessages : {false, true}) {
    AnalysisFixture fixture(Application::Fan);
    fixture.form.SetChecked("HORIZ", c.horizontal);
    for (const auto& [field, text] : c.texts) fixture.form.SetText(field, text);
    RecordingFeedback feedback;

    EXPECT_EQ(ValidateCurveEntries(*fixture.state, fixture.form, feedback, MainWindowMessages(),
                                   showMessages),
              c.valid);

    const bool noted = *c.note != '\0';
    EXPECT_EQ(fixture.form.IsVisible("NOTE2"), noted);
    std::vector<std::string> expectedBoxes;
    if (noted) {
      EXPECT_EQ(fixture.form.Text("NOTE2"), MainWindowMessages().LookUpText(c.note));
      // The box carries the same key as the note and is expected only in the run that asks for
      // messages.
      if (showMessages) expectedBoxes.push_back(c.note);
    }
    EXPECT_EQ(feedback.Keys(), expectedBoxes) << "show messages " << showMessages;
    for (const auto& [field, text] : c.shown) EXPECT_EQ(fixture.form.Text(field), text) << field;
  }
}

// These cases give the efficiency rules. A design efficiency that differs from the peak at the
// peak flow fails with IDS_69. A typed design efficiency above the peak is replaced by 86.0 with
// note IDS_70. The check still passes when 86.0 is not above the peak in A145 (86.5) and fails
// when it is (85). A system efficiency above the peak fails with IDS_71 and goes into A144. The
// additional efficiency must lie from half the peak, 43.0 inclusive, up to the peak; otherwise it
// fails with IDS_75 or IDS_74.
INSTANTIATE_TEST_SUITE_P(
    Fan, CurveEntries,
    ::testing::Values(
        CurveCase{"TypedDesignData", {}, true, true, "", {{"A153", "68,391.50"}}},
        CurveCase{"HorizontalPoint1AtDesignFlow",
                  {{"A152", "68,391.50"}, {"A155", "4.00"}},
                  true,
                  false,
                  "IDS_60",
                  {}},
        CurveCase{"Point1AtDesignPointWithoutHorizontalTangent",
                  {{"A152", "68,391.50"}, {"A155", "4.00"}},
                  false,
                  true,
                  "",
                  {}},
        CurveCase{"Point1AtDesignFlowWithAnotherPressure",
                  {{"A152", "68,391.50"}, {"A155", "4.80"}},
                  false,
                  false,
                  "IDS_61",
                  {}},
        CurveCase{"Point2AtDesignPoint",
                  {{"A154", "68,391.50"}, {"A157", "4.00"}},
                  true,
                  false,
                  "IDS_64",
                  {}},
        CurveCase{
            "Point2BeyondDesignFlowAbovePressure", {{"A157", "4.50"}}, true, false, "IDS_66", {}},
        CurveCase{
            "TypedEfficiencyDiffersAtPeakFlow", {{"A144", "80.0"}}, true, false, "IDS_69", {}},
        CurveCase{"TypedEfficiencyAbovePeakButFlowImpliesLess",
                  {{"A150", "70,000.00"}, {"A144", "90"}, {"A145", "86.5"}},
                  true,
                  true,
                  "IDS_70",
                  {{"A144", "86.0"}, {"A145", "86.5"}}},
        CurveCase{"TypedEfficiencyAbovePeakAndFlowImpliesMore",
                  {{"A150", "70,000.00"}, {"A144", "90"}, {"A145", "85"}, {"A146", "68"}},
                  true,
                  false,
                  "IDS_70",
                  {{"A144", "86.0"}, {"A145", "85.0"}}},
        CurveCase{"SystemEfficiencyAbovePeak",
                  {{"A174", "88.0"}},
                  true,
                  false,
                  "IDS_71",
                  {{"A144", "88.0"}}},
        CurveCase{"AdditionalAbovePeak",
                  {{"A146", "90"}, {"A145", "86"}},
                  true,
                  false,
                  "IDS_74",
                  {{"A146", "90.0"}, {"A145", "86.0"}}},
        CurveCase{"AdditionalExactlyHalfThePeak", {{"A146", "43.0"}}, true, true, "", {}},
        CurveCase{"AdditionalBelowHalfThePeak",
                  {{"A146", "42.9"}, {"A145", "86"}},
                  true,
                  false,
                  "IDS_75",
                  {{"A146", "42.9"}, {"A145", "86.0"}}},
        CurveCase{"AdditionalAtPeakFlowWithPeakEfficiency",
                  {{"A151", "68,391.50"}, {"A146", "86.0"}},
                  true,
                  true,
                  "",
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An end flow in A159 below the design flow is set back to twice the design flow, 2 × 68,391.50 =
// 136,783.00, and A158 is set to 0. The information box IDS_10 appears even in silent mode, and
// the check passes with the note hidden.
TEST(CurveEndPoint, BelowDesignFlowIsResetWithABoxEvenWhenSilent) {
  AnalysisFixture fixture(Application::Fan);
  fixture.Set({{"A159", "50,000.00"}, {"A158", "1,000.00"}});
  RecordingFeedback feedback;
  EXPECT_TRUE(
      ValidateCurveEntries(*fixture.state, fixture.form, feedback, MainWindowMessages(), false));
  ASSERT_EQ(feedback.messages.size(), 1U);
  EXPECT_EQ(feedback.messages[0].first, "IDS_10");
  EXPECT_EQ(feedback.messages[0].second, MessageKind::Information);
  EXPECT_EQ(fixture.form.Text("A159"), "136,783.00");
  EXPECT_EQ(fixture.form.Text("A158"), "0");
  EXPECT_FALSE(fixture.form.IsVisible("NOTE2"));
}

// An empty point 2 flow ends the checks as valid before the efficiency checks run. So an
// additional efficiency of 10.0, far below half the peak, raises nothing even with messages asked
// for.
TEST(CurveEntryPoints, MissingPointFlowEndsTheCheckAsValid) {
  AnalysisFixture fixture(Application::Fan);
  fixture.Set({{"A154", ""}, {"A146", "10.0"}});  // would fail the efficiency checks
  RecordingFeedback feedback;
  EXPECT_TRUE(
      ValidateCurveEntries(*fixture.state, fixture.form, feedback, MainWindowMessages(), true));
  EXPECT_TRUE(feedback.messages.empty());
}

// IDS_73, an additional point at the peak flow with an efficiency other than the peak, fails
// without any note and gives a box only when messages are asked for.
TEST(CurveEntryEfficiencies, AdditionalAtPeakFlowWithAnotherEfficiencyIsOnlyABox) {
  AnalysisFixture fixture(Application::Fan);
  fixture.Set({{"A151", "68,391.50"}, {"A146", "80.0"}});
  for (const bool showMessages : {false, true}) {
    RecordingFeedback feedback;
    EXPECT_FALSE(ValidateCurveEntries(*fixture.state, fixture.form, feedback, MainWindowMessages(),
                                      showMessages));
    EXPECT_FALSE(fixture.form.IsVisible("NOTE2"));
    EXPECT_EQ(feedback.Keys(),
              showMessages ? std::vector<std::string>{"IDS_73"} : std::vector<std::string>{});
  }
}

// With the efficiency entered, a design efficiency above the peak gives the design flow back.
struct EfficiencyLockCase {
  const char* name;
  Application application;
  int powerUnit;
  const char* shaft;
  double designHead;
  const char* efficiency;
  const char* peak;
  const char* designFlow;
};

class EfficiencyLock : public ::testing::TestWithParam<EfficiencyLockCase> {};

// With LOCKA149 cleared, LOCKA144 checked and A144 enabled, a design efficiency above the peak
// fails with IDS_76 as both box and note. A149 is rewritten from the typed efficiency, not the
// peak, as factor × efficiency × shaft power / head. A144 is rewritten with one decimal.
TEST_P(EfficiencyLock, DesignEfficiencyAbovePeakRewritesTheDesignFlow) {
  const EfficiencyLockCase& c = GetParam();
  AnalysisFixture fixture(c.application);
  // PowerUnit 1 makes the typed shaft power kilowatts, so the kilowatt case must give the same
  // flow as the horsepower case.
  fixture.state->Units.PowerUnit = c.powerUnit;
  fixture.state->Curve.DesignHead = c.designHead;
  fixture.form.SetChecked("LOCKA149", false);
  fixture.form.SetChecked("LOCKA144", true);
  fixture.form.SetEnabled("A144", true);
  fixture.Set({{"A122", c.shaft}, {"A144", c.efficiency}, {"A145", c.peak}});
  RecordingFeedback feedback;
  EXPECT_FALSE(
      ValidateCurveEntries(*fixture.state, fixture.form, feedback, MainWindowMessages(), true));
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_76"});
  EXPECT_EQ(fixture.form.Text("NOTE2"), MainWindowMessages().LookUpText("IDS_76"));
  EXPECT_EQ(fixture.form.Text("A149"), c.designFlow);
  EXPECT_EQ(fixture.form.Text("A144"), std::string(c.efficiency) + ".0");
}

INSTANTIATE_TEST_SUITE_P(
    Applications, EfficiencyLock,
    ::testing::Values(
        // 6362 x 0.9 x 50 / 4
        EfficiencyLockCase{"Fan", Application::Fan, 0, "50.00", 4.0, "90", "86.0", "71,572.50"},
        // 37.3 kW is 50 HP
        EfficiencyLockCase{"FanInKilowatts", Application::Fan, 1, "37.30", 4.0, "90", "86.0",
                           "71,572.50"},
        // 3960 x 0.8 x 30 / 100
        EfficiencyLockCase{"Pump", Application::Pump, 0, "30.00", 100.0, "80", "75.0", "950.40"}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero design head makes the check fail before any note or box is produced.
TEST(CurveEntryFaults, ZeroDesignHeadFailsWithoutAMessage) {
  AnalysisFixture fixture(Application::Fan);
  fixture.state->Curve.DesignHead = 0.0;
  RecordingFeedback feedback;
  EXPECT_FALSE(
      ValidateCurveEntries(*fixture.state, fixture.form, feedback, MainWindowMessages(), true));
  EXPECT_TRUE(feedback.messages.empty());
  EXPECT_FALSE(fixture.form.IsVisible("NOTE2"));
}

}  // namespace
}  // namespace kavro
