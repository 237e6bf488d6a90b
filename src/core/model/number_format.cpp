/*
 * Converts between doubles and field texts in the user's format. Reading passes through
 * PrepareFieldText, which drops grouping characters and turns the decimal character into '.', and
 * then through ReadNumber, which trims, drops one '+' and needs from_chars to consume the whole
 * text; every failure gives 0. Writing goes through Grouped: FixedDigits rounds the shortest
 * decimal text, InsertGrouping adds separators by the unrounded magnitude, and then the sign and
 * the user's decimal character are added. The global analysis state supplies the default
 * separators and currency symbol.
 */
#include "model/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "model/analysis_state.h"

namespace kavro {

const NumberSeparators& CurrentSeparators() { return GlobalAnalysisState().Separators; }

std::string_view CurrentCurrencySymbol() { return GlobalAnalysisState().Units.CurrencySymbol; }

namespace {

// The field text with grouping characters dropped and the decimal character made ".".
std::string PrepareFieldText(std::string_view text, const NumberSeparators& separators) {
  const std::string_view thousand = separators.ThousandSeparator;
  const std::string_view decimal = separators.DecimalSeparator;
  std::string prepared;
  prepared.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    // Grouping is tested before the decimal character, so when both separators are the same
    // character it is dropped as grouping and never becomes a point.
    if (!thousand.empty() && rest.starts_with(thousand)) {
      i += thousand.size();
    } else if (!decimal.empty() && rest.starts_with(decimal)) {
      prepared += '.';
      i += decimal.size();
    } else {
      prepared += text[i++];
    }
  }
  return prepared;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Reads the whole text as a number of type T; anything malformed or out of range gives 0.
template <typename T>
T ReadNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts '-' but not '+', so one '+' is removed here. A second '+', as in "++1",
  // then fails as malformed.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The empty test also catches blank text. The ptr != end test rejects trailing characters, so
  // "12a" gives 0 and not 12.
  if (text.empty() || error != std::errc{} || ptr != end) return T{};
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars can read "inf" and "nan", and these also become 0.
    if (!std::isfinite(value)) return T{};
  }
  return value;
}

// Digits of |x| with exactly `decimals` decimals, rounded half away from zero on the shortest
// decimal text of x, so that a typed 1.005 shows as 1.01.
std::string FixedDigits(double magnitude, int decimals) {
  // The fixed text of any finite double stays under 400 characters, from about 309 integer digits
  // to the long fraction of the smallest subnormal.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  auto point = text.find('.');
  if (point == std::string::npos) {
    point = text.size();
    text += '.';
  }
  std::string integer = text.substr(0, point);
  std::string fraction = text.substr(point + 1);
  // Only the first dropped digit of the shortest text decides. 1.005 prints as "1.005", so at 2
  // decimals the '5' rounds it up to 1.01 even though the binary value lies below 1.005.
  const bool roundUp =
      fraction.size() > static_cast<std::size_t>(decimals) && fraction[decimals] >= '5';
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  std::string digits = integer + fraction;
  if (roundUp) {
    // The carry runs left through nines on the digits without the point. For 9.996 at 2 decimals,
    // "999" becomes "1000", and integerDigits then splits it as "10.00".
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
  if (decimals == 0) return digits;
  return digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
}

// Inserts the grouping character before the last 3, 6 and 9 integer digits as far as the
// unrounded magnitude reaches 1e3, 1e6 and 1e9; never more than three.
void InsertGrouping(std::string& integerPart, double magnitude, std::string_view thousand) {
  constexpr double kThresholds[] = {1e9, 1e6, 1e3};
  constexpr std::size_t kPositions[] = {9, 6, 3};
  for (int k = 0; k < 3; ++k) {
    // Positions are counted from the end, so inserting at 9 first leaves 6 and 3 valid. Rounding
    // is ignored here: 999.6 with 0 decimals shows "1000" without grouping.
    if (magnitude >= kThresholds[k] && integerPart.size() > kPositions[k]) {
      integerPart.insert(integerPart.size() - kPositions[k], thousand);
    }
  }
}

std::string Grouped(double x, int decimals, const NumberSeparators& separators, bool withSign) {
  if (!std::isfinite(x)) return {};
  decimals = std::max(decimals, 0);
  // signbit together with x != 0 keeps -0.0 from showing a minus. A negative value that rounds to
  // zero, such as -0.004 at 2 decimals, still shows "-0.00".
  const bool negative = std::signbit(x) && x != 0.0;
  const double magnitude = std::fabs(x);
  const std::string digits = FixedDigits(magnitude, decimals);
  const auto point = digits.find('.');
  std::string integerPart = digits.substr(0, point);
  InsertGrouping(integerPart, magnitude, separators.ThousandSeparator);
  std::string text = (negative && withSign) ? "-" : "";
  text += integerPart;
  if (point != std::string::npos) {
    text += separators.DecimalSeparator.str();
    text += digits.substr(point + 1);
  }
  return text;
}

}  // namespace

