#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/number_separators.h"

namespace kavro {

// The separators of the global analysis state, the default for every routine below.
const NumberSeparators& CurrentSeparators();
// The currency symbol of the global analysis state.
std::string_view CurrentCurrencySymbol();

// Reads a field text in the user's format: grouping characters are dropped and the decimal
// character read as ".". An empty or malformed text reads as 0.
double ParseFieldText(std::string_view text,
                      const NumberSeparators& separators = CurrentSeparators());
float ParseFieldTextSingle(std::string_view text,
                           const NumberSeparators& separators = CurrentSeparators());
std::int32_t ParseFieldTextInteger(std::string_view text,
                                   const NumberSeparators& separators = CurrentSeparators());
// Whether a field text is a number as the user's format writes it: an optional sign, digits
// grouped by threes where grouped, at most one decimal character and no other character. An
// empty text counts (it reads as 0). "72,5" with "," grouping is not: its grouping is broken.
bool IsWellFormedFieldText(std::string_view text,
                           const NumberSeparators& separators = CurrentSeparators());

// x with exactly `decimals` decimals (halves away from zero) and up to three grouping
// characters, placed by the value before rounding: 1e12 shows as "1000,000,000,000".
std::string FormatGroupedNumber(double x, int decimals,
                                const NumberSeparators& separators = CurrentSeparators());
// The same for a number written with "." as its decimal point.
std::string FormatGroupedNumberFromDotText(
    std::string_view dotText, int decimals,
    const NumberSeparators& separators = CurrentSeparators());
// The same for a field text in the user's format.
std::string FormatGroupedNumberFromFieldText(
    std::string_view fieldText, int decimals,
    const NumberSeparators& separators = CurrentSeparators());

// Signed whole number with grouping.
std::string FormatWholeNumber(double v, const NumberSeparators& separators = CurrentSeparators());
// The whole number without any sign.
std::string FormatWholeMagnitude(double v,
                                 const NumberSeparators& separators = CurrentSeparators());
// Currency symbol and a blank (together at most 11 characters), then the whole number.
std::string FormatMoney(double v, std::string_view currencySymbol = CurrentCurrencySymbol(),
                        const NumberSeparators& separators = CurrentSeparators());

}  // namespace kavro
