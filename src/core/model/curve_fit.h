#pragma once

#include "model/matrix_record.h"

namespace kavro {

struct PerformanceCurve;

// Determinant of a square record by cofactor expansion along row 1; 0 when the row and
// column counts differ. Works on a copy: the record is left as it was.
double MatrixDeterminant(MatrixRecord record);

// Fits the normalised head curve through NormalisedCurvePoints by Cramer's rule: the cubic with
// a horizontal tangent at point 1 when `horizontal`, else the parabola through the three
// points; then always the parabola again into QuadraticCoefficients. CurveSystem and the
// eight CurveMatrices are left holding the parabola's system. A singular system throws
// ArithmeticFault; coefficients found before the fault keep their new values.
void FitCurve(PerformanceCurve& curve, bool horizontal);

// Head as a fraction of DesignHead at normalised flow x and speed ratio n (affinity laws:
// n^2 P(x / n)), in the cubic or the quadratic form.
double EvaluateHeadFraction(const PerformanceCurve& curve, bool horizontal, double x, double n);

}  // namespace kavro
