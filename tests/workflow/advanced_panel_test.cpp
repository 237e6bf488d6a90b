/*
 * Tests the handlers of the advanced fan-curve panel against an already calculated fan analysis.
 * Each test changes form texts, checks or state flags, calls one handler with the window, and then
 * checks several results. These are the message keys RecordingFeedback logged, which panels are
 * visible, the reformatted field texts, the state's curve and energy results, and how often the
 * view drew. A fresh fixture per test or case keeps one handler's changes out of the next.
 */
#include "workflow/advanced_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/performance_curve_build.h"
#include "support/analysis_window_fixture.h"

namespace kavro {
namespace {

using Keys = std::vector<std::string>;

using test::CalculatedFan;

TEST(AdvancedClick, OpensThePanelOnlyForCompleteConsistentCalculableData) {
  struct Case {
    const char* name;
    std::function<void(CalculatedFan&)> setup;
    Keys keys;
  };
  // Three refusals, each expected to log exactly its one key: a flagged failed calculation, an
  // emptied A105 and an A122 of 70.00.
  const Case cases[] = {
      {"failed calculation",
       [](CalculatedFan& f) { f.state->CalculationFailed = true; },
       {"IDS_103"}},
      {"incomplete",
       [](CalculatedFan& f) {
         f.Set({{"A105", ""}});
       },
       {"IDS_24"}},
      {"shaft above motor",
       [](CalculatedFan& f) {
         f.Set({{"A122", "70.00"}});
       },
       {"IDS_04"}},
  };
  // A fresh fixture per case, so each refusal starts from the same calculated analysis.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculatedFan f;
    c.setup(f);
    AdvancedClick(f.window);
    EXPECT_EQ(f.feedback.Keys(), c.keys);
    EXPECT_TRUE(f.form.IsVisible("Step2"));
    EXPECT_FALSE(f.state->AdvancedModeUsed);
    EXPECT_EQ(f.view.draws, 0);
    // The selection states are applied in every case.
    EXPECT_FALSE(f.form.IsEnabled("A175"));
  }
}

TEST(AdvancedClick, OpensThePanelAndTakesItsDesignPoint) {
  CalculatedFan f;
  // Hidden first, so seeing it afterwards shows that the click opened it.
  f.form.SetVisible("FanAdvanced", false);
  f.Set({{"A174", "86"}});
  AdvancedClick(f.window);
  EXPECT_TRUE(f.feedback.messages.empty());
  EXPECT_FALSE(f.form.IsVisible("Step2"));
  EXPECT_FALSE(f.form.IsVisible("DutyCyclePanel"));
  EXPECT_FALSE(f.form.IsVisible("ADVANCEDGRAPH"));
  EXPECT_TRUE(f.form.IsVisible("FanAdvanced"));
  EXPECT_TRUE(f.state->AdvancedModeUsed);
  EXPECT_EQ(f.view.draws, 2);
  // The entered "86" comes back with one decimal, and A175 takes A149's text.
  EXPECT_EQ(f.form.Text("A174"), "86.0");
  EXPECT_EQ(f.form.Text("A175"), f.form.Text("A149"));
}

TEST(A152Exit, PeakFlowEntrySetsTheAdditionalPointAndRecalculates) {
  CalculatedFan f;
  const double before = f.state->Tables.Drive.AnnualEnergy;
  f.Set({{"A150", "80000"}});
  // Leaving A150 with 80000 reformats it with a group separator and two decimals, and sets A151 to
  // half of it, 40,000.00.
  A152Exit(f.window, "A150");
  EXPECT_EQ(f.form.Text("A150"), "80,000.00");
  EXPECT_EQ(f.form.Text("A151"), "40,000.00");
  EXPECT_DOUBLE_EQ(f.state->Curve.PeakEfficiencyFlow, 80000.0);
  EXPECT_NE(f.state->Tables.Drive.AnnualEnergy, before);
  EXPECT_EQ(f.view.draws, 3);  // the recalculation's two and the handler's own
  EXPECT_TRUE(f.feedback.messages.empty());

  // The same text again keeps an additional flow the user set meanwhile.
  f.Set({{"A151", "30,000.00"}});
  A152Exit(f.window, "A150");
  EXPECT_EQ(f.form.Text("A151"), "30,000.00");
}

TEST(A152Exit, FailingEntriesShowTheNoteOnlyAndKeepTheResults) {
  CalculatedFan f;
  const double before = f.state->Tables.Drive.AnnualEnergy;
  // With a horizontal start, point 1 at the design flow is refused.
  f.Set({{"A152", "68,391.50"}});
  A152Exit(f.window, "A152");
  // The refusal shows only as the NOTE2 text, not as a message box, and there is neither a draw
  // nor a recalculation.
  EXPECT_TRUE(f.feedback.messages.empty());
  EXPECT_TRUE(f.form.IsVisible("NOTE2"));
  EXPECT_EQ(f.form.Text("NOTE2"), f.window.messages.LookUpText("IDS_60"));
  EXPECT_EQ(f.view.draws, 0);
  EXPECT_EQ(f.state->Tables.Drive.AnnualEnergy, before);
}

TEST(HORIZClick, RefitsAndRedrawsWithoutRecalculating) {
  CalculatedFan f;
  const double before = f.state->Tables.Drive.AnnualEnergy;
  f.form.SetChecked("HORIZ", false);
  // One draw and an unchanged annual energy: the curve is refitted without the recalculation that
  // A152Exit runs.
  HORIZClick(f.window);
  EXPECT_EQ(f.view.draws, 1);
  EXPECT_EQ(f.state->Curve.CurveCoefficients[3], 0.0);  // quadratic: no fourth coefficient
  EXPECT_EQ(f.state->Tables.Drive.AnnualEnergy, before);
}

TEST(HORIZClick, FailingEntriesAreReportedAndNothingIsDrawn) {
  CalculatedFan f;
  f.Set({{"A152", "68,391.50"}});
  // Unlike A152Exit, the same refused entry here is reported as an IDS_60 message.
  HORIZClick(f.window);
  EXPECT_EQ(f.feedback.Keys(), Keys{"IDS_60"});
  EXPECT_EQ(f.view.draws, 0);

  // While a file is applied the click is ignored altogether.
  f.state->ApplyingFile = true;
  HORIZClick(f.window);
  EXPECT_EQ(f.feedback.Keys(), Keys{"IDS_60"});
  EXPECT_EQ(f.view.draws, 0);
}

TEST(Locks, TheLockedQuantityIsTheEnteredOne) {
  CalculatedFan f;
  // The radio group has moved to the efficiency lock before the click arrives.
  f.form.SetChecked("LOCKA144", true);
  f.form.SetChecked("LOCKA149", false);
  f.form.SetEnabled("A149", true);
  LOCKA144Click(f.window);
  EXPECT_TRUE(f.form.IsEnabled("A144"));
  EXPECT_FALSE(f.form.IsEnabled("A149"));
  EXPECT_TRUE(f.form.IsChecked("LOCKA144"));

  // Back to the flow lock with a design efficiency above the peak: the peak point is taken.
  f.Set({{"A144", "90.0"}, {"A150", "60,000.00"}});
  f.form.SetChecked("LOCKA144", false);
  f.form.SetChecked("LOCKA149", true);
  LOCKA149Click(f.window);
  // Above the peak, the efficiency drops to the peak's 86.0 and A149 takes the A150 flow,
  // 60,000.00.
  EXPECT_EQ(f.form.Text("A144"), "86.0");
  EXPECT_EQ(f.form.Text("A149"), "60,000.00");
  EXPECT_TRUE(f.form.IsEnabled("A149"));
  EXPECT_FALSE(f.form.IsEnabled("A144"));
  EXPECT_TRUE(f.feedback.messages.empty());
}

TEST(Locks, AnEfficiencyAtOrBelowThePeakIsKept) {
  CalculatedFan f;
  f.Set({{"A144", "80.0"}, {"A150", "60,000.00"}});
  // At 80.0 the entered efficiency stays, and A149 shows 68,391.50, the flow the other tests use
  // as the peak.
  LOCKA149Click(f.window);
  EXPECT_EQ(f.form.Text("A144"), "80.0");
  EXPECT_EQ(f.form.Text("A149"), "68,391.50");
}

// The advanced panel open in place of Step2, as it is after a successful AdvancedClick.
struct BackToStep2 : CalculatedFan {
  BackToStep2() {
    form.SetVisible("Step2", false);
    form.SetVisible("FanAdvanced", true);
  }
};

TEST(BitBtn9Click, ReturnsToStep2AfterASuccessfulRecalculation) {
  BackToStep2 f;
  BitBtn9Click(f.window);
  EXPECT_TRUE(f.form.IsVisible("Step2"));
  EXPECT_FALSE(f.form.IsVisible("FanAdvanced"));
  EXPECT_FALSE(f.form.IsVisible("DutyCyclePanel"));
  EXPECT_FALSE(f.form.IsVisible("ADVANCEDGRAPH"));
  // StepChangeInProgress is expected to be cleared after the return, as it is after the failed one
  // below.
  EXPECT_FALSE(f.state->StepChangeInProgress);
  EXPECT_EQ(f.view.draws, 2);
}

TEST(BitBtn9Click, StaysOnThePanelWhenEntriesOrCalculationFail) {
  {
    BackToStep2 f;
    f.Set({{"A152", "68,391.50"}});
    BitBtn9Click(f.window);
    EXPECT_EQ(f.feedback.Keys(), Keys{"IDS_60"});
    EXPECT_TRUE(f.form.IsVisible("FanAdvanced"));
    EXPECT_FALSE(f.form.IsVisible("Step2"));
    EXPECT_EQ(f.view.draws, 0);
  }
  {
    // Additional point equal to the peak passes the checks but gives the efficiency curve no
    // width: the calculation fails, reported as during a step change.
    BackToStep2 f;
    f.Set({{"A146", "86.0"}, {"A151", "68,391.50"}});
    BitBtn9Click(f.window);
    // The entry checks pass, so only the calculation's two keys appear, in this order.
    EXPECT_EQ(f.feedback.Keys(), (Keys{"IDS_18", "IDS_19"}));
    EXPECT_TRUE(f.form.IsVisible("FanAdvanced"));
    EXPECT_FALSE(f.form.IsVisible("Step2"));
    EXPECT_FALSE(f.state->StepChangeInProgress);
  }
}

TEST(BitBtn13Click, CancelChangesNothing) {
  CalculatedFan f;
  f.form.SetChecked("HORIZ", false);
  f.Set({{"A145", "88.0"}, {"A155", "5.50"}});
  // Cancel to the IDS_33 question must leave every entry, HORIZ and the draw count as they were.
  f.feedback.answers = {Answer::Cancel};
  BitBtn13Click(f.window);
  EXPECT_EQ(f.feedback.Keys(), Keys{"IDS_33"});
  EXPECT_FALSE(f.form.IsChecked("HORIZ"));
  EXPECT_EQ(f.form.Text("A145"), "88.0");
  EXPECT_EQ(f.form.Text("A155"), "5.50");
  EXPECT_FALSE(f.state->Curve.DesignPointChanged);
  EXPECT_EQ(f.view.draws, 0);
}

TEST(BitBtn13Click, RestoresTheDefaultCurveThroughTheDesignPoint) {
  CalculatedFan f;
  f.form.SetChecked("HORIZ", false);
  f.Set({{"A145", "88.0"},
         {"A146", "70.0"},
         {"A155", "5.50"},
         {"A157", "1.00"},
         {"A152", "10,000.00"},
         {"A154", "120,000.00"}});
  // With no scripted answer RecordingFeedback picks the question's first button, so the restore
  // goes ahead.
  BitBtn13Click(f.window);
  EXPECT_TRUE(f.form.IsChecked("HORIZ"));
  EXPECT_EQ(f.form.Text("A145"), "86.0");
  EXPECT_EQ(f.form.Text("A146"), "68.8");
  EXPECT_EQ(f.form.Text("A155"), "4.80");
  EXPECT_EQ(f.form.Text("A157"), "0.00");
  // The expected texts tie together: A154 and A159 at 136,783.00 are twice 68,391.50, and A151 at
  // 34,195.75 is half of that; the entered A152 of 10,000.00 is kept.
  EXPECT_EQ(f.form.Text("A154"), "136,783.00");
  EXPECT_EQ(f.form.Text("A159"), "136,783.00");
  EXPECT_EQ(f.form.Text("A151"), "34,195.75");
  EXPECT_EQ(f.form.Text("A152"), "10,000.00");
  EXPECT_EQ(f.form.Text("A174"), f.form.Text("A144"));
  EXPECT_EQ(f.form.Text("A175"), f.form.Text("A149"));
  EXPECT_FALSE(f.state->Curve.DesignPointChanged);
  EXPECT_EQ(f.view.draws, 3);
}

TEST(BitBtn13Click, AsksNothingBeforeTheWindowIsReady) {
  CalculatedFan f;
  // Before the window is ready neither the question nor the restore happens, so HORIZ keeps the
  // fixture's checked state.
  f.state->MainWindowReady = false;
  BitBtn13Click(f.window);
  EXPECT_TRUE(f.feedback.messages.empty());
  EXPECT_TRUE(f.form.IsChecked("HORIZ"));
}

}  // namespace
}  // namespace kavro
