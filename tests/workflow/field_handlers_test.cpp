/*
 * Exercises the exit and click handlers of the analysis window on a calculated fan fixture. The
 * fixture's form, view and feedback record texts, colours, draw counts, beeps and messages. Each
 * test fills fields with Set and calls one handler with the window, and usually the field name. It
 * then reads back the formatted text, the AnalysisState fields and how many times the view drew.
 * The cases cover clamping with a beep, reformatting in the user's separators, total refreshes,
 * the system-data selection locks and the confirmed restore of the step-2 defaults.
 */
#include "workflow/field_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/performance_curve_build.h"
#include "support/analysis_window_fixture.h"

namespace kavro {
namespace {

using test::AnalysisWindowFixture;

using test::CalculatedFan;

// An emptied A120 stays empty with no beep and no draw, AnalysisModified stays false, and the
// design point memory matches the copy taken before the call.
TEST(A120Exit, EmptyFieldChangesNothingAndDoesNotRecalculate) {
  CalculatedFan f;
  f.Set({{"A120", ""}});
  const auto memory = f.state->Curve.DesignPointMemory;
  A120Exit(f.window, "A120");
  EXPECT_EQ(f.form.Text("A120"), "");
  EXPECT_EQ(f.view.draws, 0);
  EXPECT_EQ(f.feedback.beeps, 0);
  EXPECT_FALSE(f.state->AnalysisModified);
  EXPECT_EQ(f.state->Curve.DesignPointMemory, memory);
}

// Typing 5 gives "5.00" and marks the analysis. It completes the design point in A175 and A155 and
// draws twice, and the power text and annual energy must differ from the values captured first.
TEST(A120Exit, NewDesignHeadCompletesTheDesignPointAndRecalculates) {
  CalculatedFan f;
  const std::string powerBefore = f.form.Text("POWERD100");
  const double energyBefore = f.state->Tables.Drive.AnnualEnergy;
  f.Set({{"A120", "5"}});
  A120Exit(f.window, "A120");
  EXPECT_EQ(f.form.Text("A120"), "5.00");
  EXPECT_TRUE(f.state->AnalysisModified);
  // S1: flow = 6362 x 0.86 x 50 HP / 5 in. wg.
  EXPECT_EQ(f.form.Text("A175"), "54,713.20");
  EXPECT_EQ(f.form.Text("A155"), "6.00");
  // A run that recalculates shows as two draws in this recording view, while BitBtn12Click's
  // emptied charts show as one.
  EXPECT_EQ(f.view.draws, 2);
  EXPECT_NE(f.form.Text("POWERD100"), powerBefore);
  EXPECT_NE(f.state->Tables.Drive.AnnualEnergy, energyBefore);
}

// The exit gives up without a draw and without any message, so inconsistent data fail silently
// here.
TEST(A120Exit, InconsistentSystemDataAreNotRecalculatedNorReported) {
  CalculatedFan f;
  f.Set({{"A122", "70.00"}});  // above the 60 HP motor
  A120Exit(f.window, "A122");
  EXPECT_EQ(f.view.draws, 0);
  EXPECT_TRUE(f.feedback.messages.empty());
}

// The user's own advanced entries survive leaving a step-2 field once the advanced panel has
// been used, unless the design point itself changed.
TEST(A120Exit, AdvancedEntriesKeptUntilTheDesignPointChanges) {
  // Without advanced mode, the A104 change recomputes the point 1 pressure (4.80) over the typed
  // 5.50. With advanced mode the typed 5.50 survives. A new A120 still resets it to 6.00, and
  // every row draws twice.
  struct Case {
    bool advancedModeUsed;
    const char* field;
    const char* text;
    const char* point1Pressure;
  };
  const Case cases[] = {
      {false, "A104", "0.12", "4.80"},
      {true, "A104", "0.12", "5.50"},
      {true, "A120", "5.00", "6.00"},
  };
  for (const Case& c : cases) {
    // The same field appears in two rows, so the trace names both the field and the mode.
    SCOPED_TRACE(std::string(c.field) + (c.advancedModeUsed ? " advanced" : " plain"));
    CalculatedFan f;
    f.state->AdvancedModeUsed = c.advancedModeUsed;
    f.Set({{"A155", "5.50"}, {c.field, c.text}});
    A120Exit(f.window, c.field);
    EXPECT_EQ(f.form.Text("A155"), c.point1Pressure);
    EXPECT_EQ(f.view.draws, 2);
  }
}

// Clamped values beep once and are rewritten at the field's precision, for example 1500 becomes
// "999.90" and 40 becomes "50.0". An in-range 95.55 is only rounded to "95.6" with no beep.
// Emptiness is handled per field: an empty A110 becomes "0" silently, and an empty A160 becomes
// "1" with a beep.
TEST(FieldRange, OutOfRangeValuesAreClampedWithABeep) {
  using Handler = void (*)(AnalysisWindow&, std::string_view);
  struct Case {
    Handler handler;
    const char* field;
    const char* typed;
    const char* shown;
    int beeps;
  };
  const Case cases[] = {
      {A120Exit, "A120", "1500", "999.90", 1},
      {A120Exit, "A106", "40", "50.0", 1},
      {A120Exit, "A107", "95.55", "95.6", 0},
      {CheckRange, "A110", "150", "100", 1},
      {CheckRange, "A110", "", "0", 0},
      {CheckRange, "A160", "", "1", 1},
      {CheckRange2, "A126", "2,000,000", "1,000,000", 1},
      {A172Exit, "A172", "120", "100.0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    CalculatedFan f;
    f.Set({{c.field, c.typed}});
    c.handler(f.window, c.field);
    EXPECT_EQ(f.form.Text(c.field), c.shown);
    EXPECT_EQ(f.feedback.beeps, c.beeps);
  }
}

// The first exit groups "25,000", stores DriveCost and leaves the analysis unmarked. The second
// clamps 250,000,000 to 100,000,000 with one beep, and the third leaves an empty field empty. The
// draw count is only 4 after three calls, so one of the last two does not redraw.
TEST(A109Exit, GroupsTheDriveCostWithoutMarkingTheAnalysisModified) {
  CalculatedFan f;
  f.Set({{"A109", "25000"}});
  A109Exit(f.window);
  EXPECT_EQ(f.form.Text("A109"), "25,000");
  EXPECT_FALSE(f.state->AnalysisModified);
  EXPECT_EQ(f.state->Money.DriveCost, 25000.0);
  EXPECT_EQ(f.view.draws, 2);

  f.Set({{"A109", "250,000,000"}});
  A109Exit(f.window);
  EXPECT_EQ(f.form.Text("A109"), "100,000,000");
  EXPECT_EQ(f.feedback.beeps, 1);

  f.Set({{"A109", ""}});
  A109Exit(f.window);
  EXPECT_EQ(f.form.Text("A109"), "");
  EXPECT_EQ(f.view.draws, 4);
}

// The label shows the sum of the three shares, for example 60 + 30 + 0 gives "90.0%". It is red
// unless the sum is exactly 100, so 70.5 + 30 = 100.5% is red too. No case recalculates.
TEST(A172Exit, ShowsTheTwoSpeedTotalWithoutRecalculating) {
  struct Case {
    const char* full;
    const char* reduced;
    const char* stopped;
    const char* label;
    Colour colour;
  };
  const Case cases[] = {
      {"60", "30", "0", "90.0%", Colour::Red},
      {"60", "30", "10", "100.0%", Colour::Black},
      {"70.5", "30", "0", "100.5%", Colour::Red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CalculatedFan f;
    f.Set({{"A172", c.full}, {"A173", c.reduced}, {"A176", c.stopped}});
    A172Exit(f.window, "A172");
    EXPECT_EQ(f.form.Text("Duty_Cycle_2Speed_Motor_Label"), c.label);
    EXPECT_EQ(f.form.TextColour("Duty_Cycle_2Speed_Motor_Label"), c.colour);
    EXPECT_EQ(f.view.draws, 0);
  }
  // A second fixture checks that the shares reach TwoSpeed. It also checks that emptying A173
  // keeps the field empty and leaves the label at the earlier 90.0%.
  CalculatedFan f;
  f.Set({{"A172", "60"}, {"A173", "30"}, {"A176", "0"}});
  A172Exit(f.window, "A172");
  EXPECT_EQ(f.state->TwoSpeed.TimeAtFullSpeed, 60.0);
  EXPECT_EQ(f.state->TwoSpeed.TimeAtReducedSpeed, 30.0);
  // An emptied share is left as it is, with the total of before.
  f.Set({{"A173", ""}});
  A172Exit(f.window, "A173");
  EXPECT_EQ(f.form.Text("A173"), "");
  EXPECT_EQ(f.form.Text("Duty_Cycle_2Speed_Motor_Label"), "90.0%");
}

// A111 at 2 gives a DutyTotal of 99, shown red; at 3 it gives 100, shown black. The fixture's
// other duty shares therefore add up to 97.
TEST(CheckRange, RefreshesTheDutyTotalAndItsColour) {
  CalculatedFan f;
  f.Set({{"A111", "2"}});
  CheckRange(f.window, "A111");
  EXPECT_EQ(f.state->Duty.DutyTotal, 99);
  EXPECT_EQ(f.form.Text("DUTYTOTAL"), "99 %");
  EXPECT_EQ(f.form.TextColour("DUTYTOTAL"), Colour::Red);
  f.Set({{"A111", "3"}});
  CheckRange(f.window, "A111");
  EXPECT_EQ(f.form.Text("DUTYTOTAL"), "100 %");
  EXPECT_EQ(f.form.TextColour("DUTYTOTAL"), Colour::Black);
  // The operating time of step 2 counts as well while the duty panel is closed.
  f.form.SetVisible("DutyCyclePanel", false);
  f.Set({{"A103", "51"}});
  CheckRange(f.window, "A103");
  EXPECT_EQ(f.form.Text("TOTHOURS"), "8,568 Hrs");
}

// With the separators swapped, "2.500,4" is read in the user's format and shown in whole units as
// "2.500". Both totals update in the same format, and the analysis is marked.
TEST(CheckRange2, ReadsTheUsersFormatAndRefreshesTheTotals) {
  CalculatedFan f;
  f.state->Separators = NumberSeparators{",", "."};
  f.Set({{"A131", "2.500,4"}, {"A126", "1250"}});
  CheckRange2(f.window, "A131");
  EXPECT_EQ(f.form.Text("A131"), "2.500");
  EXPECT_EQ(f.form.Text("TOTAL_INI_COST_COMPARE"), "$ 2.500");
  EXPECT_EQ(f.form.Text("TOTAL_INI_COST_DRIVE"), "$ 1.250");
  EXPECT_TRUE(f.state->AnalysisModified);
}

// For selection k from 1 to 4, the k-th field of A175, A174, A122 and A120 is the computed one,
// disabled and light grey; the other three stay enabled and white.
TEST(SystemDataSelectionChange, TheComputedFieldIsGreyAndDisabled) {
  const char* const fields[] = {"A175", "A174", "A122", "A120"};
  for (int selection = 1; selection <= 4; ++selection) {
    SCOPED_TRACE(selection);
    AnalysisWindowFixture f(Application::Fan);
    // S1 is cleared first so that only the tested selection is checked; for selection 1 it is
    // checked again.
    f.form.SetChecked("S1", false);
    f.form.SetChecked("S" + std::to_string(selection), true);
    SystemDataSelectionChange(f.window);
    for (int i = 0; i < 4; ++i) {
      const bool computed = i + 1 == selection;
      EXPECT_EQ(f.form.IsEnabled(fields[i]), !computed) << fields[i];
      EXPECT_EQ(f.form.FieldColour(fields[i]), computed ? Colour::LightGrey : Colour::White)
          << fields[i];
    }
  }
}

// With the fixture's selection, the flow caption copies A153Ext and LOCKA149 is forced on while
// LOCKA144 is forced off. Both lock boxes and A144, A149, A153 and A156 end disabled. The other
// advanced fields end enabled, including A145, which was disabled beforehand.
TEST(SystemDataSelectionChange, SetsTheAdvancedPanelLocksAndTheFlowCaption) {
  AnalysisWindowFixture f(Application::Fan);
  f.form.SetText("A153Ext", "m3/h");
  f.form.SetChecked("LOCKA144", true);
  f.form.SetChecked("LOCKA149", false);
  f.form.SetEnabled("A145", false);
  SystemDataSelectionChange(f.window);
  EXPECT_EQ(f.form.Text("Flow_Step1_Ext"), "m3/h");
  EXPECT_TRUE(f.form.IsChecked("LOCKA149"));
  EXPECT_FALSE(f.form.IsChecked("LOCKA144"));
  for (const char* off : {"LOCKA149", "LOCKA144", "A144", "A149", "A153", "A156"}) {
    EXPECT_FALSE(f.form.IsEnabled(off)) << off;
  }
  for (const char* on :
       {"A145", "A146", "A150", "A151", "A152", "A154", "A155", "A157", "A158", "A159"}) {
    EXPECT_TRUE(f.form.IsEnabled(on)) << on;
  }
}

// With no S box checked, only the flow caption is updated; the computed field, the locks and the
// advanced enables keep their earlier state.
TEST(SystemDataSelectionChange, WithoutASelectionOnlyTheCaptionFollows) {
  AnalysisWindowFixture f(Application::Fan);
  f.form.SetChecked("S1", false);
  f.form.SetText("A153Ext", "l/s");
  SystemDataSelectionChange(f.window);
  EXPECT_EQ(f.form.Text("Flow_Step1_Ext"), "l/s");
  EXPECT_TRUE(f.form.IsEnabled("A175"));
  EXPECT_FALSE(f.form.IsChecked("LOCKA144"));
  EXPECT_FALSE(f.form.IsEnabled("A144"));  // as the fixture left it
  EXPECT_TRUE(f.form.IsEnabled("LOCKA149"));
}

// A Cancel answer leaves A106 and AdvancedModeUsed untouched and draws nothing.
TEST(BitBtn12Click, RestoresTheStep2DefaultsAfterConfirmation) {
  CalculatedFan f;
  f.state->AdvancedModeUsed = true;
  f.Set({{"A106", "93.0"}});
  f.feedback.answers = {Answer::Cancel};
  BitBtn12Click(f.window);
  EXPECT_EQ(f.form.Text("A106"), "93.0");
  EXPECT_TRUE(f.state->AdvancedModeUsed);
  EXPECT_EQ(f.view.draws, 0);

  // The second click is confirmed. It resets the step-2 values and empties A122, while A120 keeps
  // its default, and clears AdvancedModeUsed. It sets all four DesignPointMemory slots to -1 and
  // raises DesignPointChanged.
  BitBtn12Click(f.window);
  ASSERT_EQ(f.feedback.messages.size(), 2U);
  EXPECT_EQ(f.feedback.messages[1],
            std::make_pair(std::string("IDS_23"), MessageKind::Confirmation));
  EXPECT_FALSE(f.state->AdvancedModeUsed);
  EXPECT_EQ(f.form.Text("A106"), "90.0");
  EXPECT_EQ(f.form.Text("A122"), "");
  EXPECT_EQ(f.form.Text("A120"), "4.00");  // a fan keeps its design head defaults
  EXPECT_EQ(f.state->Curve.DesignPointMemory, (std::array<double, 4>{-1, -1, -1, -1}));
  EXPECT_TRUE(f.state->Curve.DesignPointChanged);
  // The charts are emptied; the incomplete data are not recalculated.
  EXPECT_EQ(f.view.draws, 1);
  // The one draw carried no curve points, which shows the charts were emptied instead of
  // recalculated.
  EXPECT_EQ(f.view.lastCurvePoints, 0U);
}

// Before MainWindowReady, the button asks nothing and A122 keeps "50.00", so it has no effect at
// all.
TEST(BitBtn12Click, AsksNothingBeforeTheWindowIsReady) {
  CalculatedFan f;
  f.state->MainWindowReady = false;
  BitBtn12Click(f.window);
  EXPECT_TRUE(f.feedback.messages.empty());
  EXPECT_EQ(f.form.Text("A122"), "50.00");
}

// For each separator pair, digits, the two current separators and backspace pass both numeric
// filters, while signs, exponent letters, spaces and control keys fail. A separator from another
// pair also fails, for example '.' under {",", no-break space}.
TEST(KeyFilters, NumericFieldsTakeDigitsSeparatorsAndBackspaceOnly) {
  AnalysisState state;
  struct Case {
    NumberSeparators separators;
    std::u32string accepted;
    std::u32string rejected;
  };
  const Case cases[] = {
      {{".", ","}, U"0123456789.,\b", U"-+eE \r\t a;'"},
      {{",", "."}, U"0,.9\b", U"-e'\u00a0"},
      {{",", "\u00a0"}, U",\u00a07", U".- "},
  };
  for (const Case& c : cases) {
    state.Separators = c.separators;
    for (char32_t key : c.accepted) {
      // The key is printed as an int so that a failing row names its code.
      EXPECT_TRUE(A120KeyPress(state, key)) << static_cast<int>(key);
      EXPECT_TRUE(A152KeyPress(state, key)) << static_cast<int>(key);
    }
    for (char32_t key : c.rejected) {
      EXPECT_FALSE(A120KeyPress(state, key)) << static_cast<int>(key);
      EXPECT_FALSE(A152KeyPress(state, key)) << static_cast<int>(key);
    }
  }
}

// QNUMKeyPress must refuse the nine listed characters and accept letters, digits, space, other
// punctuation, a non-ASCII letter and backspace.
TEST(KeyFilters, ProjectNameRejectsTheCharactersAFileNameCannotHold) {
  for (char32_t key : std::u32string(U"\"*/:<>?\\|")) {
    EXPECT_FALSE(QNUMKeyPress(key)) << static_cast<int>(key);
  }
  for (char32_t key : std::u32string(U"aZ0 -_.,()\u00e4\b")) {
    EXPECT_TRUE(QNUMKeyPress(key)) << static_cast<int>(key);
  }
}

}  // namespace
}  // namespace kavro
