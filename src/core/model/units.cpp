/*
 * Defines the unit tables for fan pressure, pump head, fan flow, pump flow and power. Each row's K
 * converts between internal and displayed values. Lookups by selection index fall back to the
 * internal unit's row when the index lies outside its table.
 */
#include "model/units.h"

#include <array>

namespace kavro {

namespace {

// Row order matches the columns of the fan pressure parameter table, which indexes its ranges by
// the same position.
constexpr std::array<UnitRow, 5> kFanPressure{{
    {"in wg", "in.wg", 1.0L},
    {"cm wg", "cm.wg", 2.54L},
    {"Pa", "Pa", 249.082L},
    {"kPa", "kPa", 0.249082L},
    {"mBar", "mBar", 2.49082L},
}};

// Index 0 is PSI, not feet: the internal foot of head is index 1.
constexpr std::array<UnitRow, 6> kPumpHead{{
    {"PSI", "PSI", 0.4335275L},
    {"ft wg", "ft.wg", 1.0L},
    {"m wg", "m.wg", 0.304878L},
    {"kPa", "kPa", 2.98608L},
    {"MPa", "MPa", 0.00298608L},
    {"Bar", "Bar", 0.0298608L},
}};

constexpr std::array<UnitRow, 6> kFanFlow{{
    {"cfm", "cfm", 1.0L},
    {"m3/min", "M3/min", 0.0283L},
    {"m3/h", "M3/h", 1.699L},
    {"l/s", "l/s", 0.4719L},
    {"l/min", "l/min", 28.3168L},
    {"m3/s", "M3/s", 0.0004719474L},
}};

constexpr std::array<UnitRow, 5> kPumpFlow{{
    {"GPM", "GPM", 1.0L},
    {"m3/min", "M3/min", 0.0038L},
    {"m3/h", "M3/h", 0.2271L},
    {"l/s", "l/s", 0.0631L},
    {"l/min", "l/min", 3.7853L},
}};

constexpr std::array<UnitRow, 2> kPower{{
    {"HP", "HP", 1.0L},
    {"kW", "kW", 0.746L},
}};

constexpr std::array<std::string_view, 3> kCurrencySymbols{"$", "£ ", "€"};

}  // namespace

// Spans over constexpr arrays with static storage, so they stay valid for the whole program.
std::span<const UnitRow> FanPressureUnits() { return kFanPressure; }
std::span<const UnitRow> PumpHeadUnits() { return kPumpHead; }
std::span<const UnitRow> FanFlowUnits() { return kFanFlow; }
std::span<const UnitRow> PumpFlowUnits() { return kPumpFlow; }
std::span<const UnitRow> PowerUnits() { return kPower; }

const UnitRow* FindUnit(std::span<const UnitRow> table, int index) {
  // Negative and too-large indices both give nullptr.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

const UnitRow& HeadUnit(const UnitSelection& units, Application application) {
  if (application == Application::Fan) {
    const UnitRow* row = FindUnit(kFanPressure, units.FanPressureUnit);
    return row ? *row : kFanPressure[0];
  }
  const UnitRow* row = FindUnit(kPumpHead, units.PumpHeadUnit);
  // The pump fallback is index 1, feet of head, because index 0 is PSI.
  return row ? *row : kPumpHead[1];
}

const UnitRow& FlowUnit(const UnitSelection& units, Application application) {
  if (application == Application::Fan) {
    const UnitRow* row = FindUnit(kFanFlow, units.FanFlowUnit);
    return row ? *row : kFanFlow[0];
  }
  const UnitRow* row = FindUnit(kPumpFlow, units.PumpFlowUnit);
  return row ? *row : kPumpFlow[0];
}

const UnitRow& PowerUnitRow(const UnitSelection& units) {
  const UnitRow* row = FindUnit(kPower, units.PowerUnit);
  return row ? *row : kPower[0];
}

double ToInternalUnit(double displayed, long double k) {
  // For example, 254 cm wg with K 2.54 gives 254 × (1/2.54) = 100 in. wg, and ToDisplayUnit(100,
  // 2.54) turns it back into 254.
  const long double reciprocal = 1.0L / k;
  return static_cast<double>(static_cast<long double>(displayed) * reciprocal);
}

double ToDisplayUnit(double internal, long double k) {
  return static_cast<double>(static_cast<long double>(internal) * k);
}

std::string CurrencySymbolFor(int currencyIndex, std::string_view customSymbol) {
  // Indices 0 to 2 select a built-in symbol. Any other index, negatives included, uses the custom
  // symbol cut by CutText to kCustomCurrencyLength.
  if (currencyIndex >= 0 && currencyIndex < static_cast<int>(kCurrencySymbols.size())) {
    return std::string(kCurrencySymbols[static_cast<std::size_t>(currencyIndex)]);
  }
  return CutText(customSymbol, kCustomCurrencyLength);
}

}  // namespace kavro
