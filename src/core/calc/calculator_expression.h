#pragma once

#include <optional>
#include <string_view>

namespace kavro {

// The value of an arithmetic expression of numbers ("." or "," as decimal point), + - * /,
// unary minus and parentheses; nothing when the text is not such an expression or divides by 0.
std::optional<double> EvaluateExpression(std::string_view text);

}  // namespace kavro
