/*
 * Builds the start-up curve matrices: only the first two of the eight are filled, row by row, and
 * the rest stay value-initialised.
 */
#include "model/performance_curve.h"

namespace kavro {

namespace {
void FillRows(MatrixRecord& matrix, const std::array<std::array<double, 4>, 4>& rows) {
  for (int r = 0; r < 4; ++r) {
    // Cell [r][c] of the literal is written through At at (r + 1, c + 1).
    for (int c = 0; c < 4; ++c) matrix.At(r + 1, c + 1) = rows[r][c];
  }
}
}  // namespace

std::array<MatrixRecord, 8> PerformanceCurve::InitialCurveMatrices() {
  std::array<MatrixRecord, 8> matrices{};
  FillRows(matrices[0], {{{0, 0, 1, 0}, {1.2, 0, 0, 1}, {1, 1, 1, 1}, {0, 4, 2, 1}}});
  FillRows(matrices[1], {{{0, 0, 1, 0}, {0, 0, 0, 1}, {1, 1, 1, 1}, {8, 4, 2, 1}}});
  return matrices;
}

}  // namespace kavro
