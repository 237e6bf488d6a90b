/*
 * Tests BuildPerformanceCurve, which reads the design point, efficiencies and curve points from
 * the form into state->Curve, writes derived texts and labels back, and fits the head curve. On a
 * numerical fault it returns false and sets CalculationFailed without a box, keeping work done
 * before the fault. Further tests cover the helpers. They derive default curve points, apply
 * dependent defaults once per new text, remember the design point, and copy design texts to the
 * system data fields. CurveBuild joins the fixture with recording feedback and the shared message
 * table.
 */
#include "input/performance_curve_build.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "i18n/translation_table.h"
#include "support/analysis_fixtures.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

// The table is read from the resource file once and shared by every test. Binary mode keeps the
// stored CR LF line ends intact for Parse.
const TranslationTable& Messages() {
  static const TranslationTable table = [] {
    std::ifstream in(std::string(KAVRO_RESOURCE_DIR) + "/i18n/TFANFORM.lng", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return TranslationTable::Parse(content.str());
  }();
  return table;
}

constexpr const char* kLimitedNote =
    "Design Point Efficiency has been limited to the Peak Efficiency!";

struct CurveBuild : test::AnalysisFixture {
  explicit CurveBuild(Application application = Application::Fan)
      : test::AnalysisFixture(application) {}
  bool Build() { return BuildPerformanceCurve(*state, form, feedback, Messages()); }
  const PerformanceCurve& curve() const { return state->Curve; }
  test::RecordingFeedback feedback;
};

TEST(BuildPerformanceCurve, DefaultFanDataGiveTheHorizontalCubicAndItsParabola) {
  CurveBuild b;
  ASSERT_TRUE(b.Build());
  // The coefficients give head over design head as a polynomial in x, flow over design flow,
  // highest power first. The cubic -0.1x³ - 0.1x² + 1.2 gives 1.2 at x = 0 (4.8 / 4.0), 1.0 at x =
  // 1 and 0 at x = 2, with zero slope at 0. The parabola -0.4x² + 0.2x + 1.2 passes the same three
  // points.
  const double c[] = {-0.1, -0.1, 0.0, 1.2};
  const double d[] = {-0.4, 0.2, 1.2, 0.0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(b.curve().CurveCoefficients[k], c[k], 1e-12) << k;
    EXPECT_NEAR(b.curve().QuadraticCoefficients[k], d[k], 1e-12) << k;
  }
  EXPECT_FALSE(b.state->CalculationFailed);
  EXPECT_TRUE(b.feedback.messages.empty());
}

TEST(BuildPerformanceCurve, StoresTheDesignPointAndEfficienciesInInternalUnits) {
  CurveBuild b;
  ASSERT_TRUE(b.Build());
  // Efficiencies are stored as fractions. The additional point lies at half the design flow,
  // 34,195.75, with 0.8 of the peak, 0.688. The curve ends at twice the design flow, 136,783.
  const PerformanceCurve& c = b.curve();
  EXPECT_DOUBLE_EQ(c.DesignHead, 4.0);
  EXPECT_DOUBLE_EQ(c.StaticSetpointHead, 0.8);
  EXPECT_DOUBLE_EQ(c.RemovedPressureDrop, 0.4);
  EXPECT_DOUBLE_EQ(c.ShaftPower, 50.0);
  EXPECT_DOUBLE_EQ(c.DesignFlow, 68391.5);
  EXPECT_DOUBLE_EQ(c.DesignEfficiency, 0.86);
  EXPECT_DOUBLE_EQ(c.PeakEfficiency, 0.86);
  EXPECT_DOUBLE_EQ(c.AdditionalPointEfficiency, 0.688);
  EXPECT_DOUBLE_EQ(c.PeakEfficiencyFlow, 68391.5);
  EXPECT_DOUBLE_EQ(c.AdditionalPointFlow, 34195.75);
  EXPECT_DOUBLE_EQ(c.DesignLimitFlow, 0.0);
  EXPECT_DOUBLE_EQ(c.CurveEndFlow, 136783.0);
  EXPECT_DOUBLE_EQ(c.DesignLimitFraction, 0.0);
  EXPECT_DOUBLE_EQ(c.DesignPointHead, 4.0);
  EXPECT_DOUBLE_EQ(c.CurvePoint1Head, 4.8);
  EXPECT_DOUBLE_EQ(c.CurvePoint2Flow, 136783.0);
  EXPECT_EQ(b.form.Text("A144"), "86.0");
  EXPECT_EQ(b.form.Text("A147"), "86.0");
  EXPECT_EQ(b.form.Text("A148"), "77.4");
  EXPECT_EQ(b.form.Text("A153"), "68,391.50");
  EXPECT_EQ(b.form.Text("A156"), "4.00");
  EXPECT_FALSE(b.form.IsVisible("NOTE2"));
}

TEST(BuildPerformanceCurve, NormalisedValueLabelsShowTheDesignPointAsHundredPercent) {
  CurveBuild b;
  ASSERT_TRUE(b.Build());
  const std::pair<const char*, const char*> labels[] = {
      {"H1", "120%"}, {"H2", "100%"}, {"H3", "0%"}, {"Q1", "0%"}, {"Q2", "100%"}, {"Q3", "200%"}};
  for (const auto& [label, text] : labels) EXPECT_EQ(b.form.Text(label), text) << label;
}

TEST(BuildPerformanceCurve, ParabolaWhenPointOneIsNotHorizontal) {
  CurveBuild b;
  b.form.SetChecked("HORIZ", false);
  ASSERT_TRUE(b.Build());
  // Without the horizontal tangent the curve is the parabola itself, and its unused highest
  // coefficient is exactly 0.
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(b.curve().CurveCoefficients[k], b.curve().QuadraticCoefficients[k], 1e-12) << k;
  }
  EXPECT_EQ(b.curve().CurveCoefficients[3], 0.0);
}

