/*
 * Tests the parameter list. RegisterParameter checks one definition and writes it into both the
 * live table and the staging table. On the first rule the definition breaks, it raises a fatal
 * error with a fixed message instead. BuildParameterList fills 76 entries on the start-up call and
 * rewrites them in place on later calls, taking unit-dependent labels and limits from the state's
 * unit selection. The error tests register under a FatalErrorTrap, which turns the fatal error
 * into a FatalErrorRaised exception so its text can be compared. The other tests read entries
 * straight from the tables after a build.
 */
#include "model/parameter_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/analysis_state.h"
#include "model/parameter_tables.h"
#include "support/fatal_error_trap.h"

namespace kavro {
namespace {

using test::FatalErrorRaised;
using test::FatalErrorTrap;

// Builds the list with the start-up flag set, which the count test shows registers numbers 1 to
// 76. The state is returned through unique_ptr, so the AnalysisState itself is never copied or
// moved.
std::unique_ptr<AnalysisState> StateWithList() {
  auto state = std::make_unique<AnalysisState>();
  BuildParameterList(*state, true);
  return state;
}

// Gives a definition that passes every check: default 5 between minimum 0 and maximum 10,
// resolution 10 and edit type 0. Number and field number are both the given number, and the tag is
// A1.
ParameterDefinition Valid(int number) {
  return {number, 'A', '1', number, "Test", "%", 5, 0, 10, 10, 0};
}

// The message the trapped handler received, or "" when registration went through.
std::string FatalMessageOf(AnalysisState& state, const ParameterDefinition& d, bool allocate) {
  // The trap has to stay in scope for the whole RegisterParameter call, because the tests expect a
  // fatal error to surface as FatalErrorRaised only while it exists.
  FatalErrorTrap trap;
  try {
    RegisterParameter(state, d, allocate);
  } catch (const FatalErrorRaised& raised) {
    return raised.what();
  }
  return {};
}

// Holds one row of the error suite: the gtest case name, a definition broken in one or more ways,
// and the exact message the fatal handler must receive.
struct ConfigurationCase {
  const char* name;
  ParameterDefinition definition;
  const char* message;
};

class ConfigurationErrors : public testing::TestWithParam<ConfigurationCase> {};

// A fresh state per case keeps the parameter count far below its limit, so the message can only
// come from the definition itself.
TEST_P(ConfigurationErrors, StopTheProgramWithTheirMessage) {
  AnalysisState state;
  EXPECT_EQ(FatalMessageOf(state, GetParam().definition, true), GetParam().message);
}

// Copies the definition, lets the lambda edit the copy and returns it, so each case starts from
// Valid and differs only in what it names.
ParameterDefinition With(ParameterDefinition d, auto change) {
  change(d);
  return d;
}

// The last lambda names each instance after its case, so a failure reads min_equals_max rather
// than an index. Equal limits fail like crossed ones, and a resolution of 0.5 gets its own "< 1"
// message apart from 0. Number 300 still passes the number check, while 0 fails it before anything
// else is looked at.
INSTANTIATE_TEST_SUITE_P(
    , ConfigurationErrors,
    testing::Values(
        ConfigurationCase{"min_equals_max",
                          With(Valid(7), [](auto& d) { d.Minimum = d.Maximum = d.Default = 3; }),
                          "PARAMETER LIST ERROR MIN>=MAX LIST NO. :7"},
        ConfigurationCase{"min_above_max", With(Valid(12), [](auto& d) { d.Minimum = 11; }),
                          "PARAMETER LIST ERROR MIN>=MAX LIST NO. :12"},
        ConfigurationCase{"zero_resolution", With(Valid(8), [](auto& d) { d.Resolution = 0; }),
                          "RANGE STEP LIST ERROR LIST NO. :8"},
        ConfigurationCase{"half_resolution", With(Valid(9), [](auto& d) { d.Resolution = 0.5F; }),
                          "RANGE STEP LIST ERROR LIST < 1 NO. :9"},
        ConfigurationCase{"default_below_min", With(Valid(10), [](auto& d) { d.Default = -1; }),
                          "DEFAULT VALUE VF not in Range LIST NO :10"},
        ConfigurationCase{"default_above_max", With(Valid(300), [](auto& d) { d.Default = 11; }),
                          "DEFAULT VALUE VF not in Range LIST NO :300"},
        ConfigurationCase{"edit_type_3", With(Valid(76), [](auto& d) { d.EditType = 3; }),
                          "EDIT TYPE is not 0/1 LIST NO :76"},
        // Checked in order: the first failing rule names the fault.
        ConfigurationCase{"min_max_before_resolution",
                          With(Valid(5),
                               [](auto& d) {
                                 // Minimum 20 above maximum 10 and resolution 0 break two rules at
                                 // once.
                                 d.Minimum = 20;
                                 d.Resolution = 0;
                               }),
                          "PARAMETER LIST ERROR MIN>=MAX LIST NO. :5"},
        ConfigurationCase{"number_outside_the_table", Valid(0),
                          "PARAMETER NUMBER OUT OF RANGE LIST NO. :0"}),
    [](const auto& info) { return std::string(info.param.name); });

// One state is reused for all three registrations, with allocation off. The boundary cases,
// default equal to minimum, default equal to maximum and edit type 2, must each come back with no
// message.
TEST(ParameterList, AcceptsDefaultsOnTheLimitsAndEveryEditTypeUpToTwo) {
  AnalysisState state;
  for (auto change : {+[](ParameterDefinition& d) { d.Default = d.Minimum; },
                      +[](ParameterDefinition& d) { d.Default = d.Maximum; },
                      +[](ParameterDefinition& d) { d.EditType = 2; }}) {
    // A fresh Valid(3) on every pass keeps each registration to the one change of that pass.
    ParameterDefinition d = Valid(3);
    change(d);
    EXPECT_EQ(FatalMessageOf(state, d, false), "");
  }
}

// With the count already at 300, the next registration with allocation on reports the limit even
// though the definition is valid.
TEST(ParameterList, MoreThanThreeHundredParametersStopTheProgram) {
  AnalysisState state;
  state.ParameterCount = 300;
  EXPECT_EQ(FatalMessageOf(state, Valid(1), true), "Maximum number of parameters exceeded !");
}

TEST(ParameterList, NumberTextIsCutToThreeCharacters) {
  AnalysisState state;
  // Minimum 50 above maximum 10 is a second fault, and it must not be the one named. The message
  // shows only the first three characters of the number: 1234 gives 123.
  ParameterDefinition d = With(Valid(1234), [](auto& x) { x.Minimum = 50; });
  // 1234 lies outside the table, which is reported before the definition is checked.
  EXPECT_EQ(FatalMessageOf(state, d, false), "PARAMETER NUMBER OUT OF RANGE LIST NO. :123");
}

// One registration with allocation on writes the same entry into both tables and raises the count
// from 0 to 1. The name is cut to 38 characters and "cubic metres" is cut to the ten characters
// "cubic metr". Value starts at the default 5.
TEST(ParameterList, RegistrationFillsBothTablesAndCutsLongTexts) {
  AnalysisState state;
  ParameterDefinition d = Valid(42);
  d.Name = "A name that is much longer than thirty-eight characters";
  d.UnitLabel = "cubic metres";
  RegisterParameter(state, d, true);
  for (const ParameterTable* table : {&state.ParameterList, &state.StagingParameterList}) {
    const ParameterEntry& e = (*table)[42];
    EXPECT_EQ(e.Number, 42);
    EXPECT_EQ(e.FieldNumber, 42);
    EXPECT_EQ(e.TagLetter, 'A');
    EXPECT_EQ(e.TagDigit, '1');
    EXPECT_EQ(e.Name, "A name that is much longer than thirty");
    EXPECT_EQ(e.UnitLabel, "cubic metr");
    EXPECT_FLOAT_EQ(e.Value, 5);
    EXPECT_FLOAT_EQ(e.Default, 5);
  }
  EXPECT_EQ(state.ParameterCount, 1);
}

// Rebuilding with the flag off, five times and alternating fan and pump, keeps the count at 76.
// The address of entry 1 also stays the same, so a rebuild overwrites entries rather than
// appending them.
TEST(ParameterList, CountIsSeventySixAfterStartUpAndAnyNumberOfRebuilds) {
  auto state = StateWithList();
  EXPECT_EQ(state->ParameterCount, 76);
  for (int n = 1; n <= 76; ++n) {
    EXPECT_TRUE(state->ParameterList.Has(n)) << n;
    EXPECT_TRUE(state->StagingParameterList.Has(n)) << n;
  }
  EXPECT_FALSE(state->ParameterList.Has(77));
  // The address is taken before any rebuild so it can be compared after the last one.
  const ParameterEntry* first = &state->ParameterList[1];
  for (int i = 0; i < 5; ++i) {
    // Even passes run a fan rebuild and odd passes a pump rebuild, so both branches are exercised
    // on the same table.
    state->FanAnalysisActive = i % 2 == 0;
    state->PumpAnalysisActive = !state->FanAnalysisActive;
    BuildParameterList(*state, false);
    EXPECT_EQ(state->ParameterCount, 76);
  }
  EXPECT_EQ(&state->ParameterList[1], first) << "entries are rewritten in place";
}

// With the default selection, the start-up build gives number 20 the label in.wg with default 4,
// and number 49 the label cfm with default 67596. Numbers 49, 50, 51, 59 and 75 get minimum 1,
// while 52 keeps 0, and 55 and 56 default to 0.
TEST(ParameterList, StartUpUsesTheFanColumnsWithTheirOwnLimits) {
  auto state = StateWithList();
  const ParameterTable& p = state->ParameterList;
  for (int n : {49, 50, 51, 59, 75}) EXPECT_FLOAT_EQ(p[n].Minimum, 1) << n;
  EXPECT_FLOAT_EQ(p[52].Minimum, 0);
  EXPECT_FLOAT_EQ(p[55].Default, 0);
  EXPECT_FLOAT_EQ(p[56].Default, 0);
  EXPECT_FLOAT_EQ(p[20].Default, 4);
  EXPECT_EQ(p[20].UnitLabel, "in.wg");
  EXPECT_EQ(p[49].UnitLabel, "cfm");
  EXPECT_FLOAT_EQ(p[49].Default, 67596);
}

// Spot-checks ten entries whose texts and limits do not vary with the units. The expected decimals
// are compared through DecimalsForResolution rather than against raw resolutions.
TEST(ParameterList, FixedParametersMatchTheirTable) {
  auto state = StateWithList();
  const ParameterTable& p = state->ParameterList;
  struct Row {
    int number;
    const char* name;
    const char* label;
    float def, min, max;
    int decimals;
  };
  const Row rows[] = {
      {1, "Hours per day", "", 24, 1, 24, 0},
      {2, "Days per week", "", 7, 1, 7, 1},
      {4, "Electricity cost", "ct", 0.1F, 0, 1000, 3},
      {9, "Drive Cost", "", 15000, 0, 100000000, 0},
      {14, "% Time @ 60%", "%", 23, 0, 100, 0},
      {24, "Fan Curve Efficiency", "", 86, 50, 100, 1},
      {36, "Maintencance CA", "$", 0, 0, 1000000, 0},
      {48, "Fan curve eff. @ Add. Control Curve", "", 76.5F, 1, 100, 1},
      {71, "Low Speed Eff", "%", 85, 50, 100, 1},
      {76, "Time stopped", "%", 0, 0, 100, 1},
  };
  for (const Row& r : rows) {
    // The trace adds the parameter number to every failure in this pass, since the EXPECT lines
    // carry no message of their own.
    SCOPED_TRACE(r.number);
    EXPECT_EQ(p[r.number].Name, r.name);
    EXPECT_EQ(p[r.number].UnitLabel, r.label);
    EXPECT_FLOAT_EQ(p[r.number].Default, r.def);
    EXPECT_FLOAT_EQ(p[r.number].Minimum, r.min);
    EXPECT_FLOAT_EQ(p[r.number].Maximum, r.max);
    EXPECT_EQ(DecimalsForResolution(p[r.number].Resolution), r.decimals);
  }
}

// Holds one unit case: the application, the head and flow unit indices to select, the entry to
// inspect, and its expected label, default and limits.
struct UnitCase {
  const char* name;
  Application application;
  int headUnit, flowUnit;
  int number;
  const char* label;
  float def, min, max;
};

class UnitDependentParameters : public testing::TestWithParam<UnitCase> {};

// The indices go into the fan or the pump fields of the selection, only that analysis is made
// active, and the list is rebuilt. Label, default, value and limits then come from the chosen
// unit's column, and every case expects resolution 100.
TEST_P(UnitDependentParameters, TakeTheColumnOfTheChosenUnit) {
  const UnitCase& c = GetParam();
  auto state = StateWithList();
  const bool fan = c.application == Application::Fan;
  (fan ? state->Units.FanPressureUnit : state->Units.PumpHeadUnit) = c.headUnit;
  (fan ? state->Units.FanFlowUnit : state->Units.PumpFlowUnit) = c.flowUnit;
  state->FanAnalysisActive = fan;
  state->PumpAnalysisActive = !fan;
  BuildParameterList(*state, false);
  const ParameterEntry& e = state->ParameterList[c.number];
  EXPECT_EQ(e.UnitLabel, c.label);
  EXPECT_FLOAT_EQ(e.Default, c.def);
  EXPECT_FLOAT_EQ(e.Value, c.def);
  EXPECT_FLOAT_EQ(e.Minimum, c.min);
  EXPECT_FLOAT_EQ(e.Maximum, c.max);
  EXPECT_FLOAT_EQ(e.Resolution, 100);
}

// Indices outside a table fall back: pump flow 9 gives GPM and pump head 7 gives ft.wg. Fan
// indices 9 and -1 give the first column, in.wg, with minimum 0.01. In the cfm case a rebuild
// gives number 49 minimum 0, where the start-up build gave it 1.
INSTANTIATE_TEST_SUITE_P(
    , UnitDependentParameters,
    testing::Values(
        UnitCase{"pump_bar_design_head", Application::Pump, 5, 0, 20, "Bar", 0.1194432F, 0.01F,
                 29.85781F},
        UnitCase{"pump_mpa_static_head", Application::Pump, 4, 0, 21, "MPa", 0.5F, 0.5F, 10},
        UnitCase{"pump_psi_point_pressure", Application::Pump, 0, 0, 55, "PSI", 2.080932F, 0,
                 3901.748F},
        UnitCase{"pump_lmin_design_flow", Application::Pump, 1, 4, 53, "l/min", 159622.3F, 0,
                 340677000.0F},
        UnitCase{"pump_flow_outside_table_is_gpm", Application::Pump, 1, 9, 49, "GPM", 42075, 0,
                 90000000},
        UnitCase{"pump_head_outside_table_point_pressure_in_feet", Application::Pump, 7, 0, 56,
                 "ft.wg", 4, 0, 9000},
        UnitCase{"fan_pa_removed_drop", Application::Fan, 2, 0, 23, "Pa", 99.6328F, 0, 12454.1F},
        UnitCase{"fan_m3s_design_flow", Application::Fan, 0, 5, 53, "M3/s", 31.90176F, 0, 90000000},
        UnitCase{"fan_m3h_end_point", Application::Fan, 0, 2, 59, "M3/h", 229692.9F, 0, 152910000},
        UnitCase{"fan_cfm_rebuild_uses_the_table_minimum", Application::Fan, 0, 0, 49, "cfm", 67596,
                 0, 90000000},
        UnitCase{"fan_units_outside_tables_use_first_column", Application::Fan, 9, -1, 20, "in.wg",
                 4, 0.01F, 999.9F}),
    [](const auto& info) { return std::string(info.param.name); });

// Pump head 5 first sets the Bar labels. A second rebuild with head 6, past the six-row pump head
// table, leaves numbers 20, 21 and 23 as they were, including the value 0.2 typed into 20.
TEST(ParameterList, PumpHeadOutsideTheTableLeavesTheDesignHeadsAsTheyWere) {
  auto state = StateWithList();
  state->PumpAnalysisActive = true;
  state->Units.PumpHeadUnit = 5;
  BuildParameterList(*state, false);
  state->ParameterList[20].Value = 0.2F;
  state->Units.PumpHeadUnit = 6;
  BuildParameterList(*state, false);
  for (int n : {20, 21, 23}) EXPECT_EQ(state->ParameterList[n].UnitLabel, "Bar") << n;
  EXPECT_FLOAT_EQ(state->ParameterList[20].Value, 0.2F);
}

// No analysis is active after start-up, so this rebuild registers nothing and the value set by
// hand survives.
TEST(ParameterList, RebuildWithoutAnAnalysisRegistersNothing) {
  auto state = StateWithList();
  state->ParameterList[1].Value = 12;
  BuildParameterList(*state, false);
  EXPECT_FLOAT_EQ(state->ParameterList[1].Value, 12);
}

// Resolutions of 0.5 and 1 give 0 decimals, and 1.5 and 10 give 1. Then 100 gives 2, 1000 gives 3,
// and 1001 and 1e6 give 4.
TEST(ParameterList, DecimalsFollowTheResolution) {
  const std::pair<float, int> cases[] = {{0.5F, 0}, {1, 0},    {1.5F, 1}, {10, 1},
                                         {100, 2},  {1000, 3}, {1001, 4}, {1e6F, 4}};
  for (const auto& [resolution, decimals] : cases) {
    EXPECT_EQ(DecimalsForResolution(resolution), decimals) << resolution;
  }
}

}  // namespace
}  // namespace kavro
