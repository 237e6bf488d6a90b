/*
 * Checks that the field readers convert the displayed units into the internal ones according to
 * which analysis is active: inches of water or feet for head, cfm for flow, horsepower for power.
 * It also checks that the writers convert back and group the text.
 */
#include "model/field_values.h"

#include <gtest/gtest.h>

#include "model/analysis_state.h"
#include "model/form_texts.h"

namespace kavro {
namespace {

struct FieldValues : ::testing::Test {
  AnalysisState state;
  FormTextMap form;
};

TEST_F(FieldValues, FanReadsPascalAndLitresPerSecondAsInchesAndCfm) {
  state.FanAnalysisActive = true;
  state.Units.FanPressureUnit = 2;  // Pa
  state.Units.FanFlowUnit = 3;      // l/s
  form.SetText("A120", "1,000.00");
  form.SetText("A175", "4,719.00");
  EXPECT_NEAR(ReadHead(state, form, "A120"), 1000.0 / 249.082, 1e-12);
  // 4,719 l/s reads as 10,000 cfm; the grouping comma is stripped before the conversion.
  EXPECT_NEAR(ReadFlow(state, form, "A175"), 10000.0, 1e-9);
  EXPECT_EQ(PowerConstant(state), 6362.0);
  EXPECT_EQ(ActiveApplication(state), Application::Fan);
}

TEST_F(FieldValues, PumpUsesItsOwnUnitsAndConstant) {
  state.PumpAnalysisActive = true;
  state.Units.PumpHeadUnit = 2;  // m wg
  // FanPressureUnit is set as well to show that a pump reads its head through PumpHeadUnit only:
  // 30.4878 m wg is 100 ft.
  state.Units.FanPressureUnit = 2;
  form.SetText("A120", "30.4878");
  EXPECT_NEAR(ReadHead(state, form, "A120"), 100.0, 1e-9);
  EXPECT_EQ(PowerConstant(state), 3960.0);
}

TEST_F(FieldValues, KilowattsAreReadAsHorsepower) {
  form.SetText("A122", "37.3");
  state.Units.PowerUnit = 1;
  // PowerUnit 1 is kW, so 37.3 kW reads as 50 HP; unit 0 passes the number through unchanged.
  EXPECT_NEAR(ReadPower(state, form, "A122"), 50.0, 1e-12);
  state.Units.PowerUnit = 0;
  EXPECT_DOUBLE_EQ(ReadPower(state, form, "A122"), 37.3);
}

TEST_F(FieldValues, WritesInTheDisplayedUnitWithGrouping) {
  state.FanAnalysisActive = true;
  state.Units.FanFlowUnit = 1;  // m3/min
  WriteFlow(state, form, "A149", 100000.0, 2);
  // 100,000 cfm shown in m3/min is "2,830.00": two decimals and a grouping comma.
  EXPECT_EQ(form.Text("A149"), "2,830.00");
  // RoundedAsShown returns the value at the displayed precision, so 0.86349 at three decimals
  // becomes 0.863.
  EXPECT_DOUBLE_EQ(RoundedAsShown(state, 0.86349, 3), 0.863);
}

}  // namespace
}  // namespace kavro