TEST(BuildPerformanceCurve, EndFlowBelowStartFlowIsCorrectedWithOneMessage) {
  struct Case {
    Application application;
    const char* key;
    const char* startText;
  };
  // A start flow above the end flow gives one information box, IDS_25 for a fan and IDS_27 for a
  // pump. It resets A158 to 0 or 100.00 respectively. The build still succeeds, with
  // DesignLimitFlow at 100 and its fraction taken against the design flow.
  for (const Case& c :
       {Case{Application::Fan, "IDS_25", "0"}, Case{Application::Pump, "IDS_27", "100.00"}}) {
    CurveBuild b(c.application);
    b.Set({{"A158", "150.00"}, {"A159", "100.00"}});
    EXPECT_TRUE(b.Build());
    ASSERT_EQ(b.feedback.messages.size(), 1u);
    EXPECT_EQ(b.feedback.messages[0].first, c.key);
    EXPECT_EQ(b.feedback.messages[0].second, MessageKind::Information);
    EXPECT_EQ(b.form.Text("A158"), c.startText);
    EXPECT_DOUBLE_EQ(b.curve().DesignLimitFlow, 100.0);
    EXPECT_DOUBLE_EQ(b.curve().DesignLimitFraction, 100.0 / b.curve().DesignFlow);
  }
}

