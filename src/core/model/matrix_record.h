#pragma once

#include <array>
#include <cstdint>

namespace kavro {

// A linear system of at most 20 x 20 cells, stored row by row. Rows and columns are
// numbered from 1; only the first Rows x Columns cells take part.
struct MatrixRecord {
  static constexpr int kMaxSize = 20;

  std::uint16_t Rows = 4;
  std::uint16_t Columns = 4;
  std::array<double, kMaxSize * kMaxSize> Cells{};

  double& At(int row, int column) { return Cells[(row - 1) * kMaxSize + (column - 1)]; }
  double At(int row, int column) const { return Cells[(row - 1) * kMaxSize + (column - 1)]; }
};

}  // namespace kavro
