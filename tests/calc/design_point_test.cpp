/*
 * Checks CompleteDesignPoint, which computes the quantity chosen by the checked S option from the
 * other three and then copies the design point into the advanced curve fields. The quantities are
 * flow, efficiency, shaft power and head. The fan figures fit flow = 6362 × efficiency × power /
 * head, and the pump figures fit the same form with 3960. Options are tested in order, so the
 * first checked one decides. A zero head, or a zero divisor, leaves the fields as they were and
 * does not set the failure flag.
 */
#include "calc/design_point.h"

#include <gtest/gtest.h>

#include "support/analysis_fixtures.h"

namespace kavro {
namespace {

struct DesignPointForm : test::AnalysisFixture {
  // S1 is cleared first, so only the given option is checked among S1 and it; with a null option
  // the constructor only clears S1.
  DesignPointForm(Application application, const char* option)
      : test::AnalysisFixture(application) {
    form.SetChecked("S1", false);
    if (option != nullptr) form.SetChecked(option, true);
  }
  void Complete() { CompleteDesignPoint(*state, form); }
};

TEST(CompleteDesignPoint, ComputesTheQuantityOfTheCheckedOption) {
  struct Case {
    Application application;
    const char* option;
    const char* field;
    const char* expected;
  };
  // Fan: 4 in. wg, 50 HP, 86 %, 68,391.50 cfm. Pump: 100 ft, 30 HP, 75 %, 891.00 gpm.
  const Case cases[] = {
      {Application::Fan, "S1", "A175", "68,391.50"}, {Application::Fan, "S2", "A174", "86.0"},
      {Application::Fan, "S3", "A122", "50.00"},     {Application::Fan, "S4", "A120", "4.00"},
      {Application::Pump, "S1", "A175", "891.00"},   {Application::Pump, "S2", "A174", "75.0"},
      {Application::Pump, "S3", "A122", "30.00"},    {Application::Pump, "S4", "A120", "100.00"},
  };
  for (const Case& c : cases) {
    DesignPointForm f(c.application, c.option);
    // Blanking the target field shows that its value is computed rather than kept.
    f.form.SetText(c.field, "");
    f.Complete();
    EXPECT_EQ(f.form.Text(c.field), c.expected) << c.option << " " << c.field;
  }
}

TEST(CompleteDesignPoint, OptionsAreTestedInOrder) {
  DesignPointForm f(Application::Fan, "S3");
  // S2 is tested before S3, so efficiency is computed from the entered 100 HP, and the shaft power
  // keeps its text.
  f.form.SetChecked("S2", true);
  f.Set({{"A174", ""}, {"A122", "100.00"}});
  f.Complete();
  EXPECT_EQ(f.form.Text("A174"), "43.0");  // 68,391.5 x 4 / (6362 x 100)
  EXPECT_EQ(f.form.Text("A122"), "100.00");
}

TEST(CompleteDesignPoint, SetsTheAdvancedCurveFieldsFromTheDesignPoint) {
  DesignPointForm f(Application::Fan, "S1");
  // In the expected values, A155 is 1.2 × head, A156 is the head and A157 is zero. A146 is 0.8 ×
  // efficiency. A151 is half the flow, and A154 and A159 are twice it. The entered A158 is reset
  // to zero.
  f.Set({{"A120", "5.00"}, {"A174", "80.0"}, {"A158", "7.00"}});
  f.Complete();
  // 6362 x 0.8 x 50 / 5 = 50,896 cfm.
  const std::pair<const char*, const char*> expected[] = {
      {"A175", "50,896.00"},  {"A155", "6.00"},      {"A156", "5.00"},       {"A157", "0.00"},
      {"A144", "80.0"},       {"A145", "80.0"},      {"A146", "64.0"},       {"A149", "50,896.00"},
      {"A150", "50,896.00"},  {"A151", "25,448.00"}, {"A154", "101,792.00"}, {"A158", "0.00"},
      {"A159", "101,792.00"},
  };
  for (const auto& [field, text] : expected) EXPECT_EQ(f.form.Text(field), text) << field;
}

TEST(CompleteDesignPoint, ComputedFlowIsRoundedInTheInternalUnitBeforeConversion) {
  DesignPointForm f(Application::Fan, "S1");
  // 91,188.67 × 28.3168 gives the .33, which shows the cfm value is rounded to two decimals before
  // conversion.
  f.state->Units.FanFlowUnit = 4;  // l/min
  f.Set({{"A120", "3.00"}});
  f.Complete();
  // 91,188.666... cfm -> 91,188.67 cfm -> x 28.3168.
  EXPECT_EQ(f.form.Text("A175"), "2,582,171.33");
}

TEST(CompleteDesignPoint, ShaftPowerInKilowatts) {
  DesignPointForm computed(Application::Fan, "S3");
  // 37.30 is 50 HP × 0.746. The second form shows that an entered kW value is taken back as 50 HP,
  // which gives the default flow again.
  computed.state->Units.PowerUnit = 1;
  computed.Complete();
  EXPECT_EQ(computed.form.Text("A122"), "37.30");

  DesignPointForm entered(Application::Fan, "S1");
  entered.state->Units.PowerUnit = 1;
  entered.Set({{"A122", "37.30"}, {"A175", ""}});
  entered.Complete();
  EXPECT_EQ(entered.form.Text("A175"), "68,391.50");
}

TEST(CompleteDesignPoint, ZeroOrNegativeHeadDoesNothing) {
  // An empty head acts like zero. A155 keeping its default 4.80 (1.2 × 4) shows the advanced
  // fields are not touched either.
  for (const char* head : {"0.00", "-1.00", ""}) {
    DesignPointForm f(Application::Fan, "S1");
    f.Set({{"A120", head}, {"A175", "1.00"}});
    f.Complete();
    EXPECT_EQ(f.form.Text("A175"), "1.00") << head;
    EXPECT_EQ(f.form.Text("A155"), "4.80") << head;
    EXPECT_EQ(f.form.Text("A120"), head);
  }
}

TEST(CompleteDesignPoint, LimitCases) {
  // No shaft power: 100 % efficiency.
  DesignPointForm efficiency(Application::Fan, "S2");
  // Zero shaft power gives 100 % rather than a division by zero.
  efficiency.Set({{"A122", "0.00"}});
  efficiency.Complete();
  EXPECT_EQ(efficiency.form.Text("A174"), "100.0");

  // No flow: the head is 0, and nothing else follows from it.
  DesignPointForm head(Application::Fan, "S4");
  // A155 staying at 4.80 shows that a computed zero head stops the update just as an entered zero
  // head does.
  head.Set({{"A175", "0.00"}});
  head.Complete();
  EXPECT_EQ(head.form.Text("A120"), "0.00");
  EXPECT_EQ(head.form.Text("A155"), "4.80");
}

TEST(CompleteDesignPoint, FaultEndsItSilently) {
  DesignPointForm f(Application::Fan, "S3");
  // Zero efficiency would make the shaft power a division by zero. The entry stays 12.00, A144
  // keeps 86.0 because the advanced fields are skipped, and the failure flag is not set.
  f.Set({{"A174", "0.0"}, {"A122", "12.00"}});
  f.Complete();
  EXPECT_EQ(f.form.Text("A122"), "12.00");
  EXPECT_EQ(f.form.Text("A144"), "86.0");
  EXPECT_FALSE(f.state->CalculationFailed);
}

TEST(CompleteDesignPoint, NoOptionCheckedOnlySetsTheAdvancedFields) {
  DesignPointForm f(Application::Fan, nullptr);
  f.Set({{"A175", "1,000.00"}});
  f.Complete();
  EXPECT_EQ(f.form.Text("A175"), "1,000.00");
  EXPECT_EQ(f.form.Text("A149"), "1,000.00");
  EXPECT_EQ(f.form.Text("A154"), "2,000.00");
}

}  // namespace
}  // namespace kavro
