/*
 * Shows the CO2 rows of the savings step from the drive's annual energy, the comparison energy and
 * the CO2 factor. All five rows are hidden when Co2Kg gives no value for the drive.
 */
#include "workflow/co2_savings.h"

#include <string>

#include "calc/baselines.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/number_format.h"

namespace kavro {

void ShowCo2Savings(const AnalysisState& state, FormTexts& form) {
  const double factor = state.Options.Co2FactorKgPerKWh;
  const double drive = state.Tables.Drive.AnnualEnergy;
  const double comparison = state.Money.ComparisonKWh;
  const bool shown = Co2Kg(drive, factor).has_value();
  for (const char* name :
       {"Step6_Co2_Caption", "CO2COMPARE", "CO2DRIVE", "CO2SAVINGS_Caption", "CO2SAVINGS"}) {
    form.SetVisible(name, shown);
  }
  if (!shown) return;
  const auto kg = [&](double kWh) {
    return FormatWholeNumber(*Co2Kg(kWh, factor), state.Separators) + " kg";
  };
  form.SetText("CO2COMPARE", kg(comparison));
  form.SetText("CO2DRIVE", kg(drive));
  // The saving is the CO2 of the energy difference, so a drive using more energy than the
  // comparison shows a negative figure.
  form.SetText("CO2SAVINGS", kg(comparison - drive));
}

}  // namespace kavro
