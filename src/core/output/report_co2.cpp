/*
 * Shows or hides the CO2 captions and fields of the energy savings box and writes the kg figures
 * into the fields. The comparison energy, the drive energy and their difference are each turned
 * into kg with the options' factor and printed as whole numbers.
 */
#include "output/report_co2.h"

#include <string_view>
#include <utility>

#include "calc/baselines.h"
#include "model/analysis_state.h"
#include "model/number_format.h"
#include "output/report_template.h"

namespace kavro {

void FillSavingsCo2(ReportTemplate& report, const AnalysisState& state, bool boxShown) {
  const double factor = state.Options.Co2FactorKgPerKWh;
  const bool shown =
      boxShown && state.Options.ShowCo2InSavingsBox && Co2Kg(0.0, factor).has_value();
  for (std::string_view caption :
       {"CO2_TITLE", "CO2_COMPARE_CAPTION", "CO2_DRIVE_CAPTION", "CO2_SAVINGS_CAPTION"}) {
    if (ReportTemplateObject* object = report.FindObject(caption)) object->Visible = shown;
  }
  const double comparison = state.Money.ComparisonKWh;
  const double drive = state.Tables.Drive.AnnualEnergy;
  const std::pair<std::string_view, double> fields[] = {{"CO2_COMPARE_FIELD", comparison},
                                                        {"CO2_DRIVE_FIELD", drive},
                                                        {"CO2_SAVINGS_FIELD", comparison - drive}};
  for (const auto& [name, kWh] : fields) {
    ReportTemplateObject* object = report.FindObject(name);
    if (object == nullptr) continue;
    object->Visible = shown;
    // While hidden, a field keeps its template text.
    if (shown) object->Text = FormatWholeNumber(*Co2Kg(kWh, factor), state.Separators);
  }
}

}  // namespace kavro
