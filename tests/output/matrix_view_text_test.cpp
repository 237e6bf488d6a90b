#include "output/matrix_view_text.h"

#include <gtest/gtest.h>

#include "model/curve_fit.h"
#include "model/performance_curve.h"

namespace kavro {
namespace {

std::string LastLine(const std::string& text) { return text.substr(text.rfind('\n') + 1); }
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(MatrixViewTexts, StartValues) {
  const auto texts = MatrixViewTexts(PerformanceCurve{});
  EXPECT_EQ(texts[0],
            "0.00 0.00 1.00 0.00 \n"
            "1.20 0.00 0.00 1.00 \n"
            "1.00 1.00 1.00 1.00 \n"
            "0.00 4.00 2.00 1.00 \n"
            "-------------------\n"
            "0.00 0.00 1.00 0.00 \n"
            "0.00 0.00 0.00 1.00 \n"
            "1.00 1.00 1.00 1.00 \n"
            "8.00 4.00 2.00 1.00 \n"
            "\n"
            "A_Horiz: -0.10");
  // The other pairs are all zero: their quotient is undefined, yet every box is filled.
  const char* labels[] = {"B_Horiz: ", "C_Horiz: ", "D_Horiz: "};
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(FirstLine(texts[k]), "0.00 0.00 0.00 0.00 ");
    EXPECT_EQ(LastLine(texts[k]), std::string(labels[k - 1]) + "undefined (determinant 0)");
  }
}

TEST(MatrixViewTexts, CellsInFixedNotationFollowedByABlank) {
  PerformanceCurve curve;
  MatrixRecord& record = curve.CurveMatrices[0];
  record.Rows = 3;  // the first four rows and columns are shown whatever the counts
  record.Columns = 3;
  record.At(1, 1) = 2.0;
  record.At(1, 2) = -12.5;
  record.At(1, 3) = 1234.567;
  record.At(1, 4) = -0.001;
  record.At(1, 5) = 99.0;  // beyond the shown columns
  EXPECT_EQ(FirstLine(MatrixViewTexts(curve)[0]), "2.00 -12.50 1234.57 0.00 ");
}

TEST(MatrixViewTexts, QuotientsOfAFittedCurve) {
  PerformanceCurve curve;
  curve.NormalisedCurvePoints = {1.2, 1.0, 0.0, 0.0, 1.0, 2.0};
  FitCurve(curve, true);
  // The records hold the parabola through the points; the last pair repeats its factors.
  const auto texts = MatrixViewTexts(curve);
  EXPECT_EQ(LastLine(texts[0]), "A_Horiz: -0.40");
  EXPECT_EQ(LastLine(texts[1]), "B_Horiz: 0.20");
  EXPECT_EQ(LastLine(texts[2]), "C_Horiz: 1.20");
  EXPECT_EQ(LastLine(texts[3]), "D_Horiz: 1.00");
}

}  // namespace
}  // namespace kavro