// A design efficiency above the peak is lowered to the peak, and A149 is recomputed from the peak
// in the chosen flow unit. Only the note appears, never a box. The second build with A174 at the
// peak shows that a build without the limitation hides and clears the note.
TEST(BuildPerformanceCurve, DesignEfficiencyAbovePeakIsLimitedWithANote) {
  struct Case {
    Application application;
    const char* designEfficiency;
    const char* peak;
    const char* expectedPeakText;
    int fanFlowUnit;
    const char* expectedFlow;  // K x peak x shaft power / head, in the display unit
  };
  const Case cases[] = {
      // 6362 x 0.86 x 50 / 4 = 68,391.5 cfm = 116,197.1585 m3/h.
      {Application::Fan, "90.0", "86.0", "86.0", 2, "116,197.16"},
      // 3960 x 0.75 x 30 / 100 = 891 gpm.
      {Application::Pump, "80.0", "75.0", "75.0", 0, "891.00"},
  };
  for (const Case& c : cases) {
    CurveBuild b(c.application);
    b.state->Units.FanFlowUnit = c.fanFlowUnit;
    b.Set({{"A174", c.designEfficiency}, {"A145", c.peak}, {"A149", "1,000.00"}});
    ASSERT_TRUE(b.Build());
    EXPECT_EQ(b.form.Text("A144"), c.expectedPeakText);
    EXPECT_EQ(b.form.Text("A149"), c.expectedFlow);
    EXPECT_EQ(b.form.Text("NOTE2"), kLimitedNote);
    EXPECT_TRUE(b.form.IsVisible("NOTE1"));
    EXPECT_TRUE(b.form.IsVisible("BEVELNOTE"));
    EXPECT_TRUE(b.feedback.messages.empty());

    // A later build without the limitation clears the note.
    b.form.SetText("A174", c.peak);
    ASSERT_TRUE(b.Build());
    EXPECT_FALSE(b.form.IsVisible("NOTE2"));
    EXPECT_EQ(b.form.Text("NOTE2"), "");
  }
}

// The design efficiency is first held at 100.0, which is not above a peak of 100.0, so no note
// appears.
TEST(BuildPerformanceCurve, DesignEfficiencyAboveHundredPercentIsHeldAtHundred) {
  CurveBuild b;
  b.Set({{"A174", "120.0"}, {"A145", "100.0"}});
  ASSERT_TRUE(b.Build());
  EXPECT_EQ(b.form.Text("A144"), "100.0");
  EXPECT_DOUBLE_EQ(b.curve().DesignEfficiency, 1.0);
  EXPECT_FALSE(b.form.IsVisible("NOTE2"));
}

// With A144 enabled the efficiency comes from the typed flow. The computed 74.995 % is stored as
// 0.75, the value of its one-decimal text.
TEST(BuildPerformanceCurve, EnabledEfficiencyFieldIsComputedFromTheFlow) {
  CurveBuild b;
  b.form.SetEnabled("A144", true);
  // 59,640 / (6362 x 50 / 4) = 0.74995 -> 75.0 %.
  b.Set({{"A149", "59,640.00"}});
  ASSERT_TRUE(b.Build());
  EXPECT_EQ(b.form.Text("A144"), "75.0");
  EXPECT_DOUBLE_EQ(b.curve().DesignEfficiency, 0.75);
}

// With A153 disabled the build keeps the DesignFlow already in the state, shows it in A153 and
// leaves A149 as typed. Once A153 is enabled, the flow is computed from the entered efficiency and
// written to A149.
TEST(BuildPerformanceCurve, EnteredEfficiencyKeepsTheFlowWhileTheDesignFlowFieldIsDisabled) {
  CurveBuild b;
  b.form.SetChecked("LOCKA149", false);
  b.form.SetChecked("LOCKA144", true);
  b.Set({{"A144", "80.0"}, {"A149", "5.00"}});
  b.state->Curve.DesignFlow = 1234.0;
  ASSERT_TRUE(b.Build());
  EXPECT_DOUBLE_EQ(b.curve().DesignEfficiency, 0.8);
  EXPECT_DOUBLE_EQ(b.curve().DesignFlow, 1234.0);
  EXPECT_EQ(b.form.Text("A149"), "5.00");
  EXPECT_EQ(b.form.Text("A153"), "1,234.00");
  EXPECT_EQ(b.form.Text("A147"), "80.0");

  b.form.SetEnabled("A153", true);
  ASSERT_TRUE(b.Build());
  EXPECT_DOUBLE_EQ(b.curve().DesignFlow, 63620.0);  // 6362 x 0.8 x 50 / 4
  EXPECT_EQ(b.form.Text("A149"), "63,620.00");
}

