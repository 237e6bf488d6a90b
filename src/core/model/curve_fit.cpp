/*
 * Fits the normalised head curve through three points by Cramer's rule and evaluates it at a flow
 * fraction and speed ratio. CurveSystem row 1 holds the right-hand sides, and each following row
 * holds one unknown's column over the points. CramerMatrix builds the numerator and denominator
 * matrices for each coefficient in CurveMatrices, and MatrixDeterminant divides their
 * determinants. FitCurve always rebuilds the quadratic system last, so CurveSystem and
 * CurveMatrices hold the quadratic form afterwards, while QuadraticCoefficients are set whichever
 * shape was fitted.
 */
#include "model/curve_fit.h"

#include <array>

#include "model/arithmetic.h"
#include "model/performance_curve.h"

namespace kavro {

namespace {

// Indices are 1-based. Rows 2..n are copied, and the dropped column is skipped by advancing
// `target` only on the kept ones.
MatrixRecord WithoutFirstRowAndColumn(const MatrixRecord& record, int column) {
  MatrixRecord minor{};
  minor.Rows = static_cast<std::uint16_t>(record.Rows - 1);
  minor.Columns = minor.Rows;
  for (int r = 2; r <= record.Rows; ++r) {
    int target = 1;
    for (int c = 1; c <= record.Columns; ++c) {
      if (c == column) continue;
      minor.At(r - 1, target++) = record.At(r, c);
    }
  }
  return minor;
}

// Rows 2.. of CurveSystem as a square record, with the row of coefficient k (1-based)
// replaced by the right-hand sides of row 1 when `numerator`.
MatrixRecord CramerMatrix(const MatrixRecord& system, int size, int k, bool numerator) {
  MatrixRecord matrix{};
  matrix.Rows = static_cast<std::uint16_t>(size);
  matrix.Columns = static_cast<std::uint16_t>(size);
  for (int r = 1; r <= size; ++r) {
    const int source = (numerator && r == k) ? 1 : r + 1;
    for (int c = 1; c <= size; ++c) matrix.At(r, c) = system.At(source, c);
  }
  return matrix;
}

void SetRow(MatrixRecord& record, int row, std::initializer_list<double> cells) {
  int column = 1;
  for (double cell : cells) record.At(row, column++) = cell;
}

// The parabola through (x1, h1), (1, h2), (x3, h3) as CurveSystem and matrices 1..8.
void BuildQuadraticSystem(PerformanceCurve& curve) {
  // The rows are transposed Vandermonde columns. Example: points (0, 2), (1, 1), (2, -2) give a
  // denominator determinant of -2 and a first numerator of 2, so the x² coefficient is -1.
  const auto& [h1, h2, h3, x1, x2, x3] = curve.NormalisedCurvePoints;
  MatrixRecord& system = curve.CurveSystem;
  system.Rows = 4;
  system.Columns = 4;
  SetRow(system, 1, {h1, h2, h3});
  SetRow(system, 2, {x1 * x1, x2 * x2, x3 * x3});
  SetRow(system, 3, {x1, x2, x3});
  SetRow(system, 4, {1.0, 1.0, 1.0});
  for (int k = 1; k <= 3; ++k) {
    curve.CurveMatrices[2 * k - 2] = CramerMatrix(system, 3, k, true);
    curve.CurveMatrices[2 * k - 1] = CramerMatrix(system, 3, k, false);
  }
  curve.CurveMatrices[6] = CramerMatrix(system, 3, 0, false);
  curve.CurveMatrices[7] = CramerMatrix(system, 3, 0, false);
}

void BuildCubicSystem(PerformanceCurve& curve) {
  const auto& [h1, h2, h3, x1, x2, x3] = curve.NormalisedCurvePoints;
  MatrixRecord& system = curve.CurveSystem;
  system.Rows = 5;
  system.Columns = 5;
  // The first column is the extra condition that the slope at x1 is zero (3x1², 2x1, 1, 0 against
  // 0). The other columns make the cubic pass through the three points.
  SetRow(system, 1, {0.0, h1, h2, h3});
  SetRow(system, 2, {3 * x1 * x1, x1 * x1 * x1, x2 * x2 * x2, x3 * x3 * x3});
  SetRow(system, 3, {2 * x1, x1 * x1, x2 * x2, x3 * x3});
  SetRow(system, 4, {1.0, x1, x2, x3});
  SetRow(system, 5, {0.0, 1.0, 1.0, 1.0});
  for (int k = 1; k <= 4; ++k) {
    curve.CurveMatrices[2 * k - 2] = CramerMatrix(system, 4, k, true);
    curve.CurveMatrices[2 * k - 1] = CramerMatrix(system, 4, k, false);
  }
}

double CramerCoefficient(const PerformanceCurve& curve, int k) {
  // Two points with the same x make the denominator zero, and Divide then throws ArithmeticFault.
  return Divide(MatrixDeterminant(curve.CurveMatrices[2 * k - 2]),
                MatrixDeterminant(curve.CurveMatrices[2 * k - 1]));
}

}  // namespace

double MatrixDeterminant(MatrixRecord record) {
  const int n = record.Rows;
  // A non-square, empty or oversized record gives 0, which in turn makes any Cramer division by it
  // throw.
  if (n != record.Columns || n == 0 || n > MatrixRecord::kMaxSize) return 0.0;
  if (n == 1) return record.At(1, 1);
  if (n == 2) return record.At(1, 1) * record.At(2, 2) - record.At(2, 1) * record.At(1, 2);
  double determinant = 0.0;
  double sign = 1.0;
  for (int j = 1; j <= n; ++j) {
    // Cofactor expansion along the first row, with alternating signs and recursion down to the 2×2
    // formula.
    determinant += sign * record.At(1, j) * MatrixDeterminant(WithoutFirstRowAndColumn(record, j));
    sign = -sign;
  }
  return determinant;
}

void FitCurve(PerformanceCurve& curve, bool horizontal) {
  if (horizontal) {
    BuildCubicSystem(curve);
    for (int k = 1; k <= 4; ++k) curve.CurveCoefficients[k - 1] = CramerCoefficient(curve, k);
  } else {
    BuildQuadraticSystem(curve);
    for (int k = 1; k <= 3; ++k) curve.CurveCoefficients[k - 1] = CramerCoefficient(curve, k);
    curve.CurveCoefficients[3] = 0.0;
  }
  BuildQuadraticSystem(curve);
  for (int k = 1; k <= 3; ++k) curve.QuadraticCoefficients[k - 1] = CramerCoefficient(curve, k);
  curve.QuadraticCoefficients[3] = 0.0;
}

double EvaluateHeadFraction(const PerformanceCurve& curve, bool horizontal, double x, double n) {
  const auto& c = curve.CurveCoefficients;
  if (horizontal) {
    // The speed ratio n scales the terms by the affinity laws: x³ is divided by n, while x, the
    // constant and n² are multiplied in. With n = 1 this is the plain fitted polynomial.
    return Finite(Divide(c[0] * x * x * x, n) + c[1] * x * x + c[2] * x * n + c[3] * n * n);
  }
  return Finite(c[0] * x * x + c[1] * x * n + c[2] * n * n);
}

}  // namespace kavro
