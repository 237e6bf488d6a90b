/*
 * Tests the advanced fan panel: the curve and efficiency fields and their lengths, which fields
 * start disabled, and whether the layout fits the page area both with and without the hidden note
 * block. The table names every text widget with its kind, caption, maximum length, hidden flag and
 * checked state, and ExpectComponents matches it against the panel in both directions.
 */
#include "app/forms/fan_advanced_panel.h"

#include <gtest/gtest.h>

#include "support/form_checks.h"

namespace kavro {
namespace {

using form_checks::Kind;

// Maximum lengths for the flow, pressure and efficiency edits.
constexpr int kFlow = 13;
constexpr int kPressure = 7;
constexpr int kEfficiency = 6;
// Named flag for the hidden column of the table, which reads better than a bare true.
constexpr bool kHidden = true;

// Columns are name, kind, caption, maximum length, hidden and checked. An entry without a caption,
// such as A152Ext, has no caption compared, and a length of 0 skips the length check.
const form_checks::Component kFanAdvanced[] = {
    {"Advanced_Label", Kind::Label, "Fan Curve Data"},
    {"Curve_Eff", Kind::Group, "Fan Curve"},
    {"Label11", Kind::Label, "Flow"},
    {"CurvePressure_Header", Kind::Label, "Pressure"},
    {"Label20", Kind::Label, "Fan curve point 1:"},
    {"A152", Kind::Edit, "", kFlow},
    {"A152Ext", Kind::Label},
    {"A155", Kind::Edit, "", kPressure},
    {"A155Ext", Kind::Label},
    {"CurveDesignPoint_Caption", Kind::Label, "Design point:"},
    {"A153", Kind::Edit, "", kFlow},
    {"A153Ext", Kind::Label},
    {"A156", Kind::Edit, "", kPressure},
    {"A156Ext", Kind::Label},
    {"Label10", Kind::Label, "Fan curve point 2:"},
    {"A154", Kind::Edit, "", kFlow},
    {"A154Ext", Kind::Label},
    {"A157", Kind::Edit, "", kPressure},
    {"A157Ext", Kind::Label},
    {"A158Label", Kind::Label, "Start point:"},
    {"A158", Kind::Edit, "", kFlow},
    {"A158Ext", Kind::Label},
    {"A159Label", Kind::Label, "End point:"},
    {"A159", Kind::Edit, "", kFlow},
    {"A159Ext", Kind::Label},
    {"HORIZ", Kind::Check, "The fan curve at point 1 is horizontal", 0, false, true},
    {"Efficiency_Box", Kind::Group, "Efficiency"},
    {"EffFlow_Header", Kind::Label, "Flow"},
    {"EffPercent_Header", Kind::Label, "Efficiency"},
    {"EffDesignPoint_Caption", Kind::Label, "Design point:"},
    {"LOCKA149", Kind::Radio, "", 0, kHidden, true},
    {"A149", Kind::Edit, "", kFlow},
    {"A149Ext", Kind::Label},
    {"LOCKA144", Kind::Radio, "", 0, kHidden, false},
    {"A144", Kind::Edit, "", kEfficiency},
    {"A144Percent", Kind::Label, "%"},
    {"A150Label", Kind::Label, "At peak efficiency:"},
    {"A150", Kind::Edit, "", kFlow},
    {"A150Ext", Kind::Label},
    {"A145", Kind::Edit, "", kEfficiency},
    {"A145Percent", Kind::Label, "%"},
    {"A151Label", Kind::Label, "Additional point:"},
    {"A151", Kind::Edit, "", kFlow},
    {"A151Ext", Kind::Label},
    {"A146", Kind::Edit, "", kEfficiency},
    {"A146Percent", Kind::Label, "%"},
    {"A147", Kind::Edit, "", kEfficiency, kHidden},
    {"A148", Kind::Edit, "", kEfficiency, kHidden},
    {"BEVELNOTE", Kind::Frame, {}, 0, kHidden},
    {"NOTE1", Kind::Label, "Check:", 0, kHidden},
    {"NOTE2", Kind::Label, "", 0, kHidden},
    {"Normalized_Caption", Kind::Label, "Normalized values:", 0, kHidden},
    {"H1", Kind::Label, "", 0, kHidden},
    {"H2", Kind::Label, "", 0, kHidden},
    {"H3", Kind::Label, "", 0, kHidden},
    {"Q1", Kind::Label, "", 0, kHidden},
    {"Q2", Kind::Label, "", 0, kHidden},
    {"Q3", Kind::Label, "", 0, kHidden},
    {"Chart1", Kind::Frame},
    {"BitBtn37", Kind::Button, "Zoom Graph"},
    {"BitBtn26", Kind::Button, "Print Graph"},
    {"BitBtn14", Kind::Button, "Matrix", 0, kHidden},
    {"BitBtn13", Kind::Button, "Restore Default Values"},
    {"BitBtn9", Kind::Button, "&Go Back to Step 2."},
};

// Checks the panel's name, its full widget list and the tooltip of the restore button.
TEST(FanAdvancedPanel, CarriesTheCurveAndEfficiencyPoints) {
  FanAdvancedPanel panel;
  EXPECT_EQ(panel.objectName(), "FanAdvanced");
  form_checks::ExpectComponents(panel, kFanAdvanced);
  EXPECT_EQ(panel.findChild<QWidget*>("BitBtn13")->toolTip(),
            "Restore default values for the advanced mode");
}

// Design-point, lock and hidden efficiency fields start disabled; the point and range fields the
// user types into start enabled.
TEST(FanAdvancedPanel, ShownOnlyFieldsStartDisabled) {
  FanAdvancedPanel panel;
  for (const char* name :
       {"A153", "A156", "A144", "A149", "A147", "A148", "LOCKA144", "LOCKA149"}) {
    EXPECT_FALSE(panel.findChild<QWidget*>(name)->isEnabled()) << name;
  }
  for (const char* name :
       {"A145", "A146", "A150", "A151", "A152", "A154", "A155", "A157", "A158", "A159"}) {
    EXPECT_TRUE(panel.findChild<QWidget*>(name)->isEnabled()) << name;
  }
}

// The layout must fit the page area first with the note block hidden, and again after it is shown,
// while the chart area keeps a fixed 355 by 265.
TEST(FanAdvancedPanel, FitsThePageAreaWithAndWithoutTheNote) {
  FanAdvancedPanel panel;
  form_checks::ExpectTidyLayout(panel, form_checks::kPageSize);
  EXPECT_EQ(panel.findChild<QWidget*>("Chart1")->size(), QSize(355, 265));
  for (const char* name :
       {"BEVELNOTE", "NOTE1", "NOTE2", "Normalized_Caption", "H1", "H2", "H3", "Q1", "Q2", "Q3"}) {
    // Shows the whole note block, so the second layout check covers the panel at its fullest.
    panel.findChild<QWidget*>(name)->show();
  }
  form_checks::ExpectTidyLayout(panel, form_checks::kPageSize);
}

}  // namespace
}  // namespace kavro
