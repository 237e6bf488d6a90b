/*
 * Turns the energy and cost results into the savings texts and the payback. ShowSavings writes the
 * cost fields of both systems and puts the initial, annual and energy cost savings and the utility
 * incentive into state.Money. It then sets the simple payback and its yearly series. It expects
 * the tables' annual energy costs and the cost items to be filled already.
 */
#include "calc/savings.h"

#include <string>
#include <string_view>

#include "i18n/translation_table.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/number_format.h"

namespace kavro {

namespace {

constexpr double kImmediatePayback = 0.05;  // years
constexpr double kLongestPaybackShown = 5.0;

// The annual energy cost of the baseline whose button is checked, or nothing when none is.
std::optional<double> CheckedMethodEnergyCost(const AnalysisState& state, const FormTexts& form) {
  const MethodTables& t = state.Tables;
  // The first checked button wins. R5 counts only outside a pump analysis.
  if (form.IsChecked("R1")) return t.ConstantVolume.AnnualEnergyCost;
  if (form.IsChecked("R2")) return t.Cycling.AnnualEnergyCost;
  if (form.IsChecked("R3")) return t.TwoSpeed.AnnualEnergyCost;
  if (form.IsChecked("R4")) return t.OutletDampers.AnnualEnergyCost;  // a pump's valve
  if (!state.PumpAnalysisActive && form.IsChecked("R5")) return t.InletGuideVanes.AnnualEnergyCost;
  return std::nullopt;
}

}  // namespace

std::string PaybackText(double years, const NumberSeparators& separators,
                        const TranslationTable& messages) {
  // Worked: 0.04 years gives the immediate text and 6 years the over-five text. 2.5 years gives
  // the number with two decimals followed by the word.
  if (years <= kImmediatePayback) return messages.LookUpText("IDS_91");
  if (years > kLongestPaybackShown) return messages.LookUpText("IDS_90");
  // The German word carries a blank of its own (" Jahre"); one blank separates number and word.
  std::string word = messages.LookUpText("IDS_89");
  word.erase(0, word.find_first_not_of(' '));
  return FormatGroupedNumber(years, 2, separators) + " " + word;
}

void ShowSavings(AnalysisState& state, FormTexts& form, const TranslationTable& messages) {
  CostResults& money = state.Money;
  const CostItems& costs = money.Costs;
  const auto showMoney = [&](std::string_view label, double amount) {
    form.SetText(label, FormatMoney(amount, state.Units.CurrencySymbol, state.Separators));
  };

  form.SetText("SystemCompareLabel2", form.Text("SystemName"));
  form.SetText("DRIVETOTALKWHR",
               FormatWholeMagnitude(state.Tables.Drive.AnnualEnergy, state.Separators));
  showMoney("ENERGYCOSTDRIVE", state.Tables.Drive.AnnualEnergyCost);
  showMoney("OTHERCOSTCOMPARE", costs.TotalAnnualComparison);
  showMoney("INITCOSTCOMPARE", costs.TotalInitialComparison);
  showMoney("OTHERCOSTDRIVE", costs.TotalAnnualDrive);
  showMoney("INITCOSTDRIVE", costs.TotalInitialDrive);
  showMoney("DRIVEPR", money.DriveCost);

  money.InitialCostSavings = costs.TotalInitialComparison - costs.TotalInitialDrive;
  // The shown initial cost is the drive price less the initial savings, the net extra outlay, and
  // not InitialCostSavings itself.
  showMoney("INITIALCOSTSAVINGS", money.DriveCost - money.InitialCostSavings);
  money.AnnualCostSavings = costs.TotalAnnualComparison - costs.TotalAnnualDrive;
  showMoney("ANNUALCOSTSAVINGS", money.AnnualCostSavings);
  // With no button checked, EnergyCostSavings keeps its earlier value and is shown as it is.
  if (const auto baseline = CheckedMethodEnergyCost(state, form)) {
    money.EnergyCostSavings = *baseline - state.Tables.Drive.AnnualEnergyCost;
  }
  showMoney("ENERGYCOSTSAVINGS", money.EnergyCostSavings);
  // The incentive is typed per power unit shown beside it ("$/kW" or "$/HP").
  const double motorPower = state.Units.PowerUnit == 1
                                ? state.Inputs.MotorPower * kKilowattPerHorsepower
                                : state.Inputs.MotorPower;
  money.UtilityIncentive = money.IncentivePerPower * motorPower;
  showMoney("UTILITYINCENTIVE", money.UtilityIncentive);

  const double yearly = money.AnnualCostSavings + money.EnergyCostSavings;
  const double investment = money.DriveCost - money.InitialCostSavings - money.UtilityIncentive;
  // Worked: an investment of 3000 with yearly savings of 1200 pays back in 2.5 years. Yearly
  // savings of zero or less get kNeverPaysBack and their own text.
  if (yearly > 0.0) {
    money.SimplePayback = investment / yearly;
    form.SetText("PAYBACKLABEL", PaybackText(money.SimplePayback, state.Separators, messages));
  } else {
    money.SimplePayback = kNeverPaysBack;
    form.SetText("PAYBACKLABEL", messages.LookUpText("IDS_92"));
  }
  for (int year = 0; year < kPaybackYears; ++year) {
    // Each year's position is the up-front net (incentive plus initial savings minus the drive
    // price) plus the year number times the yearly savings. Year 0 is the up-front net alone.
    money.PaybackSeries[year] =
        (money.UtilityIncentive + money.InitialCostSavings) - money.DriveCost + yearly * year;
  }
}

std::optional<double> PaybackAxisMinimum(const CostResults& money) {
  // Worked: a year-0 position of -5000 puts the axis minimum at -5500, leaving room below the
  // line.
  if (money.PaybackSeries[0] < 0.0) return 1.1 * money.PaybackSeries[0];
  return std::nullopt;
}

}  // namespace kavro
