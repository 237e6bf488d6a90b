#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kavro {

struct AnalysisState;

// One baseline control method against the drive, with the duty cycle, costs and options of the
// open analysis: what the savings steps would show with this method chosen.
struct BaselineFigures {
  std::string_view Button;        // R1..R5
  std::string_view Key;           // as in the results: constantVolume, cycling, twoSpeed, ...
  double AnnualEnergy = 0.0;      // kWh per year
  double AnnualEnergyCost = 0.0;  // currency per year
  double SavedEnergy = 0.0;       // kWh per year against the drive
  double EnergyCostSavings = 0.0;
  double AnnualCostSavings = 0.0;       // of the other annual costs, as the savings step shows them
  std::optional<double> SimplePayback;  // years; none when the drive never pays back
};

// Every baseline that applies to the application, in the order of the method buttons (fan:
// constant volume, cycling, two-speed motor, outlet dampers, inlet guide vanes; pump: the
// throttling valve instead of the dampers and no vanes). Uses the tables and costs of the last
// recalculation.
std::vector<BaselineFigures> EveryBaseline(const AnalysisState& state);

// kg of CO2 per year for `kWh` per year, or nothing when the factor hides CO2 figures.
std::optional<double> Co2Kg(double kWh, double factorKgPerKWh);

}  // namespace kavro
