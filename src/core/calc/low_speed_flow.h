#pragma once

namespace kavro {

struct AnalysisState;

// Finds the flow row of the two-speed motor at low speed (state.Inputs.LowSpeedRatio), where
// the machine curve at that speed meets the system curve: a closed-form estimate on the
// quadratic fit, refined by two Newton steps on the cubic. Both rows are held to 0..100. A low
// speed that cannot lift the static head gives rows 100 and LowSpeedNoFlow. On an arithmetic
// fault sets LowSpeedNoFlow and returns false.
bool SolveLowSpeedFlow(AnalysisState& state);

}  // namespace kavro
