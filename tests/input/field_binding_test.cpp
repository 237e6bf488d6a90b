/*
 * Tests the binding between form fields and entries of the analysis parameter list. This covers
 * parsing a field name into a parameter number and filling fields from defaults or stored values
 * in the state's number format. It also covers storing typed text back, the restore groups, and
 * the fatal error for a field with no parameter. NewAnalysis builds the full parameter list and
 * then resets it for a fan or pump with an empty third argument.
 */
#include "input/field_binding.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/parameter_tables.h"
#include "support/fatal_error_trap.h"

namespace kavro {
namespace {

std::unique_ptr<AnalysisState> NewAnalysis(Application application) {
  auto state = std::make_unique<AnalysisState>();
  BuildParameterList(*state, true);
  ResetForNewAnalysis(*state, application, "");
  return state;
}

TEST(FieldBinding, FieldNamesMapToParameters) {
  // A101 to A176 give their last two digits, and a trailing A is ignored. A124, numbers outside
  // that range, another prefix, non-digit characters and other names all give 0.
  const std::pair<const char*, int> cases[] = {
      {"A101", 1}, {"A176", 76}, {"A101A", 1}, {"A103A", 3}, {"A124", 0},
      {"A177", 0}, {"A100", 0},  {"B120", 0},  {"A1x0", 0},  {"QNUM", 0}};
  for (const auto& [name, number] : cases) EXPECT_EQ(ParameterNumberOfField(name), number) << name;
}

TEST(FieldBinding, NewFanAnalysisFillsDefaultsAndLeavesTheDesignDataEmpty) {
  auto state = NewAnalysis(Application::Fan);
  // The first separator is the decimal mark and the second is the grouping mark, so 135193 is
  // written as "135.193,00".
  state->Separators = NumberSeparators{",", "."};
  FormTextMap form;
  set_fieldsA(*state, form);
  const std::pair<const char*, const char*> expected[] = {
      {"A101", "24"},   // plain
      {"A102", "7,0"},  // grouped, one decimal
      {"A103", "52"},
      {"A101A", "24"},
      {"A102A", "7,0"},
      {"A104", ""},  // the user's own
                     // data
      {"A105", ""},
      {"A109", ""},
      {"A122", ""},
      {"A125", ""},
      {"A175", ""},
      {"A120", "4,00"},  // a fan keeps its design heads
      {"A121", "0,80"},
      {"A123", "0,40"},
      {"A106", "90,0"},
      {"A111", "3"},
      {"A160", "100"},
      {"A174", "86,0"},
      {"A154", "135.193,00"},
      {"A131", "0"},
  };
  for (const auto& [field, text] : expected) EXPECT_EQ(form.Text(field), text) << field;
}

TEST(FieldBinding, NewPumpAnalysisLeavesTheDesignHeadsEmpty) {
  auto state = NewAnalysis(Application::Pump);
  FormTextMap form;
  set_fieldsA(*state, form);
  // A pump leaves its design heads for the user to fill. A149 still gets its default with the
  // default separators: a point for decimals and a comma for grouping.
  for (const char* field : {"A120", "A121", "A123"}) EXPECT_EQ(form.Text(field), "") << field;
  EXPECT_EQ(form.Text("A149"), "42,075.00");
}

TEST(FieldBinding, StoreAndRefillRoundTrip) {
  auto state = NewAnalysis(Application::Fan);
  FormTextMap form;
  form.SetText("A105", "1,234.5");
  form.SetText("A112", "12");
  // Store parses the text, grouping included, into the entry indexed by the field's parameter
  // number, so A105 lands in ParameterList[5].
  InitializeEdit(*state, form, "A105", FieldMode::Store);
  InitializeEdit(*state, form, "A112", FieldMode::Store);
  EXPECT_FLOAT_EQ(state->ParameterList[5].Value, 1234.5F);
  FormTextMap refilled;
  // Values mode writes the stored values back in each field's own format, so both texts return
  // exactly as typed.
  set_fields(*state, refilled, FieldMode::Values);
  EXPECT_EQ(refilled.Text("A105"), "1,234.5");
  EXPECT_EQ(refilled.Text("A112"), "12");
}

TEST(FieldBinding, PlainTextsHaveNoGroupingAndAPoint) {
  auto state = NewAnalysis(Application::Fan);
  state->Separators = NumberSeparators{",", "."};
  // Parameter 1 is written without grouping or decimals, and parameter 2 with grouping and one
  // decimal.
  EXPECT_EQ(FieldText(*state, 1, 12345.0), "12345");
  EXPECT_EQ(FieldText(*state, 2, 1234.5), "1.234,5");
}

TEST(FieldBinding, RestoreButtonsCoverTheirFieldsOnly) {
  auto state = NewAnalysis(Application::Fan);
  FormTextMap form;
  form.SetText("A126", "500");
  form.SetText("A131", "700");
  form.SetText("A110", "50");
  // In Defaults mode set_fields3 resets A131 but leaves A126. set_fields4 resets A110 and A176.
  // set_fields2 empties the shaft power field A122 and refills A174 with its default.
  set_fields3(*state, form, FieldMode::Defaults);
  EXPECT_EQ(form.Text("A126"), "500");
  EXPECT_EQ(form.Text("A131"), "0");
  set_fields4(*state, form, FieldMode::Defaults);
  EXPECT_EQ(form.Text("A110"), "0");
  EXPECT_EQ(form.Text("A176"), "0.0");
  form.SetText("A122", "45.0");
  set_fields2(*state, form);
  EXPECT_EQ(form.Text("A122"), "");
  EXPECT_EQ(form.Text("A174"), "86.0");
}

TEST(FieldBinding, AFieldWithoutParameterStopsTheProgram) {
  AnalysisState state;  // no parameter list yet
  FormTextMap form;
  // The trap turns the program's fatal error into FatalErrorRaised, so the test can catch it and
  // read its message.
  test::FatalErrorTrap trap;
  try {
    // With no parameter list the field finds no entry, and the fatal message names tag number 0.
    InitializeEdit(state, form, "A105", FieldMode::Defaults);
    FAIL() << "expected a configuration error";
  } catch (const test::FatalErrorRaised& raised) {
    EXPECT_STREQ(raised.what(), "LIST TAG NUMBER = 0");
  }
}

}  // namespace
}  // namespace kavro
