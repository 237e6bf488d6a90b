/*
 * Tests the fan window's duty-cycle panel: opening it with DutyScreenClick, leaving it with
 * ESCCANCELClick and restoring its defaults with BitBtn10Click. Before each test the fixture hides
 * the panel and recalculates, so the panel opens from calculated results. Edits are made with Set
 * and then passed through CheckRange, which brings the duty total and state up to date before the
 * handler under test runs.
 */
#include "workflow/duty_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/analysis_window_fixture.h"
#include "workflow/field_handlers.h"

namespace kavro {
namespace {

using Keys = std::vector<std::string>;

struct DutyPanel : ::testing::Test {
  test::AnalysisWindowFixture f{Application::Fan};
  void SetUp() override {
    f.form.SetVisible("DutyCyclePanel", false);
    f.window.Recalculate();
  }
};

TEST_F(DutyPanel, OpensWithTheOperatingTimeCopied) {
  f.Set({{"A101", "16"}, {"A102", "5.0"}, {"A103", "50"}});
  f.form.SetVisible("FanAdvanced", true);
  DutyScreenClick(f.window);
  EXPECT_TRUE(f.feedback.messages.empty());
  EXPECT_TRUE(f.form.IsVisible("DutyCyclePanel"));
  // Step2, the advanced panel and its graph all give way to the duty panel.
  for (const char* hidden : {"Step2", "FanAdvanced", "ADVANCEDGRAPH"}) {
    EXPECT_FALSE(f.form.IsVisible(hidden)) << hidden;
  }
  EXPECT_EQ(f.form.Text("A101A"), "16");
  EXPECT_EQ(f.form.Text("A102A"), "5.0");
  EXPECT_EQ(f.form.Text("A103A"), "50");
}

TEST(DutyScreenClick, StaysClosedForIncompleteOrInconsistentData) {
  struct Case {
    const char* field;
    const char* text;
    const char* key;
  };
  // An empty A125 and an A125 of 40.00 are each refused with their own key; each case gets a fresh
  // fixture.
  const Case cases[] = {{"A125", "", "IDS_20"}, {"A125", "40.00", "IDS_05"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    test::AnalysisWindowFixture f(Application::Fan);
    f.form.SetVisible("DutyCyclePanel", false);
    f.Set({{c.field, c.text}});
    DutyScreenClick(f.window);
    EXPECT_EQ(f.feedback.Keys(), Keys{c.key});
    EXPECT_TRUE(f.form.IsVisible("Step2"));
    EXPECT_FALSE(f.form.IsVisible("DutyCyclePanel"));
  }
}

TEST_F(DutyPanel, LeavingIsRefusedWhileTheDutyTotalIsNot100) {
  DutyScreenClick(f.window);
  // A111 going from its default 3 to 2 takes the duty total to 99, so leaving is refused with
  // IDS_14.
  f.Set({{"A111", "2"}});
  CheckRange(f.window, "A111");
  ESCCANCELClick(f.window);
  EXPECT_EQ(f.feedback.Keys(), Keys{"IDS_14"});
  // The view is asked once, for page 1.
  EXPECT_EQ(f.view.pages, std::vector<int>{1});
  EXPECT_TRUE(f.form.IsVisible("DutyCyclePanel"));
  EXPECT_FALSE(f.form.IsVisible("Step2"));
}

TEST_F(DutyPanel, LeavingCopiesTheOperatingTimeBack) {
  DutyScreenClick(f.window);
  f.Set({{"A101A", "8"}, {"A102A", "5.0"}, {"A103A", "50"}});
  CheckRange(f.window, "A101A");
  ESCCANCELClick(f.window);
  EXPECT_TRUE(f.feedback.messages.empty());
  EXPECT_TRUE(f.view.pages.empty());
  EXPECT_TRUE(f.form.IsVisible("Step2"));
  EXPECT_FALSE(f.form.IsVisible("DutyCyclePanel"));
  EXPECT_EQ(f.form.Text("A101"), "8");
  EXPECT_EQ(f.form.Text("A102"), "5.0");
  // 8 x 5.0 x 50 = 2,000, shown in TOTHOURS with a group separator.
  EXPECT_EQ(f.state->Duty.TotalOperatingHours, 2000);
  EXPECT_EQ(f.form.Text("TOTHOURS"), "2,000 Hrs");
}

TEST_F(DutyPanel, RestoreDefaultsAfterConfirmation) {
  f.Set({{"A111", "13"}, {"A161", "95"}, {"A172", "70.0"}, {"A176", "5.0"}});
  CheckRange(f.window, "A111");
  // The first question is answered Cancel: A111 keeps 13, and the total stays at 110 because A111
  // was raised from 3 to 13.
  f.feedback.answers = {Answer::Cancel};
  BitBtn10Click(f.window);
  EXPECT_EQ(f.form.Text("A111"), "13");
  EXPECT_EQ(f.state->Duty.DutyTotal, 110);

  // The second question has no scripted answer, so its first button is taken and the defaults
  // return, with A111 at 3 and the total back to 100 in black.
  BitBtn10Click(f.window);
  EXPECT_EQ(f.feedback.Keys(), (Keys{"IDS_32", "IDS_32"}));
  EXPECT_EQ(f.form.Text("A111"), "3");
  EXPECT_EQ(f.form.Text("A161"), "90");
  EXPECT_EQ(f.form.Text("A172"), "50.0");
  EXPECT_EQ(f.form.Text("A176"), "0.0");
  EXPECT_EQ(f.form.Text("DUTYTOTAL"), "100 %");
  EXPECT_EQ(f.form.TextColour("DUTYTOTAL"), Colour::Black);
  // The state follows the restored form as well, with BandFlowPercent[8] at 90.
  EXPECT_EQ(f.state->Duty.BandFlowPercent[8], 90);
}

TEST_F(DutyPanel, RestoreAsksNothingBeforeTheWindowIsReady) {
  // Without a ready window no IDS_32 question is asked and A111 keeps 13.
  f.state->MainWindowReady = false;
  f.Set({{"A111", "13"}});
  BitBtn10Click(f.window);
  EXPECT_TRUE(f.feedback.messages.empty());
  EXPECT_EQ(f.form.Text("A111"), "13");
}

}  // namespace
}  // namespace kavro
