/*
 * Holds the default, minimum, maximum and precision of the numbered inputs and registers them with
 * the analysis state through RegisterParameter. BuildParameterList walks the numbers from 1
 * upward. Each number is looked up first in kTableA, whose rows do not depend on units. Otherwise
 * it is looked up in the unit-dependent tables, where the fan or pump table and the column of the
 * selected unit pick the range and unit label. The allocating pass uses only the fan tables and
 * their first column, adjusted by InitialRange. Later passes read AnalysisState::Units and the fan
 * flag.
 */
#include "model/parameter_tables.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "model/analysis_state.h"

namespace kavro {

namespace {

// One unit-independent parameter. ResolutionForDecimals turns Decimals into a registration
// resolution of 10^Decimals: for example, 3 for electricity cost gives 1000.
struct FixedRow {
  int Number;
  std::string_view Name;
  std::string_view UnitLabel;
  float Default, Minimum, Maximum;
  int Decimals;
};

// Parameters whose values do not depend on the unit selection, identical for fan and pump.
// clang-format off
constexpr std::array<FixedRow, 61> kTableA{{
    {1, "Hours per day", "", 24, 1, 24, 0},
    {2, "Days per week", "", 7, 1, 7, 1},
    {3, "Weeks per year", "", 52, 1, 52, 0},
    {4, "Electricity cost", "ct", 0.1F, 0, 1000, 3},
    {5, "Motor Power", "", 50, 0.2F, 5000, 1},
    {6, "Motor Efficiency", "%", 90, 50, 100, 1},
    {7, "Drive Efficiency", "%", 96, 50, 100, 1},
    {8, "Utility Incentive", "", 0, 0, 999999, 0},
    {9, "Drive Cost", "", 15000, 0, 100000000, 0},
    {10, "% Time @ 100%", "%", 0, 0, 100, 0},
    {11, "% Time @ 90%", "%", 3, 0, 100, 0},
    {12, "% Time @ 80%", "%", 9, 0, 100, 0},
    {13, "% Time @ 70%", "%", 21, 0, 100, 0},
    {14, "% Time @ 60%", "%", 23, 0, 100, 0},
    {15, "% Time @ 50%", "%", 23, 0, 100, 0},
    {16, "% Time @ 40%", "%", 16, 0, 100, 0},
    {17, "% Time @ 30%", "%", 5, 0, 100, 0},
    {18, "% Time @ 20%", "%", 0, 0, 100, 0},
    {19, "% Time @ 10%", "%", 0, 0, 100, 0},
    {22, "Shaft HP", "", 50, 0.2F, 5000, 1},
    {24, "Fan Curve Efficiency", "", 86, 50, 100, 1},
    {25, "Drive HP", "", 50, 0.2F, 5000, 1},
    {26, "Installation CI", "$", 0, 0, 1000000, 0},
    {27, "Startup CI", "$", 0, 0, 1000000, 0},
    {28, "Equipment CI", "$", 0, 0, 1000000, 0},
    {29, "Other 1 CI", "$", 0, 0, 1000000, 0},
    {30, "Other 2 CI", "$", 0, 0, 1000000, 0},
    {31, "Installation DI", "$", 0, 0, 1000000, 0},
    {32, "Startup DI", "$", 0, 0, 1000000, 0},
    {33, "Equipment DI", "$", 0, 0, 1000000, 0},
    {34, "Other 1 DI", "$", 0, 0, 1000000, 0},
    {35, "Other 2 DI", "$", 0, 0, 1000000, 0},
    {36, "Maintencance CA", "$", 0, 0, 1000000, 0},
    {37, "Other 1 CA", "$", 0, 0, 1000000, 0},
    {38, "Other 2 CA", "$", 0, 0, 1000000, 0},
    {39, "Other 3 CA", "$", 0, 0, 1000000, 0},
    {40, "Maintenance DA", "$", 0, 0, 1000000, 0},
    {41, "Other 1 DA", "$", 0, 0, 1000000, 0},
    {42, "Other 2 DA", "$", 0, 0, 1000000, 0},
    {43, "Other 3 DA", "$", 0, 0, 1000000, 0},
    {44, "Fan curve eff. @ design point", "", 86, 1, 100, 1},
    {45, "Fan curve eff. @ Peak eff. point", "", 86, 1, 100, 1},
    {46, "Fan curve eff. @ Add .Peak eff. point", "", 68, 1, 100, 1},
    {47, "Fan curve eff. @ Control Curve Eff.", "", 86, 1, 100, 1},
    {48, "Fan curve eff. @ Add. Control Curve", "", 76.5F, 1, 100, 1},
    {60, "% Flow 100", "%", 100, 1, 100, 0},
    {61, "% Flow 90", "%", 90, 1, 100, 0},
    {62, "% Flow 80", "%", 80, 1, 100, 0},
    {63, "% Flow 70", "%", 70, 1, 100, 0},
    {64, "% Flow 60", "%", 60, 1, 100, 0},
    {65, "% Flow 50", "%", 50, 1, 100, 0},
    {66, "% Flow 40", "%", 40, 1, 100, 0},
    {67, "% Flow 30", "%", 30, 1, 100, 0},
    {68, "% Flow 20", "%", 20, 1, 100, 0},
    {69, "% Flow 10", "%", 10, 1, 100, 0},
    {70, "High Speed Eff", "%", 90, 50, 100, 1},
    {71, "Low Speed Eff", "%", 85, 50, 100, 1},
    {72, "Time at Full Speed", "%", 50, 0, 100, 1},
    {73, "Time at High Speed", "%", 50, 0, 100, 1},
    {74, "Fan curve eff. @ design point", "", 86, 1, 100, 1},
    {76, "Time stopped", "%", 0, 0, 100, 1},
}};

// Default and limits for one unit column. It is passed by value so that InitialRange can adjust a
// copy without touching the constexpr tables.
struct Range {
  float Default, Minimum, Maximum;
};

// A parameter whose default and limits depend on the unit chosen; one range per unit column.
template <std::size_t Columns>
struct UnitDependentRow {
  int Number;
  std::string_view Name;
  // Indexed like the unit table the row is registered with. B1, B2, B3 and B4 have as many columns
  // as FanPressureUnits, FanFlowUnits, PumpHeadUnits and PumpFlowUnits have rows, so units[column]
  // stays in range whenever the column index does.
  std::array<Range, Columns> ByUnit;
};

// Fan pressure, by FanPressureUnit: in.wg, cm.wg, Pa, kPa, mBar.
constexpr std::array<UnitDependentRow<5>, 6> kTableB1{{
    {20, "Design Head",
     {{{4, 0.01F, 999.9F}, {10.16F, 0.01F, 2539.746F}, {996.328F, 0.01F, 249057.1F},
       {0.996328F, 0.01F, 249.0571F}, {9.96328F, 0.01F, 2490.571F}}}},
    {21, "Static Setpoint Head",
     {{{0.8F, 0, 999.9F}, {2.032F, 0, 2539.746F}, {199.2656F, 0, 249057.1F},
       {0.1992656F, 0, 249.0571F}, {1.992656F, 0, 2490.571F}}}},
    {23, "Removed Pressure Drop with Drive",
     {{{0.4F, 0, 50}, {1.016F, 0, 127}, {99.6328F, 0, 12454.1F}, {0.0996328F, 0, 12.4541F},
       {0.996328F, 0, 124.541F}}}},
    {55, "At Peak Pressure Pressure",
     {{{4.8F, 0, 9000}, {12.192F, 0, 22860}, {1195.594F, 0, 2241738}, {1.195594F, 0, 2241.738F},
       {11.95594F, 0, 22417.38F}}}},
    {56, "Design Point Pressure",
     {{{4, 0, 9000}, {10.16F, 0, 22860}, {996.328F, 0, 2241738}, {0.996328F, 0, 2241.738F},
       {9.96328F, 0, 22417.38F}}}},
    {57, "Add Curve Pressure",
     {{{0, 0, 9000}, {0, 0, 22860}, {0, 0, 2241738}, {0, 0, 2241.738F}, {0, 0, 22417.38F}}}},
}};

// Fan flow, by FanFlowUnit: cfm, M3/min, M3/h, l/s, l/min, M3/s.
constexpr std::array<UnitDependentRow<6>, 9> kTableB2{{
    {49, "Design Point Flow",
     {{{67596, 0, 90000000}, {1912.967F, 0, 2547000}, {114845.6F, 0, 152910000},
       {31898.55F, 0, 42471000}, {1914102, 0, 2548512000}, {31.90176F, 0, 42475.27F}}}},
    {50, "Peak Eff Point Flow",
     {{{67596, 0, 90000000}, {1912.967F, 0, 2547000}, {114845.6F, 0, 152910000},
       {31898.55F, 0, 42471000}, {1914102, 0, 2548512000}, {31.90176F, 0, 42475.27F}}}},
    {51, "Add Eff Point Flow",
     {{{33798, 0, 90000000}, {956.4834F, 0, 2547000}, {57422.8F, 0, 152910000},
       {15949.28F, 0, 42471000}, {957051.2F, 0, 2548512000}, {15.95088F, 0, 42475.27F}}}},
    {52, "At Peak Pressure Flow",
     {{{0, 0, 90000000}, {0, 0, 2547000}, {0, 0, 152910000}, {0, 0, 42471000},
       {0, 0, 2548512000}, {0, 0, 42475.27F}}}},
    {53, "Design Point Flow",
     {{{67596, 0, 90000000}, {1912.967F, 0, 2547000}, {114845.6F, 0, 90000000},
       {31898.55F, 0, 42471000}, {1914102, 0, 2548512000}, {31.90176F, 0, 90000000}}}},
    {54, "Add Curve Flow",
     {{{135193, 0, 90000000}, {3825.962F, 0, 2547000}, {229692.9F, 0, 152910000},
       {63797.58F, 0, 42471000}, {3828233, 0, 2548512000}, {63.80399F, 0, 42475.27F}}}},
    {58, "Curve Start Point",
     {{{0, 0, 90000000}, {0, 0, 2547000}, {0, 0, 152910000}, {0, 0, 42471000},
       {0, 0, 2548512000}, {0, 0, 42475.27F}}}},
    {59, "Curve End Point",
     {{{135193, 0, 90000000}, {3825.962F, 0, 2547000}, {229692.9F, 0, 152910000},
       {63797.58F, 0, 42471000}, {3828233, 0, 2548512000}, {63.80399F, 0, 42475.27F}}}},
    {75, "Design Point Flow",
     {{{67596, 0, 90000000}, {1912.967F, 0, 2547000}, {114845.6F, 0, 152910000},
       {31898.55F, 0, 42471000}, {1914102, 0, 2548512000}, {31.90176F, 0, 42475.27F}}}},
}};

// Pump head, by PumpHeadUnit: PSI, ft.wg, m.wg, kPa, MPa, Bar.
constexpr std::array<UnitDependentRow<6>, 6> kTableB3{{
    {20, "Design Head",
     {{{1.73411F, 0.01F, 433.4842F}, {4, 0.01F, 999.9F}, {1.219512F, 0.01F, 304.8475F},
       {11.94432F, 0.01F, 2985.781F}, {2, 0.5F, 10}, {0.1194432F, 0.01F, 29.85781F}}}},
    {21, "Static Setpoint Head",
     {{{0.346822F, 0, 433.4842F}, {0.8F, 0, 999.9F}, {0.2439024F, 0, 304.8475F},
       {2.388864F, 0, 2985.781F}, {0.5F, 0.5F, 10}, {0.02388864F, 0, 29.85781F}}}},
    {23, "Removed Pressure Drop with Drive",
     {{{0.173411F, 0, 21.67637F}, {0.4F, 0, 50}, {0.1219512F, 0, 15.2439F},
       {1.194432F, 0, 149.304F}, {0, 0, 10}, {0.01194432F, 0, 1.49304F}}}},
    {55, "At Peak Pressure Pressure",
     {{{2.080932F, 0, 3901.748F}, {4.8F, 0, 9000}, {1.463414F, 0, 2743.902F},
       {14.33318F, 0, 26874.72F}, {2, 0.5F, 10}, {0.1433318F, 0, 268.7472F}}}},
    {56, "Design Point Pressure",
     {{{1.73411F, 0, 3901.748F}, {4, 0, 9000}, {1.219512F, 0, 2743.902F},
       {11.94432F, 0, 26874.72F}, {1, 0.5F, 10}, {0.1194432F, 0, 268.7472F}}}},
    {57, "Add Curve Pressure",
     {{{0, 0, 3901.748F}, {0, 0, 9000}, {0, 0, 2743.902F}, {0, 0, 26874.72F}, {0, 0, 10},
       {0, 0, 268.7472F}}}},
}};

// Pump flow, by PumpFlowUnit: GPM, M3/min, M3/h, l/s, l/min.
constexpr std::array<UnitDependentRow<5>, 9> kTableB4{{
    {49, "Design Point Flow",
     {{{42075, 0, 90000000}, {159.885F, 0, 342000}, {9555.232F, 0, 20439000},
       {2654.933F, 0, 5679000}, {159266.5F, 0, 340677000.0F}}}},
    {50, "Peak Eff Point Flow",
     {{{42075, 0, 90000000}, {159.885F, 0, 342000}, {9555.232F, 0, 20439000},
       {2654.933F, 0, 5679000}, {159266.5F, 0, 340677000.0F}}}},
    {51, "Add Eff Point Flow",
     {{{21037, 0, 90000000}, {79.9406F, 0, 342000}, {4777.503F, 0, 20439000},
       {1327.435F, 0, 5679000}, {79631.36F, 0, 340677000.0F}}}},
    {52, "At Peak Pressure Flow",
     {{{0, 0, 90000000}, {0, 0, 342000}, {0, 0, 20439000}, {0, 0, 5679000},
       {0, 0, 340677000.0F}}}},
    {53, "Design Point Flow",
     {{{42169, 0, 90000000}, {160.2422F, 0, 342000}, {9576.58F, 0, 20439000},
       {2660.864F, 0, 5679000}, {159622.3F, 0, 340677000.0F}}}},
    {54, "Add Curve Flow",
     {{{84338, 0, 90000000}, {320.4844F, 0, 342000}, {19153.16F, 0, 20439000},
       {5321.728F, 0, 5679000}, {319244.6F, 0, 340677000.0F}}}},
    {58, "Curve Start Point",
     {{{0, 0, 90000000}, {0, 0, 342000}, {0, 0, 20439000}, {0, 0, 5679000},
       {0, 0, 340677000.0F}}}},
    {59, "Curve End Point",
     {{{84338, 0, 90000000}, {320.4844F, 0, 342000}, {19153.16F, 0, 20439000},
       {5321.728F, 0, 5679000}, {319244.6F, 0, 340677000.0F}}}},
    {75, "Design Point Flow",
     {{{42075, 0, 90000000}, {159.885F, 0, 342000}, {9555.232F, 0, 20439000},
       {2654.933F, 0, 5679000}, {159266.5F, 0, 340677000.0F}}}},
}};
// clang-format on

constexpr float kTwoDecimals = 100.0F;

// Returns 10 raised to `decimals` by repeated multiplication: 0 gives 1, 1 gives 10 and 3 gives
// 1000. A negative count also gives 1.
float ResolutionForDecimals(int decimals) {
  float resolution = 1.0F;
  for (int i = 0; i < decimals; ++i) resolution *= 10.0F;
  return resolution;
}

// Linear search that returns the first row carrying `number`, or null. The null is cast to the row
// pointer type because both returns must deduce one type for `const auto*`, and a bare nullptr
// would not deduce.
template <typename Table>
const auto* FindRow(const Table& table, int number) {
  for (const auto& row : table) {
    if (row.Number == number) return &row;
  }
  return static_cast<const typename Table::value_type*>(nullptr);
}

// Registers a kTableA row with its own unit label on both allocation and rebuild. These rows
// ignore the unit selection and the application.
void RegisterFixed(AnalysisState& state, const FixedRow& row, bool allocate) {
  RegisterParameter(state,
                    {row.Number, 'A', '1', row.Number, row.Name, row.UnitLabel, row.Default,
                     row.Minimum, row.Maximum, ResolutionForDecimals(row.Decimals), 0},
                    allocate);
}

// Registers `row` with the range and unit label of `column`.
template <std::size_t Columns>
void RegisterColumn(AnalysisState& state, const UnitDependentRow<Columns>& row,
                    std::span<const UnitRow> units, std::size_t column, Range range,
                    bool allocate) {
  // Unit-table parameters always get resolution kTwoDecimals (100, the same as
  // ResolutionForDecimals(2)) and the label of the chosen column. For example, column 2 of the fan
  // pressure table gives "Pa".
  RegisterParameter(state,
                    {row.Number, 'A', '1', row.Number, row.Name, units[column].ParameterLabel,
                     range.Default, range.Minimum, range.Maximum, kTwoDecimals, 0},
                    allocate);
}

template <std::size_t Columns>
void RegisterColumn(AnalysisState& state, const UnitDependentRow<Columns>& row,
                    std::span<const UnitRow> units, std::size_t column) {
  // Rebuild form: the range comes unchanged from the row's column and allocate is false. Callers
  // must pass a column below Columns(row).
  RegisterColumn(state, row, units, column, row.ByUnit[column], false);
}

// Recovers the column count from the row's template argument, so Column() checks against the table
// actually searched.
template <std::size_t N>
constexpr std::size_t Columns(const UnitDependentRow<N>&) {
  return N;
}

// The column of a unit table for `index`, or nothing when the index lies outside it.
std::optional<std::size_t> Column(int index, std::size_t columns) {
  // Negative and too-large indices are both rejected. With 6 columns, 5 gives column 5, but 6 or
  // -1 give nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= columns) return std::nullopt;
  return static_cast<std::size_t>(index);
}

// The first registration: the fan "in.wg"/"cfm" column, with a few limits of its own.
Range InitialRange(int number, Range range) {
  // Only the allocating pass uses this. For example, fan flow row 49 keeps default 67596 but its
  // minimum rises from 0 to 1, and row 56 keeps its limits but its default drops from 4 to 0. Any
  // other number passes through unchanged.
  switch (number) {
    case 49:
    case 50:
    case 51:
    case 59:
    case 75: range.Minimum = 1; break;
    case 55:
    case 56: range.Default = 0; break;
    default: break;
  }
  return range;
}

// Handles numbers not found in kTableA. A number that is in no unit table either registers
// nothing.
void RegisterFromUnitTables(AnalysisState& state, int number, bool allocate) {
  const UnitSelection& units = state.Units;
  // Allocation ignores the pump tables. The pump rows share their numbers with the fan rows, so
  // each number is created once, from column 0 of the fan pressure or fan flow table.
  if (allocate) {
    if (const auto* head = FindRow(kTableB1, number)) {
      RegisterColumn(state, *head, FanPressureUnits(), 0, InitialRange(number, head->ByUnit[0]),
                     true);
    } else if (const auto* flow = FindRow(kTableB2, number)) {
      RegisterColumn(state, *flow, FanFlowUnits(), 0, InitialRange(number, flow->ByUnit[0]), true);
    }
    return;
  }
  // Rebuild for a fan analysis. An out-of-range FanPressureUnit or FanFlowUnit falls back to
  // column 0, which is in.wg or cfm.
  if (state.FanAnalysisActive) {
    if (const auto* head = FindRow(kTableB1, number)) {
      RegisterColumn(state, *head, FanPressureUnits(),
                     Column(units.FanPressureUnit, Columns(*head)).value_or(0));
    } else if (const auto* flow = FindRow(kTableB2, number)) {
      RegisterColumn(state, *flow, FanFlowUnits(),
                     Column(units.FanFlowUnit, Columns(*flow)).value_or(0));
    }
    return;
  }
  // Any active analysis that is not a fan analysis is treated as a pump analysis here.
  if (const auto* head = FindRow(kTableB3, number)) {
    std::optional<std::size_t> c = Column(units.PumpHeadUnit, Columns(*head));
    // Without a valid head unit the curve pressures fall back to feet of head, while the
    // design, set-point and removed heads keep their previous definition.
    constexpr std::size_t kFeetOfHead = 1;
    // For example, PumpHeadUnit 7 with number 56 registers column 1, default 4 in ft.wg. With
    // number 20, c stays empty and nothing is registered.
    if (!c && number >= 55) c = kFeetOfHead;
    if (c) RegisterColumn(state, *head, PumpHeadUnits(), *c);
  } else if (const auto* flow = FindRow(kTableB4, number)) {
    // Pump flow falls back to column 0, GPM, in the same way the fan tables do.
    RegisterColumn(state, *flow, PumpFlowUnits(),
                   Column(units.PumpFlowUnit, Columns(*flow)).value_or(0));
  }
}

}  // namespace

// Each number is registered at most once per call, from the first table that holds it.
void BuildParameterList(AnalysisState& state, bool allocate) {
  // A rebuild with no analysis open leaves the existing registrations as they are; the allocating
  // call always proceeds.
  if (!allocate && !state.AnalysisActive()) return;
  // Numbers are visited in ascending order, so registration follows numbering rather than table
  // order. The gaps in kTableA (20, 21, 23, 49 to 59 and 75) are exactly the numbers the unit
  // tables supply.
  for (int number = 1; number <= kRegisteredParameters; ++number) {
    if (const FixedRow* row = FindRow(kTableA, number)) {
      RegisterFixed(state, *row, allocate);
    } else {
      RegisterFromUnitTables(state, number, allocate);
    }
  }
}

}  // namespace kavro
