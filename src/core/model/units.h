#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/fixed_text.h"

namespace kavro {

enum class Application { Fan, Pump };

// One choice of a unit table. A displayed value is the internal value times K.
struct UnitRow {
  std::string_view SetupCaption;    // caption in Program Setup, shown after a recalculation
  std::string_view ParameterLabel;  // unit label registered with the parameters
  long double K;
};

// The user's choice of units and currency; indices into the tables below.
struct UnitSelection {
  int FanPressureUnit = 0;
  int PumpHeadUnit = 0;
  int FanFlowUnit = 0;
  int PumpFlowUnit = 0;
  int PowerUnit = 0;      // 0 = HP, 1 = kW
  int CurrencyIndex = 0;  // 3 = user-defined symbol
  FixedText<10> CurrencySymbol = "$";
  FixedText<10> PowerUnitLabel = "HP";
};

// Internal units: in. wg and cfm for fans, ft of head and US gpm for pumps, HP for power.
std::span<const UnitRow> FanPressureUnits();
std::span<const UnitRow> PumpHeadUnits();
std::span<const UnitRow> FanFlowUnits();
std::span<const UnitRow> PumpFlowUnits();
std::span<const UnitRow> PowerUnits();

// The row at `index`, or nullptr when the index lies outside the table.
const UnitRow* FindUnit(std::span<const UnitRow> table, int index);

// The head/pressure and flow rows of the current selection; an index outside its table
// falls back to the internal unit's row.
const UnitRow& HeadUnit(const UnitSelection& units, Application application);
const UnitRow& FlowUnit(const UnitSelection& units, Application application);
const UnitRow& PowerUnitRow(const UnitSelection& units);

// displayed value x 1/k, the reciprocal formed in extended precision.
double ToInternalUnit(double displayed, long double k);
// internal value x k.
double ToDisplayUnit(double internal, long double k);

inline constexpr double kKilowattPerHorsepower = 0.746;

// Symbols of the currency choices 0..2; index 3 is the user's own symbol (at most 4 characters).
inline constexpr std::size_t kCustomCurrencyLength = 4;
std::string CurrencySymbolFor(int currencyIndex, std::string_view customSymbol);

}  // namespace kavro
