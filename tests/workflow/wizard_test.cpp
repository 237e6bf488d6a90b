/*
 * Tests the wizard workflow through the window fixture. It covers page changes through
 * CalcPanelChange, new and closed analyses, the window caption and the report memos. The Wizard
 * fixture hides the duty-cycle, advanced and two-speed panels, so each test starts from plain
 * system data. The parameterised gate cases each break one input and then expect four things:
 * exactly one message key, a single return to one page, focus on one field, and the page switch
 * already done when the message arrives.
 */
#include "workflow/wizard.h"

#include <gtest/gtest.h>

#include "support/analysis_window_fixture.h"

namespace kavro {
namespace {

using test::AnalysisWindowFixture;

// A typed-in analysis on the system-data page with the plain system data shown.
struct Wizard : AnalysisWindowFixture {
  // The default application is Fan. Hiding the optional panels here keeps their fields out of
  // every check unless a test shows them again.
  Wizard(Application application = Application::Fan) : AnalysisWindowFixture(application) {
    form.SetVisible("DutyCyclePanel", false);
    form.SetVisible("FanAdvanced", false);
    form.SetVisible("ADVANCEDGRAPH", false);
    form.SetVisible("TwoSpeedMotorPanel", false);
    // This text is the one the results test expects copied into SystemName and
    // SystemCompareLabel2.
    form.SetText("Constant_Volume_System", "Constant Volume System");
  }
  std::vector<std::string> Messages() const { return feedback.Keys(); }
};

TEST(WizardPages, ValidDataReachTheResultsWithTheirTexts) {
  Wizard w;
  CalcPanelChange(w.window, kEnergySavingsPage);
  EXPECT_TRUE(w.Messages().empty());
  EXPECT_TRUE(w.view.pages.empty());  // nothing sent the user back
  EXPECT_FALSE(w.state->StepChangeInProgress);
  EXPECT_FALSE(w.form.Text("DRIVETOTALKWHR").empty());
  EXPECT_EQ(w.form.Text("SystemName"), "Constant Volume System");
  EXPECT_EQ(w.form.Text("SystemCompareLabel2"), "Constant Volume System");
  EXPECT_FALSE(w.form.Text("PAYBACKLABEL").empty());
  EXPECT_FALSE(w.form.Text("POWER100").empty());
  // The fields were stored into the parameter list.
  EXPECT_FLOAT_EQ(w.state->ParameterList[22].Value, 50.0F);
}

struct GateCase {
  // The name becomes the suffix of the generated test name through the lambda given to
  // INSTANTIATE_TEST_SUITE_P.
  const char* name;
  std::vector<std::pair<const char*, const char*>> texts;
  const char* checked;  // a method to check instead of R1, or nullptr
  // When true, the test hides Step2 and shows DutyCyclePanel, so the duty-cycle fields take part
  // in the checks.
  bool dutyPanelShown;
  // This is the page the user asks to go to, and it differs from the page the gate sends them to.
  int newIndex;
  const char* message;
  int page;
  const char* attention;  // the field that gets the focus and the highlight
};

class WizardGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(WizardGates, StopOnThePageThatNeedsAttention) {
  const GateCase& c = GetParam();
  Wizard w;
  for (const auto& [field, text] : c.texts) w.form.SetText(field, text);
  if (c.checked != nullptr) {
    w.form.SetChecked("R1", false);
    w.form.SetChecked(c.checked, true);
  }
  if (c.dutyPanelShown) {
    w.form.SetVisible("Step2", false);
    w.form.SetVisible("DutyCyclePanel", true);
  }
  // The user reads the message over the page that needs attention, not over the target page.
  std::vector<int> pagesWhenTold;
  // Snapshot the visited pages at the moment a message is raised. An empty or different snapshot
  // means the message came before the switch to the page that needs attention.
  w.feedback.onMessage = [&](std::string_view) { pagesWhenTold = w.view.pages; };
  CalcPanelChange(w.window, c.newIndex);
  // Exactly one message and exactly one page change are expected, so a gate that reports twice or
  // navigates twice fails here.
  EXPECT_EQ(w.Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(w.view.pages, std::vector<int>{c.page});
  EXPECT_EQ(pagesWhenTold, std::vector<int>{c.page});
  EXPECT_EQ(w.view.attention, std::vector<std::string>{c.attention});
  EXPECT_FALSE(w.state->StepChangeInProgress);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardGates,
    ::testing::Values(
        GateCase{"TwoSpeedSharesShort",
                 {{"A172", "80.0"}, {"A173", "15.0"}, {"A176", "0.0"}},
                 "R3", false, kEnergyCalculationsPage, "IDS_102", kComparisonPage, "A172"},
        GateCase{"IncompleteSystemData", {{"A105", ""}}, nullptr, false,
                 kEnergyCalculationsPage, "IDS_22", kSystemDataPage, "A105"},
        GateCase{"StaticHeadAboveDesignHead", {{"A121", "5.00"}}, nullptr, false,
                 kComparisonPage, "IDS_03", kSystemDataPage, "A121"},
        GateCase{"DutyTotalOf99", {{"A113", "20"}}, nullptr, true, kComparisonPage, "IDS_14",
                 kSystemDataPage, "A110"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(WizardPages, TheMissingFieldIsNamedBesideTheMessage) {
  Wizard w;
  // The label's trailing colon is dropped in the detail text, so "Motor Power:" yields "Missing:
  // Motor Power".
  w.form.SetText("A105Label", "Motor Power:");
  w.form.SetText("A105", "");
  CalcPanelChange(w.window, kEnergySavingsPage);
  EXPECT_EQ(w.Messages(), std::vector<std::string>{"IDS_22"});
  EXPECT_EQ(w.feedback.details, std::vector<std::string>{"Missing: Motor Power"});
}

TEST(WizardPages, TwoSpeedSharesAddingUpPass) {
  Wizard w;
  w.form.SetChecked("R1", false);
  w.form.SetChecked("R3", true);
  // 33.3 + 33.3 + 33.4 sums to 100.0, which the label shows with one decimal. The short gate case
  // sums to 80 + 15 + 0 = 95 and is refused.
  w.Set({{"A172", "33.3"}, {"A173", "33.3"}, {"A176", "33.4"}});
  CalcPanelChange(w.window, kComparisonPage);
  EXPECT_TRUE(w.Messages().empty());
  EXPECT_EQ(w.form.Text("Duty_Cycle_2Speed_Motor_Label"), "100.0%");
}

TEST(WizardStart, NewFanAnalysisStartsOnTheFirstPageWithItsDefaults) {
  Wizard w;
  w.form.SetText("QNUM", "Plant A");
  w.form.SetText("PREPFOR", "Old Customer");
  w.form.SetText("Inlet_Guide_Vane_Word", "Inlet Guide Vanes");
  w.form.SetText("Outlet_Damper_Word", "Outlet Dampers");
  // Starting an analysis moves QNUM into ProjectName and QNUM1 and clears PREPFOR. It also fills
  // the default A120, checks R5 and labels R4 from Outlet_Damper_Word.
  StartAnalysis(w.window, Application::Fan, true);
  EXPECT_TRUE(w.state->FanAnalysisActive);
  EXPECT_EQ(w.state->ProjectName, "Plant A");
  EXPECT_EQ(w.form.Text("QNUM1"), "Plant A");
  EXPECT_EQ(w.form.Text("PREPFOR"), "");
  EXPECT_EQ(w.form.Text("A105"), "");  // the user's own data
  EXPECT_EQ(w.form.Text("A120"), "4.00");
  EXPECT_TRUE(w.form.IsChecked("R5"));
  EXPECT_EQ(w.form.Text("R4"), "Outlet Dampers");
  EXPECT_EQ(w.view.pages, std::vector<int>{kCustomerPage});
  EXPECT_FALSE(w.state->AnalysisModified);
}

TEST(WizardStart, PumpAnalysisOffersTheThrottlingValveInsteadOfVanes) {
  Wizard w(Application::Pump);
  // The field name Throtteling_Valve_Word is used exactly as the form spells it.
  w.form.SetText("Throtteling_Valve_Word", "Throttling Valve");
  StartAnalysis(w.window, Application::Pump, false);
  EXPECT_TRUE(w.state->PumpAnalysisActive);
  EXPECT_FALSE(w.form.IsVisible("R5"));
  EXPECT_TRUE(w.form.IsChecked("R4"));
  EXPECT_EQ(w.form.Text("R4"), "Throttling Valve");
  EXPECT_EQ(w.form.Text("A120"), "");  // a pump has no default heads
}

TEST(WizardStart, AFreshAnalysisHoldsNoTypedData) {
  for (const Application application : {Application::Fan, Application::Pump}) {
    Wizard w(application);
    StartAnalysis(w.window, application, true);
    EXPECT_FALSE(HoldsTypedData(*w.state, w.form));
    // Only one field is set at a time and it is reset to empty afterwards, so each field on its
    // own must count as typed data.
    for (const char* field : {"QNUM1", "EmailFor", "A105"}) {
      w.form.SetText(field, "1");
      EXPECT_TRUE(HoldsTypedData(*w.state, w.form)) << field;
      w.form.SetText(field, "");
    }
  }
}

TEST(WizardCaption, ShowsTheApplicationAndProjectName) {
  Wizard w;
  // Without a project name the caption is the bare product name. With QNUM set, the application
  // and the project are appended.
  EXPECT_EQ(MainWindowCaption(*w.state, w.form, test::MainWindowMessages()), "Kavro® Tallowin");
  w.form.SetText("QNUM", "North Wing");
  EXPECT_EQ(MainWindowCaption(*w.state, w.form, test::MainWindowMessages()),
            "Kavro® Tallowin Fan Application > Project: North Wing");
  // Closing the analysis deactivates it and clears QNUM, so a later caption falls back to the bare
  // form.
  CloseAnalysis(w.window);
  EXPECT_FALSE(w.state->AnalysisActive());
  EXPECT_EQ(w.form.Text("QNUM"), "");
}

TEST(WizardReport, MemosLeaveOutEmptyCustomerLinesButKeepEveryCostName) {
  FormTextMap form;
  form.SetText("PREPFOR", "Jane Miller");
  form.SetText("Titlefor", "Facility Manager");
  form.SetText("Companyfor", "Acme Offices");
  form.SetText("Telfor", "555 0100");
  form.SetText("EmailFor", "jane@acme.example");
  form.SetText("OTHER1_INI_C", "Removal");
  form.SetText("OTHER3_ANU_D", "Filters");
  // Empty customer lines are skipped, the title is joined to the name with a comma, and phone and
  // e-mail get prefixes. COSTMEMO keeps one line per cost name: Removal and Filters sit ten lines
  // apart, with eight blank lines between them.
  FillReportMemos(form);
  EXPECT_EQ(form.Text("PREPFORMEMO"),
            "Jane Miller, Facility Manager\nAcme Offices\nPhone: 555 0100\n"
            "E-Mail: jane@acme.example");
  EXPECT_EQ(form.Text("COSTMEMO"), "Removal\n\n\n\n\n\n\n\n\nFilters");
}

}  // namespace
}  // namespace kavro
