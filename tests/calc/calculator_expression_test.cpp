/*
 * Checks that EvaluateExpression computes arithmetic text with operator precedence, parentheses
 * and unary minus, reads a comma as a decimal point, and gives no value for malformed text or
 * division by zero.
 */
#include "calc/calculator_expression.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

TEST(CalculatorExpression, EvaluatesArithmeticWithPrecedence) {
  const std::pair<const char*, double> cases[] = {
      {"2+3*4", 14.0},       {"(2+3)*4", 20.0}, {"-5 + 2", -3.0}, {"18500/12.5", 1480.0},
      {"0,746 * 100", 74.6}, {" 7 ", 7.0},      {"2*-3", -6.0}};
  for (const auto& [text, value] : cases) {
    const auto result = EvaluateExpression(text);
    ASSERT_TRUE(result.has_value()) << text;
    EXPECT_DOUBLE_EQ(*result, value) << text;
  }
}

TEST(CalculatorExpression, RejectsWhatIsNoExpression) {
  // Empty text, a dangling operator, an unclosed parenthesis, letters, a double point, two numbers
  // side by side, and division by zero all give no value.
  for (const char* text : {"", "2+", "1/0", "(1+2", "abc", "1..2", "3 4"}) {
    EXPECT_FALSE(EvaluateExpression(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace kavro
