/*
 * Checks MakeEfficiencyCurve, which fits a bell over percent of design flow through the peak and
 * one further point. The bell is floor + (peak − floor) × r^((x − peak%)² / (point% − peak%)²),
 * with the floor a third of the peak and r = (point − floor) / (peak − floor). Inputs for which no
 * such bell exists throw ArithmeticFault.
 */
#include "calc/efficiency_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/arithmetic.h"
#include "model/performance_curve.h"

namespace kavro {
namespace {

// Peak 80 % at 90 % of design flow, 60 % at 40 % of design flow.
PerformanceCurve Points() {
  PerformanceCurve curve;
  curve.DesignFlow = 2000.0;
  curve.PeakEfficiency = 0.8;
  curve.PeakEfficiencyFlow = 1800.0;
  curve.AdditionalPointFlow = 800.0;
  curve.AdditionalPointEfficiency = 0.6;
  return curve;
}

TEST(EfficiencyCurve, PassesThroughPeakAndAdditionalPoint) {
  const EfficiencyCurve eta = MakeEfficiencyCurve(Points());
  // The peak percent is 1800 / 2000 = 90 %.
  EXPECT_DOUBLE_EQ(eta.PeakPercent, 90.0);
  EXPECT_DOUBLE_EQ(eta.EfficiencyFloor, 0.8 / 3.0);
  EXPECT_DOUBLE_EQ(eta.At(90.0), 0.8);
  EXPECT_NEAR(eta.At(40.0), 0.6, 1e-15);
  // Symmetric about the peak.
  EXPECT_NEAR(eta.At(140.0), 0.6, 1e-15);
}

TEST(EfficiencyCurve, BellBetweenThePoints) {
  const EfficiencyCurve eta = MakeEfficiencyCurve(Points());
  // floor + (peak - floor) ((0.6 - floor) / (peak - floor))^((65 - 90)^2 / (40 - 90)^2)
  const double floor = 0.8 / 3.0;
  const double expected = floor + (0.8 - floor) * std::pow((0.6 - floor) / (0.8 - floor), 0.25);
  EXPECT_NEAR(eta.At(65.0), expected, 1e-15);
}

TEST(EfficiencyCurve, NeverBelowAThirdOfThePeak) {
  const EfficiencyCurve eta = MakeEfficiencyCurve(Points());
  // Far from the peak the exponent grows and the power term tends to 0, so the value approaches
  // the floor from above.
  for (double percent : {-500.0, 0.0, 1.0, 300.0, 10000.0}) {
    EXPECT_GE(eta.At(percent), 0.8 / 3.0) << percent;
  }
  EXPECT_NEAR(eta.At(10000.0), 0.8 / 3.0, 1e-15);
}

TEST(EfficiencyCurve, PointsNoBellCanPassThroughAreFaults) {
  struct Case {
    const char* name;
    void (*change)(PerformanceCurve&);
  };
  // Each case breaks the formula. At or below the floor r ≤ 0, equal flows make the exponent's
  // divisor zero, and zero design flow or zero peak efficiency cannot place the points.
  const Case cases[] = {
      {"additional at the floor",
       [](PerformanceCurve& c) { c.AdditionalPointEfficiency = 0.8 / 3.0; }},
      {"additional below the floor",
       [](PerformanceCurve& c) { c.AdditionalPointEfficiency = 0.2; }},
      {"additional flow at the peak flow",
       [](PerformanceCurve& c) { c.AdditionalPointFlow = 1800.0; }},
      {"zero design flow", [](PerformanceCurve& c) { c.DesignFlow = 0.0; }},
      {"zero peak efficiency", [](PerformanceCurve& c) { c.PeakEfficiency = 0.0; }},
  };
  for (const Case& c : cases) {
    PerformanceCurve curve = Points();
    c.change(curve);
    EXPECT_THROW(MakeEfficiencyCurve(curve), ArithmeticFault) << c.name;
  }
}

}  // namespace
}  // namespace kavro
