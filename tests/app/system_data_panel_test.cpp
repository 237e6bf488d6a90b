/*
 * kSystemData lists every component of the system data panel in one table: name, kind, caption and
 * further fields. The tests check that table against the panel, then a tooltip, the sizes of the
 * two chart places, and that the panel lays out tidily within the page size. The panel's object
 * name is Step2, while its own buttons end in 1.
 */
#include "app/forms/system_data_panel.h"

#include <gtest/gtest.h>

#include "support/form_checks.h"

namespace kavro {
namespace {

using form_checks::Kind;

// Edits carry a number after the empty caption (10, 7, 6 or 9). S1 is the only radio button with
// the extra flags, set to false and true. The Ext labels without captions stand next to their
// edits. The two efficiency Ext labels read "%".
const form_checks::Component kSystemData[] = {
    {"SystemDataSelection_Box", Kind::Group, "Calculated from the other three values"},
    {"S1", Kind::Radio, "Design Flow", 0, false, true},
    {"S2", Kind::Radio, "Design Efficiency"},
    {"S3", Kind::Radio, "Shaft Power"},
    {"S4", Kind::Radio, "Design Head"},
    {"DesignPoint_Box", Kind::Group, "Design Point"},
    {"A120Label", Kind::Label, "Design Head:"},
    {"A120", Kind::Edit, "", 10},
    {"A120Ext", Kind::Label},
    {"A121Label", Kind::Label, "Set Point Static Head:"},
    {"A121", Kind::Edit, "", 10},
    {"A121Ext", Kind::Label},
    {"A123Label", Kind::Label, "Removed Pressure Drop:"},
    {"A123", Kind::Edit, "", 10},
    {"A123Ext", Kind::Label},
    {"A122Label", Kind::Label, "Shaft Power:"},
    {"A122", Kind::Edit, "", 10},
    {"A122Ext", Kind::Label},
    {"Eff_Label_Step1", Kind::Label, "Design Efficiency:"},
    {"A174", Kind::Edit, "", 6},
    {"Eff_Step1_Ext", Kind::Label, "%"},
    {"Flow_Label_Step1", Kind::Label, "Design Flow:"},
    {"A175", Kind::Edit, "", 7},
    {"Flow_Step1_Ext", Kind::Label},
    {"MotorDrive_Box", Kind::Group, "Motor and Drive"},
    {"A105Label", Kind::Label, "Motor Power:"},
    {"A105", Kind::Edit, "", 6},
    {"A105Ext", Kind::Label},
    {"A106Label", Kind::Label, "Motor Efficiency:"},
    {"A106", Kind::Edit, "", 6},
    {"A106Ext", Kind::Label, "%"},
    {"A125Label", Kind::Label, "Drive Power:"},
    {"A125", Kind::Edit, "", 6},
    {"A125Ext", Kind::Label},
    {"A107Label", Kind::Label, "Drive Efficiency:"},
    {"A107", Kind::Edit, "", 6},
    {"A107Ext", Kind::Label, "%"},
    {"Costs_Box", Kind::Group, "Electricity and Drive Cost"},
    {"A104Label", Kind::Label, "Cost per kWh:"},
    {"A104", Kind::Edit, "", 9},
    {"A104Ext", Kind::Label},
    {"A108Label", Kind::Label, "Utility Incentive:"},
    {"A108", Kind::Edit, "", 9},
    {"A108Ext", Kind::Label},
    {"A109Label", Kind::Label, "Drive Cost:"},
    {"A109", Kind::Edit, "", 10},
    {"A109Ext", Kind::Label},
    {"OperatingTime_Box", Kind::Group, "Operating Time"},
    {"A101Label", Kind::Label, "Hours per Day:"},
    {"A101", Kind::Edit, "", 6},
    {"A102Label", Kind::Label, "Days per Week:"},
    {"A102", Kind::Edit, "", 6},
    {"A103Label", Kind::Label, "Weeks per Year:"},
    {"A103", Kind::Edit, "", 6},
    {"TOTHOURS_Caption", Kind::Label, "Total Operating Time:"},
    {"TOTHOURS", Kind::Label},
    {"CurveChart", Kind::Frame},
    {"Advanced_Button", Kind::Button, "Advanced"},
    {"Print_Button", Kind::Button, "Print Graph"},
    {"DutyChart", Kind::Frame},
    {"Duty_Cycle_Button", Kind::Button, "Duty Cycle"},
    {"BitBtn38", Kind::Button, "Help"},
    {"BitBtn12", Kind::Button, "Restore Default Values"},
    {"CloseStep1", Kind::Button, "&Close"},
    {"GoBackButton1", Kind::Button, "&Go Back"},
    {"GoForwardButton1", Kind::Button, "&Continue"},
};

// The table has no tooltip field, so BitBtn38's tooltip is checked on its own.
TEST(SystemDataPanel, CarriesEveryStep2Component) {
  SystemDataPanel panel;
  EXPECT_EQ(panel.objectName(), "Step2");
  form_checks::ExpectComponents(panel, kSystemData);
  EXPECT_EQ(panel.findChild<QWidget*>("BitBtn38")->toolTip(), "Get help!");
}

// The chart places get their sizes only after the panel is resized to the page and shown, when its
// layout has set the geometry. CurveChart must be 425 by 203 and DutyChart 161 by 137.
TEST(SystemDataPanel, ChartPlacesHaveTheirDesignSizes) {
  SystemDataPanel panel;
  panel.resize(form_checks::kPageSize);
  panel.show();
  EXPECT_EQ(panel.findChild<QWidget*>("CurveChart")->size(), QSize(425, 203));
  EXPECT_EQ(panel.findChild<QWidget*>("DutyChart")->size(), QSize(161, 137));
}

// The layout must stay within kPageSize without crowding.
TEST(SystemDataPanel, FitsThePageArea) {
  SystemDataPanel panel;
  form_checks::ExpectTidyLayout(panel, form_checks::kPageSize);
}

}  // namespace
}  // namespace kavro