TEST(BuildPerformanceCurve, ShaftPowerInKilowattsIsReadAsHorsepower) {
  CurveBuild b;
  // PowerUnit 1 marks the typed shaft power as kilowatts. 37.30 kW divided by 0.746 kW per
  // horsepower is 50.
  b.state->Units.PowerUnit = 1;
  b.Set({{"A122", "37.30"}});
  ASSERT_TRUE(b.Build());
  EXPECT_NEAR(b.curve().ShaftPower, 50.0, 1e-12);
}

TEST(BuildPerformanceCurve, ZeroFanDesignFlowIsReplaced) {
  CurveBuild b;
  // A zero fan design flow becomes 0.0001, so later divisions stay finite. Point 2 at 0.02 then
  // shows as 0.02 / 0.0001 = 200 times the design flow, "20,000%", while the limit fraction stays
  // 0.
  b.Set({{"A149", "0.00"}, {"A154", "0.02"}});
  ASSERT_TRUE(b.Build());
  EXPECT_DOUBLE_EQ(b.curve().DesignFlow, 0.0001);
  EXPECT_DOUBLE_EQ(b.curve().DesignLimitFraction, 0.0);
  EXPECT_EQ(b.form.Text("Q3"), "20,000%");
}

// A pump keeps its zero design flow, so the build fails at the first division by it.
TEST(BuildPerformanceCurve, ZeroPumpDesignFlowFailsWhereItIsDividedBy) {
  CurveBuild b(Application::Pump);
  b.Set({{"A149", "0.00"}, {"A120", "90.00"}});
  // These preset coefficients reveal whether the fit ran: they must still be 7 afterwards.
  b.state->Curve.CurveCoefficients = {7.0, 7.0, 7.0, 7.0};
  EXPECT_FALSE(b.Build());
  EXPECT_TRUE(b.state->CalculationFailed);
  EXPECT_TRUE(b.feedback.messages.empty());
  // Work done before the fault stays; the fit and what follows the fault did not run.
  EXPECT_DOUBLE_EQ(b.curve().DesignHead, 90.0);
  EXPECT_EQ(b.form.Text("A147"), "75.0");
  EXPECT_EQ(b.form.Text("A153"), "891.00");
  EXPECT_EQ(b.form.Text("H2"), "");
  EXPECT_EQ(b.curve().CurveCoefficients[0], 7.0);
}

TEST(BuildPerformanceCurve, SingularCurvePointsSetCalculationFailed) {
  struct Case {
    bool horizontal;
    const char* point1Flow;
    const char* point1Head;
    const char* point2Flow;
    const char* point2Head;
  };
  const Case cases[] = {
      // Point 1 on the design point: the parabola's system is singular.
      {false, "68,391.50", "4.00", "136,783.00", "0.00"},
      // Points 1 and 2 at the same flow and head.
      {true, "100,000.00", "2.00", "100,000.00", "2.00"},
  };
  // Both point sets make the fit's linear system singular, for the parabola and for the horizontal
  // cubic alike. Each build returns false with CalculationFailed set and no box.
  for (const Case& c : cases) {
    CurveBuild b;
    b.form.SetChecked("HORIZ", c.horizontal);
    b.Set({{"A152", c.point1Flow},
           {"A155", c.point1Head},
           {"A154", c.point2Flow},
           {"A157", c.point2Head}});
    EXPECT_FALSE(b.Build()) << c.horizontal;
    EXPECT_TRUE(b.state->CalculationFailed);
    EXPECT_TRUE(b.feedback.messages.empty());
  }
}

