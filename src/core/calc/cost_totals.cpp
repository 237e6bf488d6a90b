/*
 * Reads the step-4 cost fields group by group into the cost items of the analysis state and shows
 * each group's sum on its total label as money. UpdateGroup gets the sum from ReadGroup, stores it
 * in the state's total, then formats it with the currency symbol and separators. The four groups
 * run in a fixed order inside one try block, so a fault in a later group leaves the earlier totals
 * updated.
 */
#include "calc/cost_totals.h"

#include <span>
#include <string_view>

#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "model/number_format.h"
#include "model/parameter_list.h"

namespace kavro {

namespace {

// Reads fields A1<first>.. into `items` and returns their sum.
double ReadGroup(const AnalysisState& state, const FormTexts& form, int firstParameter,
                 std::span<double> items) {
  double sum = 0.0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Item i reads the field of parameter firstParameter + i, so the size of each group's span
    // decides how many consecutive parameters it reads.
    items[i] = ReadValue(state, form, FieldNameOf(firstParameter + static_cast<int>(i)));
    sum += items[i];
  }
  return Finite(sum);
}

void UpdateGroup(const AnalysisState& state, FormTexts& form, int firstParameter,
                 std::span<double> items, double& total, std::string_view label) {
  // The total is stored in the state before its label is written.
  total = ReadGroup(state, form, firstParameter, items);
  form.SetText(label, FormatMoney(total, state.Units.CurrencySymbol, state.Separators));
}

}  // namespace

void UpdateCostTotals(AnalysisState& state, FormTexts& form) {
  CostItems& costs = state.Money.Costs;
  try {
    // The groups start at parameters 26, 31, 36 and 40.
    UpdateGroup(state, form, 26, costs.InitialDrive, costs.TotalInitialDrive,
                "TOTAL_INI_COST_DRIVE");
    UpdateGroup(state, form, 31, costs.InitialComparison, costs.TotalInitialComparison,
                "TOTAL_INI_COST_COMPARE");
    UpdateGroup(state, form, 36, costs.AnnualDrive, costs.TotalAnnualDrive, "TOTAL_ANU_COST_DRIVE");
    UpdateGroup(state, form, 40, costs.AnnualComparison, costs.TotalAnnualComparison,
                "TOTAL_ANU_COST_COMPARE");
  } catch (const ArithmeticFault&) {
    // Totals not reached keep their previous text.
  }
}

}  // namespace kavro
