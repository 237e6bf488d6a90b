/*
 * For each baseline method that applies, works out the figures the savings steps would show had
 * that method been chosen, using the tables and costs already in the state. Energy savings are
 * taken against the drive's table. The other annual savings and the investment come from the
 * checked method's totals and are the same for every method.
 */
#include "calc/baselines.h"

#include "model/analysis_state.h"

namespace kavro {

std::vector<BaselineFigures> EveryBaseline(const AnalysisState& state) {
  const MethodTables& t = state.Tables;
  const CostResults& money = state.Money;
  const bool pump = state.PumpAnalysisActive;
  struct Method {
    std::string_view button;
    std::string_view key;
    double energy;
    double cost;
  };
  std::vector<Method> methods{
      {"R1", "constantVolume", t.ConstantVolume.AnnualEnergy, t.ConstantVolume.AnnualEnergyCost},
      {"R2", "cycling", t.Cycling.AnnualEnergy, t.Cycling.AnnualEnergyCost},
      {"R3", "twoSpeed", t.TwoSpeed.AnnualEnergy, t.TwoSpeed.AnnualEnergyCost},
      {"R4", pump ? "throttlingValve" : "outletDampers", t.OutletDampers.AnnualEnergy,
       t.OutletDampers.AnnualEnergyCost}};
  // A pump stops at R4, whose figures come from the outlet-damper table under the throttling-valve
  // key.
  if (!pump) {
    methods.push_back({"R5", "inletGuideVanes", t.InletGuideVanes.AnnualEnergy,
                       t.InletGuideVanes.AnnualEnergyCost});
  }
  // As the savings step computes them for the checked method.
  const double otherAnnualSavings =
      money.Costs.TotalAnnualComparison - money.Costs.TotalAnnualDrive;
  const double investment = money.DriveCost - money.InitialCostSavings - money.UtilityIncentive;
  std::vector<BaselineFigures> figures;
  for (const Method& method : methods) {
    BaselineFigures f;
    f.Button = method.button;
    f.Key = method.key;
    f.AnnualEnergy = method.energy;
    f.AnnualEnergyCost = method.cost;
    f.SavedEnergy = method.energy - t.Drive.AnnualEnergy;
    f.EnergyCostSavings = method.cost - t.Drive.AnnualEnergyCost;
    f.AnnualCostSavings = otherAnnualSavings;
    const double yearly = otherAnnualSavings + f.EnergyCostSavings;
    // Payback is the investment over the yearly savings, so an investment of 10,000 against 2,500
    // a year gives 4 years. Without a positive yearly saving the payback stays empty.
    if (yearly > 0.0) f.SimplePayback = investment / yearly;
    figures.push_back(f);
  }
  return figures;
}

std::optional<double> Co2Kg(double kWh, double factorKgPerKWh) {
  // Written as a negated comparison, so a NaN factor also gives nothing, just as zero or a
  // negative factor does.
  if (!(factorKgPerKWh > 0.0)) return std::nullopt;
  return kWh * factorKgPerKWh;
}

}  // namespace kavro
