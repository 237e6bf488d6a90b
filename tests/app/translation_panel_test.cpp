/*
 * TranslationPanel holds labels whose object names are the keys that code looks up and whose
 * captions are the English words. The tests check every key with its caption and that the panel
 * stays hidden, even when its window is shown. No name may repeat, because lookups go by name.
 */
#include "app/forms/translation_panel.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "support/page_checks.h"

namespace kavro {
namespace {

using test::Label;

// The keys stay exactly as written, including "Throtteling" in names whose captions read
// "Throttling"; a lookup by a corrected name would find nothing. System_Design_Limits begins with
// a space, and the speed labels are the single letters H and L.
TEST(TranslationPanel, CarriesTheEnglishWordsForCode) {
  TranslationPanel panel;
  EXPECT_EQ(panel.objectName(), "Translation_Panel");
  test::ExpectComponents(panel,
                         {
                             Label("Constant_Volume_System", "Constant Volume System"),
                             Label("Cycling_System", "Cycling System"),
                             Label("Outlet_Damper_System", "Outlet Damper System"),
                             Label("Throtteling_Valve_System", "Throttling Valve System"),
                             Label("Inlet_Guide_Vane_System", "Inlet Guide Vane System"),
                             Label("System_Design_Limits", " * = System Design Limits"),
                             Label("High_Speed", "H"),
                             Label("Low_Speed", "L"),
                             Label("Inlet_Guide_Vane_Word", "Inlet Guide Vanes"),
                             Label("Outlet_Damper_Word", "Outlet Dampers"),
                             Label("Motor_2_Speed_Word", "2 Speed Motor"),
                             Label("Throtteling_Valve_Word", "Throttling Valve"),
                             Label("Flow_Word", "Flow (%)"),
                             Label("Time_Word", "Time (%)"),
                             Label("Savings_Word", "Savings"),
                             Label("ChartMainTitle_Fan", "Fan and Control Curve Data"),
                             Label("ChartMainTitle_Pump", "Pump and Control Curve Data"),
                             Label("Fan_Word", "Fan"),
                             Label("Pump_Word", "Pump"),
                             Label("FanCurveData_Word", "Fan Curve Data"),
                             Label("PumpCurveData_Word", "Pump Curve Data"),
                             Label("FanCurve_Word", "Fan Curve"),
                             Label("PumpCurve_Word", "Pump Curve"),
                             Label("FAN_POINT1", "Fan curve point 1:"),
                             Label("PUMP_POINT1", "Pump curve point 1:"),
                             Label("FAN_POINT2", "Fan curve point 2:"),
                             Label("PUMP_POINT2", "Pump curve point 2:"),
                             Label("FAN_CURVE_HORIZ", "The fan curve at point 1 is horizontal"),
                             Label("PUMP_CURVE_HORIZ", "The pump curve at point 1 is horizontal"),
                             Label("Fan_Application_Name", "Fan Application"),
                             Label("Pump_Application_Name", "Pump Application"),
                             Label("Control_Word", "Control"),
                             Label("Surge_Word", "Surge"),
                             Label("Drive_Word", "Drive"),
                         });
  test::ExpectUniqueNames(panel);
}

// A child in a layout normally becomes visible along with its window. This panel must stay
// invisible, so its words never appear on screen.
TEST(TranslationPanel, StaysHiddenInsideAShownWindow) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* panel = new TranslationPanel;
  layout->addWidget(panel);
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace kavro
