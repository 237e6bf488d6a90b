/*
 * Gathers the drive's annual figures, plus one row per baseline from EveryBaseline, into a
 * BaselineComparison. Each number is formatted with the state's separators and currency symbol,
 * and captions and check states are taken from the form.
 */
#include "output/baseline_comparison.h"

#include "calc/baselines.h"
#include "calc/savings.h"
#include "i18n/translation_table.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/form_texts.h"
#include "model/number_format.h"

namespace kavro {

BaselineComparison CompareBaselines(const AnalysisState& state, const FormTexts& form,
                                    const TranslationTable& messages) {
  const NumberSeparators& separators = state.Separators;
  const std::string_view currency = state.Units.CurrencySymbol;
  const double factor = state.Options.Co2FactorKgPerKWh;
  BaselineComparison comparison;
  // Co2Kg is probed with zero energy. If the factor yields no value, ShowCo2 is false and every
  // row leaves Co2Saved empty.
  comparison.ShowCo2 = Co2Kg(0.0, factor).has_value();
  comparison.DriveEnergy = state.Tables.Drive.AnnualEnergy;
  comparison.DriveCost = state.Tables.Drive.AnnualEnergyCost;
  comparison.CurrencyUnit = Concat("(", currency, ")");
  comparison.DriveName = form.Text("Drive_Word");
  comparison.ChartTitle = form.Text("TabSheet12");
  comparison.EnergyTitle =
      form.Text("BaselineEnergyHeading") + " " + form.Text("BaselineEnergyUnit");
  comparison.CostTitle = form.Text("BaselineCostHeading") + " " + comparison.CurrencyUnit;
  for (const BaselineFigures& figures : EveryBaseline(state)) {
    BaselineRow row;
    row.Button = figures.Button;
    row.Method = form.Text(row.Button);
    // The button name serves as the form key for both the caption and the check state.
    row.Chosen = form.IsChecked(row.Button);
    row.AnnualEnergy = figures.AnnualEnergy;
    row.AnnualEnergyCost = figures.AnnualEnergyCost;
    row.Energy = FormatWholeMagnitude(figures.AnnualEnergy, separators);
    row.Cost = FormatMoney(figures.AnnualEnergyCost, currency, separators);
    // A baseline can use less than the drive: the savings keep their sign.
    row.SavedEnergy = FormatWholeNumber(figures.SavedEnergy, separators);
    row.CostSavings = FormatMoney(figures.EnergyCostSavings, currency, separators);
    // Without a payback value, the row shows the IDS_92 message text instead.
    row.Payback = figures.SimplePayback ? PaybackText(*figures.SimplePayback, separators, messages)
                                        : messages.LookUpText("IDS_92");
    if (const auto co2 = Co2Kg(figures.SavedEnergy, factor)) {
      row.Co2Saved = FormatWholeNumber(*co2, separators);
    }
    comparison.Rows.push_back(std::move(row));
  }
  return comparison;
}

}  // namespace kavro
