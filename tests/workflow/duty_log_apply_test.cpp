/*
 * Tests ApplyDutyLogShares, which writes ten duty-log band shares, and optionally a schedule, into
 * the fan window's form and state. It also tests the readers of the duty panel's flows and of the
 * design flow. The fixture stores the fields into the state first and clears AnalysisModified, so
 * a later true can only come from the applied shares.
 */
#include "workflow/duty_log_apply.h"

#include <gtest/gtest.h>

#include "calc/duty_cycle.h"
#include "input/field_binding.h"
#include "model/analysis_state.h"
#include "support/analysis_window_fixture.h"

namespace kavro {
namespace {

struct DutyLogApply : ::testing::Test {
  DutyLogApply() {
    f.form.SetVisible("DutyCyclePanel", false);
    set_fields(*f.state, f.form, FieldMode::Store);
    f.state->AnalysisModified = false;
  }
  test::AnalysisWindowFixture f{Application::Fan};
};

TEST_F(DutyLogApply, TypesTheSharesTopRowFirstAndRefreshesTheDutyCycle) {
  const std::array<int, kDutyBands> shares{1, 2, 3, 4, 5, 6, 7, 8, 9, 55};
  ApplyDutyLogShares(f.window, shares);
  // Top row first: the last share, 55, lands in A110 and the first, 1, in A119; the shares 1 to 9
  // sum to 45, so the total is 100.
  EXPECT_EQ(f.form.Text("A110"), "55");
  EXPECT_EQ(f.form.Text("A119"), "1");
  EXPECT_EQ(f.state->Duty.BandTimePercent, shares);
  EXPECT_EQ(f.state->Duty.DutyTotal, 100);
  EXPECT_EQ(f.form.Text("DUTYTOTAL"), "100 %");
  EXPECT_TRUE(f.state->AnalysisModified);
  EXPECT_EQ(f.state->Duty.TotalOperatingHours, 8760);
}

TEST_F(DutyLogApply, TheSameSharesAsBeforeLeaveTheAnalysisUnmodified) {
  // These equal the shares the fixture already stored, so nothing counts as changed.
  ApplyDutyLogShares(f.window, {0, 0, 5, 16, 23, 23, 21, 9, 3, 0});
  EXPECT_FALSE(f.state->AnalysisModified);
}

TEST_F(DutyLogApply, WritesTheScheduleIntoBothCopiesOfTheOperatingTime) {
  ApplyDutyLogShares(f.window, {0, 0, 0, 0, 100, 0, 0, 0, 0, 0}, OperatingSchedule{13, 6.9, 52});
  EXPECT_EQ(f.form.Text("A101"), "13");
  EXPECT_EQ(f.form.Text("A102"), "6.9");
  EXPECT_EQ(f.form.Text("A103"), "52");
  EXPECT_EQ(f.form.Text("A102A"), "6.9");
  // 13 x 6.9 x 52 = 4,664.4, kept as 4664.
  EXPECT_EQ(f.state->Duty.TotalOperatingHours, 4664);
}

TEST_F(DutyLogApply, ReadsThePanelFlowsAndTheDesignFlow) {
  f.form.SetText("A169", "15");
  f.form.SetText("A160", "95");
  const auto flows = DutyPanelFlows(*f.state, f.form);
  EXPECT_EQ(flows[0], 15);
  EXPECT_EQ(flows[9], 95);
  EXPECT_EQ(flows[4], 50);
  // The group separator is read through, so "67,596" gives 67596.
  f.form.SetText("A175", "67,596");
  EXPECT_DOUBLE_EQ(DisplayedDesignFlow(*f.state, f.form), 67596);
}

}  // namespace
}  // namespace kavro
