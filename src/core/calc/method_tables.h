#pragma once

namespace kavro {

struct AnalysisState;

enum class MethodTablesOutcome { Built, NegativeSystemHead };

// Fills state.Tables, rows 100 down to 1, from state.Inputs and the fitted state.Curve: per row
// the drive, the two-speed motor, the outlet dampers (throttling valve of a pump), cycling,
// constant volume and, for a fan only, the inlet guide vanes. `horizontal` selects the cubic
// head curve. A negative system head with the drive stops at once with NegativeSystemHead;
// other arithmetic faults throw ArithmeticFault. Rows filled before either keep their values.
MethodTablesOutcome BuildMethodTables(AnalysisState& state, bool horizontal);

}  // namespace kavro
