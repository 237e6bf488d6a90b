/*
 * Exercises curve fitting. MatrixDeterminant works over the 1-based cells of a MatrixRecord.
 * FitCurve solves either for a cubic with zero slope at zero flow (horizontal) or for a parabola
 * through three normalised head/flow points, and EvaluateHeadFraction reads the fitted curve at a
 * given flow and speed. FitCurve stores its coefficients in the PerformanceCurve and leaves its
 * working matrices in the same object. A singular system throws ArithmeticFault and leaves the
 * coefficients untouched.
 */
#include "model/curve_fit.h"

#include <gtest/gtest.h>

#include "model/arithmetic.h"
#include "model/performance_curve.h"

namespace kavro {
namespace {

// Builds a square record from nested lists, filling the cells through the 1-based At.
MatrixRecord Square(std::initializer_list<std::initializer_list<double>> rows) {
  MatrixRecord record{};
  record.Rows = static_cast<std::uint16_t>(rows.size());
  record.Columns = record.Rows;
  int r = 1;
  for (const auto& row : rows) {
    int c = 1;
    for (double cell : row) record.At(r, c++) = cell;
    ++r;
  }
  return record;
}

// The default fan curve: (0, 1.2), the design point (1, 1) and (2, 0).
PerformanceCurve DefaultPoints() {
  PerformanceCurve curve;
  // The first three entries are heads and the last three are the matching flows.
  curve.NormalisedCurvePoints = {1.2, 1.0, 0.0, 0.0, 1.0, 2.0};
  return curve;
}

TEST(MatrixDeterminant, KnownValues) {
  EXPECT_DOUBLE_EQ(MatrixDeterminant(Square({{3, 8}, {4, 6}})), -14.0);
  EXPECT_DOUBLE_EQ(MatrixDeterminant(Square({{6, 1, 1}, {4, -2, 5}, {2, 8, 7}})), -306.0);
  EXPECT_DOUBLE_EQ(
      MatrixDeterminant(Square({{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}})), 30.0);
}

TEST(MatrixDeterminant, NonSquareRecordIsZero) {
  // Shrinking Rows to 2 makes the record non-square, which yields 0 rather than the 3 x 3
  // determinant.
  MatrixRecord record = Square({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
  record.Rows = 2;
  EXPECT_EQ(MatrixDeterminant(record), 0.0);
}

TEST(MatrixDeterminant, StartValuesOfTheFirstPairGiveMinusOneTenth) {
  const auto matrices = PerformanceCurve::InitialCurveMatrices();
  // Cramer's rule on the start matrices: m[0] is m[1] with its first column replaced, so 0.4 /
  // -4.0 gives the leading coefficient -0.1 expected in DefaultHorizontalCurve.
  EXPECT_NEAR(MatrixDeterminant(matrices[0]), 0.4, 1e-12);
  EXPECT_NEAR(MatrixDeterminant(matrices[1]), -4.0, 1e-12);
  EXPECT_EQ(MatrixDeterminant(matrices[2]), 0.0);
}

TEST(FitCurve, DefaultHorizontalCurve) {
  PerformanceCurve curve = DefaultPoints();
  FitCurve(curve, true);
  // The coefficients run from x^3 down to the constant. P(x) = 1.2 - 0.1x^2 - 0.1x^3 gives P(0) =
  // 1.2, P(1) = 1.0, P(2) = 0 and a zero slope at 0.
  const double expectedC[] = {-0.1, -0.1, 0.0, 1.2};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(curve.CurveCoefficients[k], expectedC[k], 1e-12) << k;
  // The parabola is fitted as well: 1.2 + 0.2x - 0.4x^2 gives 1.2 + 0.4 - 1.6 = 0 at x = 2.
  EXPECT_NEAR(curve.QuadraticCoefficients[0], -0.4, 1e-12);
  EXPECT_NEAR(curve.QuadraticCoefficients[1], 0.2, 1e-12);
  EXPECT_NEAR(curve.QuadraticCoefficients[2], 1.2, 1e-12);
  EXPECT_EQ(curve.QuadraticCoefficients[3], 0.0);
  // The records are left holding the parabola's 3 x 3 system.
  EXPECT_EQ(curve.CurveSystem.Rows, 4);
  EXPECT_EQ(curve.CurveMatrices[0].Rows, 3);
  EXPECT_EQ(curve.CurveMatrices[7].Columns, 3);
}

TEST(FitCurve, NonHorizontalCurveIsTheParabola) {
  PerformanceCurve curve = DefaultPoints();
  FitCurve(curve, false);
  for (int k = 0; k < 3; ++k) {
    // Without the horizontal condition, the cubic slots take the parabola's coefficients and the
    // last slot is zero.
    EXPECT_DOUBLE_EQ(curve.CurveCoefficients[k], curve.QuadraticCoefficients[k]) << k;
  }
  EXPECT_EQ(curve.CurveCoefficients[3], 0.0);
}

TEST(FitCurve, CurvePassesThroughItsPoints) {
  PerformanceCurve curve;
  curve.NormalisedCurvePoints = {1.35, 1.0, 0.4, 0.25, 1.0, 1.6};
  // The same points are fitted both ways, and each fit must reproduce every given head at its flow
  // at full speed (n = 1).
  for (bool horizontal : {true, false}) {
    FitCurve(curve, horizontal);
    EXPECT_NEAR(EvaluateHeadFraction(curve, horizontal, 0.25, 1.0), 1.35, 1e-12);
    EXPECT_NEAR(EvaluateHeadFraction(curve, horizontal, 1.0, 1.0), 1.0, 1e-12);
    EXPECT_NEAR(EvaluateHeadFraction(curve, horizontal, 1.6, 1.0), 0.4, 1e-12);
  }
}

TEST(FitCurve, EqualFlowsMakeTheSystemSingular) {
  PerformanceCurve curve;
  // Flows 0.5, 1.0 and 0.5 repeat a value, so two rows of the system coincide and its determinant
  // is zero.
  curve.NormalisedCurvePoints = {1.2, 1.0, 1.2, 0.5, 1.0, 0.5};
  const auto before = curve.CurveCoefficients;
  EXPECT_THROW(FitCurve(curve, false), ArithmeticFault);
  // The coefficients are written only when the solve succeeds.
  EXPECT_EQ(curve.CurveCoefficients, before);
}

TEST(EvaluateHeadFraction, AffinityForms) {
  PerformanceCurve curve = DefaultPoints();
  FitCurve(curve, true);
  // n^2 P(x / n) with P(x) = 1.2 - 0.1 x^2 - 0.1 x^3.
  const double x = 0.6, n = 0.5;
  // Here x / n = 1.2, so the cubic gives 0.25 × (1.2 - 0.144 - 0.1728) = 0.2208.
  const double cubic = n * n * (1.2 - 0.1 * (x / n) * (x / n) - 0.1 * (x / n) * (x / n) * (x / n));
  EXPECT_NEAR(EvaluateHeadFraction(curve, true, x, n), cubic, 1e-12);
  // The parabola 1.2 + 0.2 x - 0.4 x^2 at the same point and speed.
  const double quadratic = n * n * (1.2 + 0.2 * (x / n) - 0.4 * (x / n) * (x / n));
  // Refitting without the horizontal condition switches the same curve object to the parabola,
  // which gives 0.25 × (1.2 + 0.24 - 0.576) = 0.216.
  FitCurve(curve, false);
  EXPECT_NEAR(EvaluateHeadFraction(curve, false, x, n), quadratic, 1e-12);
}

TEST(EvaluateHeadFraction, ZeroSpeedOfTheCubicFaults) {
  PerformanceCurve curve = DefaultPoints();
  FitCurve(curve, true);
  // A speed of zero makes x / n a division by zero, which the cubic path reports as
  // ArithmeticFault.
  EXPECT_THROW(EvaluateHeadFraction(curve, true, 0.5, 0.0), ArithmeticFault);
}

}  // namespace
}  // namespace kavro
