/*
 * Checks how fields are named in user notes. FieldCaption builds a name from the window's own
 * label, its group box, user-entered cost names and the duty row number. FieldCorrectionNote turns
 * a FieldCorrection into one sentence in the window's language. The caption cases run as a
 * parameterised suite on a fan AnalysisFixture whose form texts each case sets first.
 */
#include "workflow/field_notes.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/translation_table.h"
#include "input/field_captions.h"
#include "input/validation.h"
#include "support/analysis_fixtures.h"
#include "support/main_window_messages.h"

namespace kavro {
namespace {

using test::AnalysisFixture;

// name only labels the generated test; texts are form entries set before FieldCaption is called.
struct CaptionCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> texts;
  const char* field;
  const char* caption;
};

class FieldCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(FieldCaptions, NameTheFieldAsTheWindowShowsIt) {
  const CaptionCase& c = GetParam();
  AnalysisFixture fixture(Application::Fan);
  for (const auto& [name, text] : c.texts) fixture.form.SetText(name, text);
  EXPECT_EQ(FieldCaption(*fixture.state, fixture.form, c.field), c.caption);
}

// The cases show these rules: a label loses its '&', its colon and its spaces, and a row in a
// group is prefixed with the group caption. A user cost name replaces the label, and an empty one
// falls back to Other_Cost_Word. A duty row is numbered and shows its A160 share, and an empty
// label falls back to the parameter name.
INSTANTIATE_TEST_SUITE_P(
    , FieldCaptions,
    ::testing::Values(
        CaptionCase{"OwnLabel", {{"A105Label", "&Motor Power: "}}, "A105", "Motor Power"},
        CaptionCase{"RowInItsGroup",
                    {{"InitialCostCompareGroup", "Initial Cost, Comparison System"},
                     {"A131Label", "Installation:"}},
                    "A131",
                    "Initial Cost, Comparison System: Installation"},
        CaptionCase{"CostItemNamedByTheUser",
                    {{"InitialCostCompareGroup", "Initial Cost"}, {"OTHER1_INI_C", "Crane"}},
                    "A134",
                    "Initial Cost: Crane"},
        CaptionCase{"UnnamedCostItem",
                    {{"InitialCostCompareGroup", "Initial Cost"},
                     {"OTHER1_INI_C", ""},
                     {"Other_Cost_Word", "Other cost item"}},
                    "A134",
                    "Initial Cost: Other cost item"},
        CaptionCase{
            "DutyTimeRow",
            {{"DutyCycle_Box", "Duty Cycle (%)"}, {"DutyTime_Header", "Time"}, {"A160", "10"}},
            "A110",
            "Duty Cycle (%): Time 1 (10 %)"},
        CaptionCase{
            "NoCaptionGivesTheParameterName", {{"A101Label", ""}}, "A101", "Hours per day"}),
    [](const auto& info) { return std::string(info.param.name); });

// A Limited correction gives the English sentence with the typed text, range and result. After
// ApplyLanguage(kGermanColumn), a NotANumber correction uses German quotes and wording and keeps
// the values exactly as the struct gives them.
TEST(FieldCorrectionNote, NamesFieldTypedResultAndRangeInTheWindowsLanguage) {
  const FieldCorrection limited{CorrectionKind::Limited, "150", "100", "0", "100"};
  EXPECT_EQ(FieldCorrectionNote(test::MainWindowMessages(), "Time 1", limited),
            "Time 1: \"150\" lies outside 0 to 100 and was set to 100.");

  TranslationTable german = test::MainWindowMessages();
  german.ApplyLanguage(kGermanColumn);
  const FieldCorrection notANumber{CorrectionKind::NotANumber, "3,5", "35,00", "0,00", "99,00"};
  EXPECT_EQ(FieldCorrectionNote(german, "Druck", notANumber),
            "Druck: \u201e3,5\u201c ist keine Zahl im gew\u00e4hlten Zahlenformat; das Feld "
            "enth\u00e4lt jetzt 35,00 (zul\u00e4ssig: 0,00 bis 99,00).");
}

}  // namespace
}  // namespace kavro
