#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;

// Cost per kWh (A104), utility incentive per power unit (A108) and drive cost (A109).
void ReadCostInputs(AnalysisState& state, const FormTexts& form);

// Hours per year in each duty band: TotalOperatingHours x BandTimePercent / 100.
void CalculateBandHours(AnalysisState& state);

// Band and annual energies (kWh, input power in HP x 0.746) of the drive and every baseline
// table of the open application, the two-speed motor's energy from its time shares (its
// low-speed row: LowSpeedFlowPercent when `horizontal`, else the estimate) and the annual
// energy costs. Throws ArithmeticFault for a band row outside the tables or a non-finite result.
void CalculateEnergies(AnalysisState& state, bool horizontal);

// The drive's step-5 texts: design-limit markers, input power (kW) and energy of each band,
// and the annual energy. Throws ArithmeticFault for a band row outside the tables.
void ShowDriveResults(const AnalysisState& state, FormTexts& form);

}  // namespace kavro
