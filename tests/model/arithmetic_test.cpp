/*
 * Checks that the guarded arithmetic helpers throw ArithmeticFault wherever the plain operation
 * would give infinity or NaN. It also checks that RoundHalfEven sends exact halves to the even
 * neighbour.
 */
#include "model/arithmetic.h"

#include <gtest/gtest.h>

#include <limits>

namespace kavro {
namespace {

TEST(Arithmetic, FaultsInsteadOfProducingNonFiniteValues) {
  EXPECT_THROW(Divide(1.0, 0.0), ArithmeticFault);
  EXPECT_THROW(Divide(0.0, 0.0), ArithmeticFault);
  // No zero divisor here: the quotient, 1e616, overflows a double, so the fault comes from
  // checking the result.
  EXPECT_THROW(Divide(1e308, 1e-308), ArithmeticFault);
  // Even a tiny negative radicand faults; there is no tolerance band around zero.
  EXPECT_THROW(SquareRoot(-1e-12), ArithmeticFault);
  EXPECT_THROW(NaturalLog(0.0), ArithmeticFault);
  EXPECT_THROW(Finite(std::numeric_limits<double>::quiet_NaN()), ArithmeticFault);
  EXPECT_DOUBLE_EQ(Divide(3.0, 4.0), 0.75);
  EXPECT_DOUBLE_EQ(SquareRoot(0.0), 0.0);
  EXPECT_DOUBLE_EQ(NaturalLog(1.0), 0.0);
}

TEST(Arithmetic, RoundsTiesToEven) {
  // 57.5 goes up to 58 but 58.5 stays at 58. -0.5 gives negative zero, which compares equal to 0.
  const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {-0.5, -0},
                                             {-1.5, -2}, {57.5, 58}, {58.5, 58}, {58.49, 58}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

}  // namespace
}  // namespace kavro
