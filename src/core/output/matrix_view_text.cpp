/*
 * Formats the matrices of a fitted performance curve into four display texts, one per coefficient.
 * Each text shows the top-left 4 by 4 part of a numerator matrix and of a denominator matrix with
 * a dashed rule between them, then the coefficient's label and the quotient of the two
 * determinants.
 */
#include "output/matrix_view_text.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "model/curve_fit.h"
#include "model/performance_curve.h"

namespace kavro {

namespace {

// The matrices are read 1-based through At, rows and columns 1 .. 4.
constexpr int kShownSize = 4;
constexpr std::array<std::string_view, 4> kLabels{
    "A_Horiz: ", "B_Horiz: ", "C_Horiz: ", "D_Horiz: "};

std::string Format(double value, int width) {
  char buffer[400];
  // The width pads on the left; a width of 0 leaves the number unpadded.
  std::snprintf(buffer, sizeof buffer, "%*.2f", width, value);
  return buffer;
}

// Fixed notation, 2 decimals, at least `width` characters; a value that rounds to zero is
// shown without a minus sign.
std::string Fixed(double value, int width) {
  std::string text = Format(value, width);
  // Example: -0.004 formats as "-0.00", which holds a minus sign and no nonzero digit, so it is
  // shown as "0.00" instead.
  const bool negativeZero =
      text.find('-') != std::string::npos && text.find_first_of("123456789") == std::string::npos;
  return negativeZero ? Format(0.0, width) : text;
}

void AppendRows(std::string& text, const MatrixRecord& record) {
  for (int r = 1; r <= kShownSize; ++r) {
    for (int c = 1; c <= kShownSize; ++c) text += Fixed(record.At(r, c), 4) + " ";
    text += "\n";
  }
}

std::string Quotient(const MatrixRecord& numerator, const MatrixRecord& denominator) {
  const double below = MatrixDeterminant(denominator);
  // A zero denominator determinant is reported as text instead of being divided by.
  if (below == 0.0) return "undefined (determinant 0)";
  const double quotient = MatrixDeterminant(numerator) / below;
  // A nonzero denominator can still give an infinite or NaN quotient, for example when the
  // numerator's determinant is not finite.
  if (!std::isfinite(quotient)) return "undefined";
  return Fixed(quotient, 0);
}

}  // namespace

std::array<std::string, 4> MatrixViewTexts(const PerformanceCurve& curve) {
  std::array<std::string, 4> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    // Pair k uses matrices 2k and 2k + 1 of the zero-based list, so k 0 reads matrices 0 and 1.
    const MatrixRecord& numerator = curve.CurveMatrices[2 * k];
    const MatrixRecord& denominator = curve.CurveMatrices[2 * k + 1];
    std::string& text = texts[k];
    AppendRows(text, numerator);
    text += "-------------------\n";
    AppendRows(text, denominator);
    text += "\n";
    text += kLabels[k];
    text += Quotient(numerator, denominator);
  }
  return texts;
}

}  // namespace kavro
