/*
 * Tests how unit captions reach the form. ApplyParameterLabels puts each registered parameter's
 * unit label beside its field, and raises a fatal error for a field it cannot find.
 * RefreshUnitLabels shows the setup captions of the current selection without converting any
 * stored value. ApplyCurrencyCaptions writes the currency symbol and the power label onto the cost
 * fields. Field names come from FieldNameOf plus "Ext", and an empty text stands for a caption
 * that was not written.
 */
#include "model/unit_captions.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/parameter_tables.h"
#include "support/fatal_error_trap.h"

namespace kavro {
namespace {

// The units are placed before the build and before the new analysis starts, so the registered
// labels already follow them.
std::unique_ptr<AnalysisState> StartedAnalysis(Application application, UnitSelection units) {
  auto state = std::make_unique<AnalysisState>();
  state->Units = units;
  BuildParameterList(*state, true);
  ResetForNewAnalysis(*state, application, "");
  return state;
}

// The registered labels ("M3/h") are shown with the captions of their units ("m3/h").
TEST(UnitCaptions, RegisteredUnitsGoBesideTheHeadAndFlowFields) {
  UnitSelection units;
  units.PumpHeadUnit = 5;
  units.PumpFlowUnit = 2;
  const auto state = StartedAnalysis(Application::Pump, units);
  FormTextMap form;
  ApplyParameterLabels(*state, form);
  for (const char* name : {"A120Ext", "A121Ext", "A123Ext", "A155Ext", "A156Ext", "A157Ext"}) {
    EXPECT_EQ(form.Text(name), "Bar") << name;
  }
  for (const char* name : {"A149Ext", "A154Ext", "A158Ext", "A159Ext"}) {
    EXPECT_EQ(form.Text(name), "m3/h") << name;
  }
  EXPECT_EQ(form.Text("A122Ext"), "") << "power captions are not parameter labels";
}

// Refresh reads the selection as it is at the time of the call. Fan flow 2 gives m3/h on both
// A149Ext and Flow_Step1_Ext, and power 1 gives kW. A108Ext joins symbol and caption as €/kW,
// while the default of 49 keeps its cfm value 67596.
TEST(UnitCaptions, RefreshShowsTheSetupCaptionsOfTheCurrentSelection) {
  UnitSelection units;
  const auto state = StartedAnalysis(Application::Fan, units);
  // Program setup changed the fan flow to m3/h and the power to kW after the analysis started.
  state->Units.FanFlowUnit = 2;
  state->Units.PowerUnit = 1;
  state->Units.CurrencySymbol = "€";
  FormTextMap form;
  RefreshUnitLabels(*state, form);
  EXPECT_EQ(form.Text("A120Ext"), "in wg");
  EXPECT_EQ(form.Text("A149Ext"), "m3/h");
  EXPECT_EQ(form.Text("Flow_Step1_Ext"), "m3/h");
  EXPECT_EQ(form.Text("A122Ext"), "kW");
  EXPECT_EQ(form.Text("A109Ext"), "€");
  EXPECT_EQ(form.Text("A108Ext"), "€/kW");
  EXPECT_FLOAT_EQ(state->ParameterList[49].Default, 67596) << "values keep the old unit";
}

// Fan pressure 9 falls back to the first caption, in wg, while flow 9 and power 4 leave A149Ext
// and A105Ext unwritten. Once the fan analysis is off, refresh writes nothing at all.
TEST(UnitCaptions, RefreshFallsBackOutsideTheTablesAndDoesNothingWithoutAnAnalysis) {
  UnitSelection units;
  auto state = StartedAnalysis(Application::Fan, units);
  state->Units.FanPressureUnit = 9;
  state->Units.FanFlowUnit = 9;
  state->Units.PowerUnit = 4;
  FormTextMap form;
  RefreshUnitLabels(*state, form);
  EXPECT_EQ(form.Text("A120Ext"), "in wg");
  EXPECT_EQ(form.Text("A149Ext"), "");
  EXPECT_EQ(form.Text("A105Ext"), "");

  state->FanAnalysisActive = false;
  FormTextMap untouched;
  RefreshUnitLabels(*state, untouched);
  EXPECT_EQ(untouched.Text("A120Ext"), "");
}

// This test needs no built list. The symbol, trailing space included, goes on E1, E9, E18, A104Ext
// and A109Ext, A108Ext gets symbol, slash and power label, and A125Ext gets the power label alone.
TEST(UnitCaptions, CurrencyCaptionsAfterABuild) {
  AnalysisState state;
  state.Units.CurrencySymbol = "£ ";
  state.Units.PowerUnitLabel = "kW";
  FormTextMap form;
  ApplyCurrencyCaptions(state, form);
  for (const char* name : {"E1", "E9", "E18", "A104Ext", "A109Ext"}) {
    EXPECT_EQ(form.Text(name), "£ ") << name;
  }
  EXPECT_EQ(form.Text("A108Ext"), "£ /kW");
  EXPECT_EQ(form.Text("A125Ext"), "kW");
}

// Number 77 is registered with field number 80, a field the form does not have. The message names
// the tag A1 and the number 80. The inner catch checks that text and then rethrows, so
// EXPECT_THROW still sees the exception.
TEST(UnitCaptions, AParameterWithoutAFieldStopsTheProgram) {
  auto state = std::make_unique<AnalysisState>();
  BuildParameterList(*state, true);
  RegisterParameter(*state, {77, 'A', '1', 80, "Stray", "", 1, 0, 2, 1, 0}, true);
  FormTextMap form;
  test::FatalErrorTrap trap;
  EXPECT_THROW(
      {
        try {
          ApplyParameterLabels(*state, form);
        } catch (const test::FatalErrorRaised& raised) {
          EXPECT_STREQ(raised.what(), "TAG NUMBER A1 NOT FOUND! 80");
          throw;
        }
      },
      test::FatalErrorRaised);
}

// The name is A1 followed by the number padded to two digits, so 5 gives A105.
TEST(UnitCaptions, FieldNamesHaveTwoDigits) {
  EXPECT_EQ(FieldNameOf(5), "A105");
  EXPECT_EQ(FieldNameOf(20), "A120");
  EXPECT_EQ(FieldNameOf(76), "A176");
}

}  // namespace
}  // namespace kavro
