#pragma once

#include <array>
#include <string>

namespace kavro {

struct PerformanceCurve;

// The texts of the matrix view's boxes MATRIXA, MATRIXB, MATRIXC and MATRIXD: for pair k the
// first four rows and columns of matrices 2k - 1 and 2k, and coefficient k as the quotient of
// their determinants. Lines are joined with "\n". A pair whose second determinant is 0 shows
// its label followed by "undefined (determinant 0)".
std::array<std::string, 4> MatrixViewTexts(const PerformanceCurve& curve);

}  // namespace kavro
