/*
 * Evaluates a typed arithmetic expression with the four operators, unary signs and brackets, and
 * returns nothing for anything it cannot read. The Parser walks the text once from left to right,
 * each grammar rule calling the one below it. So * and / bind tighter than + and -, and both pairs
 * associate to the left. A failure in any rule spreads upward as an empty optional.
 */
#include "calc/calculator_expression.h"

#include <cctype>
#include <cmath>
#include <string>

namespace kavro {

namespace {

// Recursive descent over expression := term {(+|-) term}, term := factor {(*|/) factor},
// factor := [-|+] (number | "(" expression ")").
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<double> Parse() {
    std::optional<double> value = Expression();
    Skip();
    // The whole text must be used and the result must be finite, so "2 3" gives nothing.
    if (!value || pos_ != text_.size() || !std::isfinite(*value)) return std::nullopt;
    return value;
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool Take(char c) {
    Skip();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  std::optional<double> Expression() {
    std::optional<double> value = Term();
    while (value) {
      if (Take('+')) {
        const auto right = Term();
        value = right ? std::optional(*value + *right) : std::nullopt;
      } else if (Take('-')) {
        const auto right = Term();
        value = right ? std::optional(*value - *right) : std::nullopt;
      } else {
        break;
      }
    }
    return value;
  }
  std::optional<double> Term() {
    std::optional<double> value = Factor();
    while (value) {
      if (Take('*')) {
        const auto right = Factor();
        value = right ? std::optional(*value * *right) : std::nullopt;
      } else if (Take('/')) {
        const auto right = Factor();
        // Division by zero gives nothing rather than an infinity.
        value = (right && *right != 0.0) ? std::optional(*value / *right) : std::nullopt;
      } else {
        break;
      }
    }
    return value;
  }
  // Signs nest, so "--2" reads as 2 and "-(1+2)" as -3.
  std::optional<double> Factor() {
    if (Take('-')) {
      const auto value = Factor();
      return value ? std::optional(-*value) : std::nullopt;
    }
    if (Take('+')) return Factor();
    if (Take('(')) {
      const auto value = Expression();
      return (value && Take(')')) ? value : std::nullopt;
    }
    return Number();
  }
  // Either a point or a comma is taken as the one decimal separator, so "1,5" reads as 1.5 and a
  // grouped "12,000" as 12. A second separator ends the number, and the parse then fails.
  std::optional<double> Number() {
    Skip();
    std::string digits;
    bool point = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (std::isdigit(static_cast<unsigned char>(c))) {
        digits += c;
      } else if ((c == '.' || c == ',') && !point) {
        digits += '.';
        point = true;
      } else {
        break;
      }
      ++pos_;
    }
    // A lone separator is not a number, while ".5" and "5." are.
    if (digits.empty() || digits == ".") return std::nullopt;
    return std::stod(digits);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<double> EvaluateExpression(std::string_view text) { return Parser(text).Parse(); }

}  // namespace kavro
