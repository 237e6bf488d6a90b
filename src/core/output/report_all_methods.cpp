/*
 * Fills the page that compares every control method from a baseline comparison. FillAllMethodsPage
 * finds the page, makes it visible by its report option, and stops there when it is hidden. For
 * each of five row indices it writes the cells named "ALLM_" plus column plus row number from
 * TextsOf. The chosen row is made bold, and one shared frame object is moved onto it. Show and
 * SetText change a named object only when the template holds it, so objects the template lacks are
 * skipped.
 */
#include "output/report_all_methods.h"

#include <array>
#include <string>

#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "output/baseline_comparison.h"
#include "output/report_template.h"
#include "storage/setup_choices.h"

namespace kavro {
namespace {

// Row indices run from 0 to 4, and the cell names use 1 to 5.
constexpr int kRows = 5;  // a fan's baselines; a pump has one fewer
constexpr std::array<const char*, 7> kColumns{"METHOD",  "ENERGY",  "COST",    "SAVED",
                                              "SAVINGS", "PAYBACK", "CO2SAVED"};
// The index of "CO2SAVED" in kColumns; only this column also depends on ShowCo2.
constexpr std::size_t kCo2Column = 6;
using RowTexts = std::array<std::string, kColumns.size()>;

// The texts of one row, in the order of kColumns; an empty row when the application lacks it.
RowTexts TextsOf(const BaselineComparison& comparison, int k) {
  // An index past the comparison's rows gives seven empty texts. For a pump with four rows, k = 4
  // yields an empty row.
  if (k >= static_cast<int>(comparison.Rows.size())) return {};
  const BaselineRow& row = comparison.Rows[k];
  return {row.Method,      row.Energy,  row.Cost,    row.SavedEnergy,
          row.CostSavings, row.Payback, row.Co2Saved};
}

// Does nothing when the template has no object of that name.
void Show(ReportTemplate& report, const std::string& name, bool visible) {
  if (ReportTemplateObject* object = report.FindObject(name)) object->Visible = visible;
}

void SetText(ReportTemplate& report, const std::string& name, const std::string& text) {
  if (ReportTemplateObject* object = report.FindObject(name)) object->Text = text;
}

}  // namespace

// The template must keep the page and its objects where they are while this runs, because it holds
// pointers into their vectors.
void FillAllMethodsPage(ReportTemplate& report, const AnalysisState& state, const FormTexts& form,
                        const BaselineComparison& comparison) {
  ReportTemplatePage* page = report.FindPage("ALL_METHODS_PAGE");
  if (page == nullptr) return;
  page->Visible = state.Options.ShowAllMethodsPage;
  if (!page->Visible) return;

  SetText(report, "ALLM_DRIVE_ENERGY", form.Text("DRIVETOTALKWHR"));
  SetText(report, "ALLM_DRIVE_COST", form.Text("ENERGYCOSTDRIVE"));
  // Found once, then repositioned per chosen row and shown or hidden at the end.
  ReportTemplateObject* frame = report.FindObject("ALLM_CHOSEN_FRAME");
  bool chosen = false;
  for (int k = 0; k < kRows; ++k) {
    const std::string number = std::to_string(k + 1);
    // The cells of rows past the comparison are still visited so that their template contents get
    // cleared and hidden.
    const bool present = k < static_cast<int>(comparison.Rows.size());
    const RowTexts texts = TextsOf(comparison, k);
    const bool bold = present && comparison.Rows[k].Chosen;
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
      // For k = 0 and c = 2 the name is "ALLM_COST1".
      ReportTemplateObject* cell = report.FindObject("ALLM_" + std::string(kColumns[c]) + number);
      if (cell == nullptr) continue;
      cell->Text = texts[c];
      cell->Bold = bold;
      // Absent rows are hidden in every column, and the CO2 column is hidden in every row unless
      // ShowCo2 is set.
      cell->Visible = present && (c != kCo2Column || comparison.ShowCo2);
      // The frame goes round the chosen row, half a millimetre above its texts.
      if (bold && c == 0 && frame != nullptr) frame->Y = cell->Y - 0.5;
    }
    // Records whether any row was chosen. If several are, the frame ends on the last one.
    chosen = chosen || bold;
  }
  // The frame and the note beneath it are shown only when some row is chosen.
  if (frame != nullptr) frame->Visible = chosen;
  Show(report, "ALLM_CHOSEN_NOTE", chosen);

  Show(report, "ALLM_CO2SAVED_HEADING", comparison.ShowCo2);
  Show(report, "ALLM_CO2_FACTOR_CAPTION", comparison.ShowCo2);
  Show(report, "ALLM_CO2_FACTOR", comparison.ShowCo2);
  // The factor text is written even while the factor is hidden.
  SetText(report, "ALLM_CO2_FACTOR",
          Co2FactorText(state.Options.Co2FactorKgPerKWh, state.Separators) + " kg/kWh");
}

}  // namespace kavro
