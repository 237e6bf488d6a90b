/*
 * Tests the comparison and costs page and its two-speed motor panel. It checks which named widgets
 * they hold and with what text, checked state and setting, that the method radio buttons exclude
 * each other, and that each laid-out form fits its size. On the page, each currency symbol must
 * also sit just left of its cost field. Field and Currency build the A and E object names, and
 * CurrencyBesideField pairs them.
 */
#include "app/forms/comparison_costs_page.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <string>
#include <vector>

#include "app/forms/two_speed_motor_panel.h"
#include "app/widget_form.h"
#include "support/page_checks.h"

namespace kavro {
namespace {

using test::Button;
using test::Edit;
using test::Group;
using test::Label;
using test::Radio;

// Cost fields are named "A" plus a number and currency labels "E" plus a running index from 1.
std::string Field(int number) { return "A" + std::to_string(number); }
std::string Currency(int number) { return "E" + std::to_string(number); }

// Currency label beside each cost field, in the order the report pairs them.
std::vector<std::pair<std::string, std::string>> CurrencyBesideField() {
  std::vector<std::pair<std::string, std::string>> pairs;
  // The pairs run E1 to E5 with A131 to A135, E6 to E10 with A126 to A130, E11 to E14 with A140 to
  // A143, and E15 to E18 with A136 to A139. For example, i = 2 in the third loop pairs E13 with
  // A142, so all 18 labels and all fields A126 to A143 are used once.
  for (int i = 0; i < 5; ++i) pairs.emplace_back(Currency(1 + i), Field(131 + i));
  for (int i = 0; i < 5; ++i) pairs.emplace_back(Currency(6 + i), Field(126 + i));
  for (int i = 0; i < 4; ++i) pairs.emplace_back(Currency(11 + i), Field(140 + i));
  for (int i = 0; i < 4; ++i) pairs.emplace_back(Currency(15 + i), Field(136 + i));
  return pairs;
}

TEST(ComparisonCostsPage, HoldsTheMethodsAndTheCostTable) {
  ComparisonCostsPage page;
  EXPECT_EQ(page.objectName(), "TabSheet5");
  EXPECT_EQ(page.windowTitle(), "Comparison and Costs");
  // Only R1 starts checked. The two-speed Data button exists but starts hidden, which is checked
  // after the field list.
  test::ExpectComponents(
      page, {
                Radio("R1", "Constant Volume", true),
                Radio("R2", "Cycling", false),
                Radio("R3", "2 Speed Motor", false),
                Radio("R4", "Outlet Dampers", false),
                Radio("R5", "Inlet Guide Vanes", false),
                Button("Motor_2_Speed_Data", "&Data"),
                Button("BitBtn11", "Help", "Get help!"),
                Button("BitBtn21", "Help", "Get help!"),
                Button("BitBtn5", "Restore Default Values", "Restore default values for step 4."),
                Button("SpeedButton1", std::nullopt, "Use calculator"),
                Group("InitialCostCompareGroup", "Initial Cost, Comparison System"),
                Group("InitialCostDriveGroup", "Initial Costs, Drive System"),
                Group("AnnualCostCompareGroup", "Annual Costs, Comparison System"),
                Group("AnnualCostDriveGroup", "Annual Costs, Drive System"),
                Label("A131Label", "Installation"),
                Label("A126Label", "Installation"),
                Label("A132Label", "Startup"),
                Label("A127Label", "Startup"),
                Label("A133Label", "Equipment"),
                Label("A128Label", "Equipment"),
                Label("A140Label", "Maintenance"),
                Label("A136Label", "Maintenance"),
                Label("TOTAL_INI_COST_COMPARE"),
                Label("TOTAL_INI_COST_DRIVE"),
                Label("TOTAL_ANU_COST_COMPARE"),
                Label("TOTAL_ANU_COST_DRIVE"),
                Button("GoForwardButton2", "&Continue"),
                Button("GoBackButton2", "&Go Back"),
                Button("CloseStep2", "&Close"),
            });
  std::vector<test::Component> fields;
  // The eighteen numbered cost fields share one Edit setting, and the OTHER fields share another.
  for (int n = 126; n <= 143; ++n) fields.push_back(Edit(Field(n), 9));
  // Each OTHER row appears once with the C suffix and once with the D suffix, from OTHER1_INI_C to
  // OTHER3_ANU_D, ten edits in all.
  for (const char* side : {"C", "D"}) {
    for (const char* item :
         {"OTHER1_INI_", "OTHER2_INI_", "OTHER1_ANU_", "OTHER2_ANU_", "OTHER3_ANU_"}) {
      fields.push_back(Edit(item + std::string(side), 80));
    }
  }
  // All 18 currency labels start as the dollar sign.
  for (int n = 1; n <= 18; ++n) fields.push_back(Label(Currency(n), "$"));
  test::ExpectComponents(page, fields);
  test::ExpectHidden(page, {"Motor_2_Speed_Data"});
  test::ExpectUniqueNames(page);
}

TEST(ComparisonCostsPage, MethodsExcludeEachOther) {
  ComparisonCostsPage page;
  WidgetForm form(&page);
  // Checking R3 unchecks the other four, so the five buttons behave as one exclusive set.
  form.SetChecked("R3", true);
  for (const char* other : {"R1", "R2", "R4", "R5"}) EXPECT_FALSE(form.IsChecked(other)) << other;
}

TEST(ComparisonCostsPage, FitsThePageWithEachCurrencyLeftOfItsField) {
  ComparisonCostsPage page;
  WidgetForm form(&page);
  // The Data button is made visible so that its space counts in the layout check.
  form.SetVisible("Motor_2_Speed_Data", true);
  // Empty labels, such as the totals, get a long negative currency text so the widest value is
  // laid out.
  test::FillEmptyLabels(page, "-$12,345,678.90");
  test::ExpectLaidOutWithin(page, {1240, 650});
  for (const auto& [currency, field] : CurrencyBesideField()) {
    SCOPED_TRACE(field);
    // Both rectangles are mapped to page coordinates, because a symbol and its field are placed
    // inside group boxes.
    const QRect symbol(form.Find(currency)->mapTo(&page, QPoint()), form.Find(currency)->size());
    const QRect edit(form.Find(field)->mapTo(&page, QPoint()), form.Find(field)->size());
    // The symbol must end at or before the field's left edge and start less than 60 pixels to its
    // left, and its vertical centre must lie within the field's height. For a field at x = 300,
    // the symbol must start between 241 and 300 and end by 300.
    EXPECT_LE(symbol.right(), edit.left());
    EXPECT_GT(symbol.left(), edit.left() - 60);
    EXPECT_TRUE(edit.top() <= symbol.center().y() && symbol.center().y() <= edit.bottom());
  }
}

TEST(TwoSpeedMotorPanel, HoldsTheMotorSettingsAndFitsItsPanel) {
  TwoSpeedMotorPanel panel;
  EXPECT_EQ(panel.objectName(), "TwoSpeedMotorPanel");
  // SELECTION_MTR_02 starts checked. Each of A170 to A173 and A176 comes with a caption label and
  // a percent unit label.
  test::ExpectComponents(panel,
                         {
                             Radio("SELECTION_MTR_01", "2 pole/4 pole (100%/50% speed)", false),
                             Radio("SELECTION_MTR_02", "4 pole/8 pole (100%/50% speed)", true),
                             Radio("SELECTION_MTR_03", "4 pole/6 pole (100%/67% speed)", false),
                             Label("MotorEfficiency_Caption", "Motor Efficiency"),
                             Label("A170Label", "High speed:"),
                             Edit("A170", 6),
                             Label("A170Ext", "%"),
                             Label("A171Label", "Low speed:"),
                             Edit("A171", 6),
                             Label("A171Ext", "%"),
                             Label("A172Label", "Time at full speed:"),
                             Edit("A172", 6),
                             Label("A172Ext", "%"),
                             Label("A173Label", "Time at reduced speed:"),
                             Edit("A173", 6),
                             Label("A173Ext", "%"),
                             Label("A176Label", "Time stopped:"),
                             Edit("A176", 6),
                             Label("A176Ext", "%"),
                             Label("Duty_Cycle_2Speed_Motor_Label"),
                             Button("SpeedButton3", std::nullopt),
                         });
  test::ExpectUniqueNames(panel);
  // The panel must lay out within 380 x 460.
  test::ExpectLaidOutWithin(panel, {380, 460});
}

}  // namespace
}  // namespace kavro
