/*
 * Tests the unit tables and their conversions. FindUnit returns a table row by index, or nullptr
 * outside the table. Each row carries a factor K, which ToInternalUnit and ToDisplayUnit apply, as
 * well as a setup caption and a parameter label. HeadUnit, FlowUnit and PowerUnitRow return the
 * internal unit's row when the selected index is outside its table.
 */
#include "model/units.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

// Each entered value is chosen to give a round internal value: 996.328 in fan pressure row 2 gives
// 4.0, and 37.3 in power row 1 gives 50.0. The tolerance is relative, one billionth of the
// expected value.
TEST(Units, EnteredValuesConvertToInternalUnits) {
  struct Case {
    const char* what;
    const UnitRow* row;
    double entered;
    double internal;
  };
  const Case cases[] = {
      {"fan head in Pa", FindUnit(FanPressureUnits(), 2), 996.328, 4.0},
      {"pump head in ft wg", FindUnit(PumpHeadUnits(), 1), 12.5, 12.5},
      {"pump head in PSI", FindUnit(PumpHeadUnits(), 0), 0.4335275, 1.0},
      {"pump flow in l/min", FindUnit(PumpFlowUnits(), 4), 3.7853, 1.0},
      {"fan flow in l/min", FindUnit(FanFlowUnits(), 4), 28.3168, 1.0},
      {"fan flow in m3/s", FindUnit(FanFlowUnits(), 5), 0.0004719474, 1.0},
      {"power in kW", FindUnit(PowerUnits(), 1), 37.3, 50.0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.row, nullptr) << c.what;
    EXPECT_NEAR(ToInternalUnit(c.entered, c.row->K), c.internal, 1e-9 * c.internal) << c.what;
  }
  // The Pa case is also compared exactly, so that one conversion has to come out as 4.0 with no
  // rounding error at all.
  EXPECT_EQ(ToInternalUnit(996.328, FindUnit(FanPressureUnits(), 2)->K), 4.0);
}

TEST(Units, InternalValuesConvertForDisplay) {
  EXPECT_DOUBLE_EQ(ToDisplayUnit(4.0, FindUnit(FanPressureUnits(), 1)->K), 10.16);
  EXPECT_DOUBLE_EQ(ToDisplayUnit(100.0, FindUnit(PumpFlowUnits(), 2)->K), 22.71);
  EXPECT_DOUBLE_EQ(ToDisplayUnit(50.0, FindUnit(PowerUnits(), 1)->K), 37.3);
}

TEST(Units, TablesHaveTheirCaptionsAndLabels) {
  EXPECT_EQ(FanPressureUnits().size(), 5U);
  EXPECT_EQ(PumpHeadUnits().size(), 6U);
  EXPECT_EQ(FanFlowUnits().size(), 6U);
  EXPECT_EQ(PumpFlowUnits().size(), 5U);
  EXPECT_EQ(FanPressureUnits()[0].SetupCaption, "in wg");
  EXPECT_EQ(FanPressureUnits()[0].ParameterLabel, "in.wg");
  EXPECT_EQ(PumpHeadUnits()[1].SetupCaption, "ft wg");
  EXPECT_EQ(FanFlowUnits()[2].SetupCaption, "m3/h");
  EXPECT_EQ(FanFlowUnits()[2].ParameterLabel, "M3/h");
  EXPECT_EQ(PowerUnits()[1].SetupCaption, "kW");
  // Pump flow has five rows, so index 5 and index -1 both find nothing.
  EXPECT_EQ(FindUnit(PumpFlowUnits(), 5), nullptr);
  EXPECT_EQ(FindUnit(PumpFlowUnits(), -1), nullptr);
}

// Fan pressure 7, pump head -2, fan flow 6 and pump flow 5 all lie past the table sizes checked
// above, so the helpers return in.wg, ft.wg, cfm and GPM. Setting pump head and fan flow to 5 then
// picks real rows.
TEST(Units, SelectionOutsideATableFallsBackToTheInternalUnit) {
  UnitSelection units;
  units.FanPressureUnit = 7;
  units.PumpHeadUnit = -2;
  units.FanFlowUnit = 6;
  units.PumpFlowUnit = 5;
  units.PowerUnit = 2;
  EXPECT_EQ(HeadUnit(units, Application::Fan).ParameterLabel, "in.wg");
  EXPECT_EQ(HeadUnit(units, Application::Pump).ParameterLabel, "ft.wg");
  EXPECT_EQ(FlowUnit(units, Application::Fan).ParameterLabel, "cfm");
  EXPECT_EQ(FlowUnit(units, Application::Pump).ParameterLabel, "GPM");
  EXPECT_EQ(PowerUnitRow(units).SetupCaption, "HP");
  units.PumpHeadUnit = 5;
  units.FanFlowUnit = 5;
  EXPECT_EQ(HeadUnit(units, Application::Pump).ParameterLabel, "Bar");
  EXPECT_EQ(FlowUnit(units, Application::Fan).ParameterLabel, "M3/s");
}

// Indices 0 to 2 give fixed symbols whatever the custom text is, the pound one with a trailing
// space. Index 3 uses the custom text cut to four characters, counted as characters rather than
// bytes, since four euro signs are kept.
TEST(Units, CurrencySymbols) {
  EXPECT_EQ(CurrencySymbolFor(0, "x"), "$");
  EXPECT_EQ(CurrencySymbolFor(1, "x"), "£ ");
  EXPECT_EQ(CurrencySymbolFor(2, "x"), "€");
  EXPECT_EQ(CurrencySymbolFor(3, "CHF"), "CHF");
  EXPECT_EQ(CurrencySymbolFor(3, "ABCDE"), "ABCD");
  EXPECT_EQ(CurrencySymbolFor(3, "€€€€€"), "€€€€");
}

}  // namespace
}  // namespace kavro