TEST(DeriveDefaultCurvePoints, FollowTheDesignPoint) {
  test::AnalysisFixture f(Application::Fan);
  f.Set({{"A153", "1,000.00"}, {"A149", "900.00"}, {"A120", "5.00"}});
  // Point 2 flow and end flow become twice A153 (2,000.00), and the peak flow A150 copies A149
  // (900.00). The additional flow A151 is half of it (450.00), and point 1 head A155 is 1.2 times
  // the design head (6.00).
  DeriveDefaultCurvePoints(*f.state, f.form);
  EXPECT_EQ(f.form.Text("A154"), "2,000.00");
  EXPECT_EQ(f.form.Text("A159"), "2,000.00");
  EXPECT_EQ(f.form.Text("A150"), "900.00");
  EXPECT_EQ(f.form.Text("A151"), "450.00");
  EXPECT_EQ(f.form.Text("A155"), "6.00");
}

TEST(ApplyCurveDependentDefaults, SetOncePerNewText) {
  test::AnalysisFixture f(Application::Fan);
  AnalysisState& s = *f.state;
  f.Set({{"A145", "80.0"}});
  // A new peak efficiency text sets the additional efficiency to 0.8 of it, 80.0 → 64.0, and
  // remembers the text. The same text again changes nothing, so the 50.0 typed afterwards stays.
  ApplyCurveDependentDefaults(s, f.form, "A145");
  EXPECT_EQ(f.form.Text("A146"), "64.0");
  EXPECT_EQ(s.Curve.LastPeakEfficiencyText, "80.0");

  f.Set({{"A146", "50.0"}});
  ApplyCurveDependentDefaults(s, f.form, "A145");
  EXPECT_EQ(f.form.Text("A146"), "50.0");

  f.Set({{"A150", "1000"}});
  // A new peak flow sets the additional flow to half of it, 1000 → 500.00. Any other field name
  // changes nothing.
  ApplyCurveDependentDefaults(s, f.form, "A150");
  EXPECT_EQ(f.form.Text("A151"), "500.00");

  // Another field sets nothing.
  f.Set({{"A151", "1.00"}});
  ApplyCurveDependentDefaults(s, f.form, "A149");
  EXPECT_EQ(f.form.Text("A151"), "1.00");
}

TEST(UpdateDesignPointMemory, NotesOnlyChangedValues) {
  test::AnalysisFixture f(Application::Fan);
  PerformanceCurve& c = f.state->Curve;
  // The first call stores shaft power, head, efficiency and flow in that order and marks the
  // design point changed.
  UpdateDesignPointMemory(*f.state, f.form);
  EXPECT_TRUE(c.DesignPointChanged);
  EXPECT_EQ(c.DesignPointMemory, (std::array<double, 4>{50.0, 4.0, 86.0, 68391.5}));

  c.DesignPointChanged = false;
  c.LastPeakEfficiencyText = "86.0";
  c.LastPeakFlowText = "68,391.50";
  // Unchanged values leave the flag false and keep the remembered peak texts.
  UpdateDesignPointMemory(*f.state, f.form);
  EXPECT_FALSE(c.DesignPointChanged);
  EXPECT_EQ(c.LastPeakEfficiencyText, "86.0");

  f.Set({{"A120", "5.00"}});
  // A changed head sets the flag and clears the remembered texts, so ApplyCurveDependentDefaults
  // writes its defaults again even for unchanged texts.
  UpdateDesignPointMemory(*f.state, f.form);
  EXPECT_TRUE(c.DesignPointChanged);
  EXPECT_EQ(c.DesignPointMemory[1], 5.0);
  EXPECT_EQ(c.LastPeakEfficiencyText, "");
  EXPECT_EQ(c.LastPeakFlowText, "");
}

TEST(CopyDesignPointToSystemData, CopiesEfficiencyAndFlowTexts) {
  FormTextMap form;
  form.SetText("A144", "81.5");
  form.SetText("A149", "12,345.67");
  // The texts are copied as they stand, grouping included, without being parsed.
  CopyDesignPointToSystemData(form);
  EXPECT_EQ(form.Text("A174"), "81.5");
  EXPECT_EQ(form.Text("A175"), "12,345.67");
}

}  // namespace
}  // namespace kavro
