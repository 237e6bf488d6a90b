#pragma once

#include <string>
#include <vector>

namespace kavro {

struct AnalysisState;
class FormTexts;
class TranslationTable;

// One baseline against the drive as the comparison of all control methods shows it.
struct BaselineRow {
  std::string Button;  // R1..R5: choosing the row checks this button
  std::string Method;  // the button's caption
  bool Chosen = false;
  double AnnualEnergy = 0.0;  // kWh per year
  double AnnualEnergyCost = 0.0;
  // The texts of the row in the user's number format and currency.
  std::string Energy;
  std::string Cost;
  std::string SavedEnergy;
  std::string CostSavings;
  std::string Payback;
  std::string Co2Saved;  // kg per year; empty while the CO2 factor hides CO2 figures
};

// Every baseline of the open analysis beside the drive, with the words of its chart.
struct BaselineComparison {
  std::vector<BaselineRow> Rows;
  bool ShowCo2 = false;
  double DriveEnergy = 0.0;  // kWh per year
  double DriveCost = 0.0;
  std::string CurrencyUnit;  // "($)", under the money headings
  std::string DriveName;     // "Drive"
  std::string ChartTitle;    // the caption of its tab
  std::string EnergyTitle;   // "Annual Energy (kWh/year)"
  std::string CostTitle;     // "Annual Energy Cost ($)"
};

// The comparison from the results of the last recalculation: a row per baseline the application
// offers, in button order, the checked button's row chosen; paybacks worded as the savings step
// words them (`messages`: the main window's table). Captions come from `form`.
BaselineComparison CompareBaselines(const AnalysisState& state, const FormTexts& form,
                                    const TranslationTable& messages);

}  // namespace kavro
