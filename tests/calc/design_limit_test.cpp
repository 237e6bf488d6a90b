#include <gtest/gtest.h>

#include "calc/method_tables.h"
#include "support/method_fixtures.h"

namespace kavro {
namespace {

using test::MethodsFixture;

// The default fan with the design limit at `flow` (a share of design flow) and `head` (a share
// of design head).
MethodTables BuildWithLimit(double flow, double head) {
  MethodsFixture fixture(Application::Fan);
  PerformanceCurve& curve = fixture.state->Curve;
  curve.DesignLimitFlow = flow * curve.DesignFlow;
  curve.DesignLimitHead = head * curve.DesignHead;
  EXPECT_EQ(BuildMethodTables(*fixture.state, true), MethodTablesOutcome::Built);
  return fixture.state->Tables;
}

// Rows 1..last flagged and carrying the power of row last + 1; the rows above unflagged and
// unheld (the power grows with the flow).
void ExpectHeldUpTo(const MethodTable& table, int last, const char* name) {
  for (int p = 1; p <= 100; ++p) {
    EXPECT_EQ(table.DesignLimitFlags[p], p <= last) << name << " row " << p;
    if (p <= last) {
      EXPECT_EQ(table.InputPower[p], table.InputPower[last + 1]) << name << " row " << p;
    } else if (p < 100) {
      EXPECT_LT(table.InputPower[p], table.InputPower[p + 1]) << name << " row " << p;
    }
  }
}

TEST(DesignLimit, NoLimitFlowNeverFlags) {
  for (const double flow : {0.0, -0.5}) {
    const MethodTables tables = BuildWithLimit(flow, 10.0);
    for (const MethodTable* table :
         {&tables.Drive, &tables.OutletDampers, &tables.InletGuideVanes}) {
      for (int p = 0; p <= 100; ++p) EXPECT_FALSE(table->DesignLimitFlags[p]) << flow << p;
    }
  }
}

TEST(DesignLimit, FlowsBelowTheLimitFlowHoldTheDamperPower) {
  // 99.5 % of design flow: every row but 100 lies below it.
  const MethodTables tables = BuildWithLimit(0.995, 1.0);
  ExpectHeldUpTo(tables.OutletDampers, 99, "dampers");
}

TEST(DesignLimit, RowHundredIsNeverHeld) {
  const MethodTables free = BuildWithLimit(0.0, 0.0);
  // At twice design flow, and a limit parabola below every drive and vane point, all flag.
  const MethodTables limited = BuildWithLimit(2.0, 0.1);
  for (const auto member :
       {&MethodTables::Drive, &MethodTables::OutletDampers, &MethodTables::InletGuideVanes}) {
    const MethodTable& table = limited.*member;
    EXPECT_TRUE(table.DesignLimitFlags[100]);
    EXPECT_EQ(table.InputPower[100], (free.*member).InputPower[100]);
    for (int p = 1; p <= 99; ++p) {
      EXPECT_TRUE(table.DesignLimitFlags[p]) << p;
      EXPECT_EQ(table.InputPower[p], table.InputPower[100]) << p;
    }
  }
}

TEST(DesignLimit, PointsAboveTheLimitParabolaHoldThePowerOfTheRowAbove) {
  // Limit at design flow and three times design head: the parabola 12 x^2 in. wg. The drive's
  // system head 0.8 + 2.8 x^2 lies above it below x = 0.2949, the vanes' 0.8 + 3.2 x^2 below
  // x = 0.3015.
  const MethodTables tables = BuildWithLimit(1.0, 3.0);
  ExpectHeldUpTo(tables.Drive, 29, "drive");
  ExpectHeldUpTo(tables.InletGuideVanes, 30, "vanes");
}

}  // namespace
}  // namespace kavro
