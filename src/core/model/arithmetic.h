#pragma once

#include <cmath>
#include <exception>

namespace kavro {

// An arithmetic fault in a calculation: division by zero, an invalid operation (root or
// logarithm of a negative number) or a result that is not finite. The routine that owns the
// whole calculation catches it and sets CalculationFailed; no NaN or infinity reaches a result.
struct ArithmeticFault : std::exception {
  const char* what() const noexcept override { return "arithmetic fault"; }
};

inline double Finite(double value) {
  if (!std::isfinite(value)) throw ArithmeticFault{};
  return value;
}

inline double Divide(double numerator, double denominator) {
  if (denominator == 0.0) throw ArithmeticFault{};
  return Finite(numerator / denominator);
}

inline double SquareRoot(double value) {
  if (value < 0.0) throw ArithmeticFault{};
  return Finite(std::sqrt(value));
}

inline double NaturalLog(double value) {
  if (value <= 0.0) throw ArithmeticFault{};
  return Finite(std::log(value));
}

// Nearest integer, ties to even.
inline double RoundHalfEven(double value) { return std::nearbyint(Finite(value)); }

}  // namespace kavro