double ParseFieldText(std::string_view text, const NumberSeparators& separators) {
  return ReadNumber<double>(PrepareFieldText(text, separators));
}

float ParseFieldTextSingle(std::string_view text, const NumberSeparators& separators) {
  return ReadNumber<float>(PrepareFieldText(text, separators));
}

std::int32_t ParseFieldTextInteger(std::string_view text, const NumberSeparators& separators) {
  return ReadNumber<std::int32_t>(PrepareFieldText(text, separators));
}

bool IsWellFormedFieldText(std::string_view text, const NumberSeparators& separators) {
  text = Trimmed(text);
  // An empty or blank text passes. A lone sign fails below, because integer and fraction are then
  // both empty.
  if (text.empty()) return true;
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  const std::string_view thousand = separators.ThousandSeparator;
  const std::string_view decimal = separators.DecimalSeparator;
  // Only the first decimal character splits the text. A second one falls into the fraction and
  // fails the digit test.
  const std::size_t point = decimal.empty() ? std::string_view::npos : text.find(decimal);
  const std::string_view integer = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + decimal.size());
  const auto allDigits = [](std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!allDigits(fraction)) return false;
  if (integer.empty() && fraction.empty()) return false;
  // The first group may be longer than three digits: the program itself writes 1e12 so.
  std::size_t start = 0;
  bool first = true;
  // Walks the groups between grouping characters. The first group may have any length but may not
  // be empty before a separator, and each later group must have exactly three digits. "12345,678"
  // passes, while "1,234,5" and ",123" fail.
  while (true) {
    const std::size_t next =
        thousand.empty() ? std::string_view::npos : integer.find(thousand, start);
    const std::string_view group = integer.substr(
        start, next == std::string_view::npos ? std::string_view::npos : next - start);
    if (!allDigits(group) || (first && group.empty() && next != std::string_view::npos) ||
        (!first && group.size() != 3)) {
      return false;
    }
    if (next == std::string_view::npos) return true;
    start = next + thousand.size();
    first = false;
  }
}

std::string FormatGroupedNumber(double x, int decimals, const NumberSeparators& separators) {
  return Grouped(x, decimals, separators, true);
}

std::string FormatGroupedNumberFromDotText(std::string_view dotText, int decimals,
                                           const NumberSeparators& separators) {
  // The dot text skips PrepareFieldText, so "1,000" stops at the comma, counts as malformed and
  // formats as 0.
  return FormatGroupedNumber(ReadNumber<double>(dotText), decimals, separators);
}

std::string FormatGroupedNumberFromFieldText(std::string_view fieldText, int decimals,
                                             const NumberSeparators& separators) {
  return FormatGroupedNumber(ParseFieldText(fieldText, separators), decimals, separators);
}

std::string FormatWholeNumber(double v, const NumberSeparators& separators) {
  return Grouped(v, 0, separators, true);
}

std::string FormatWholeMagnitude(double v, const NumberSeparators& separators) {
  // Without the sign, -1234 gives "1,234" with the default separators.
  return Grouped(v, 0, separators, false);
}

std::string FormatMoney(double v, std::string_view currencySymbol,
                        const NumberSeparators& separators) {
  // The symbol and its blank are cut together, so a symbol of 11 or more characters also loses the
  // blank.
  constexpr std::size_t kPrefixLength = 11;
  return CutText(std::string(currencySymbol) + " ", kPrefixLength) +
         FormatWholeNumber(v, separators);
}

}  // namespace kavro
