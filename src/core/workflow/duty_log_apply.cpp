/*
 * Fills the duty-cycle and operating-schedule fields from a log. It maps band numbers to field
 * names, and writes each value through Type so that it passes the same range rule and duty-cycle
 * update as a value the user typed.
 */
#include "workflow/duty_log_apply.h"

#include <string>

#include "model/analysis_state.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "model/number_format.h"
#include "model/parameter_list.h"
#include "workflow/analysis_window.h"
#include "workflow/field_handlers.h"

namespace kavro {

namespace {

// Band 9 is the top row: time field A110 and flow field A160; band 0 is A119 and A169.
std::string TimeField(int band) { return FieldNameOf(19 - band); }
// Band 0 gives FieldNameOf(69) and band 9 gives FieldNameOf(60).
std::string FlowField(int band) { return FieldNameOf(69 - band); }

// CheckRange applies the field's range rule and then refreshes the duty cycle and its total.
void Type(AnalysisWindow& w, const std::string& field, const std::string& text) {
  w.form.SetText(field, text);
  CheckRange(w, field);
}

}  // namespace

std::array<int, kDutyBands> DutyPanelFlows(const AnalysisState& state, const FormTexts& form) {
  std::array<int, kDutyBands> flows{};
  for (int band = 0; band < kDutyBands; ++band) {
    // Cut to five characters as the duty cycle reads its fields.
    flows[band] = ParseFieldTextInteger(form.Text(FlowField(band)).substr(0, 5), state.Separators);
  }
  return flows;
}

double DisplayedDesignFlow(const AnalysisState& state, const FormTexts& form) {
  return ReadValue(state, form, "A175");
}

void ApplyDutyLogShares(AnalysisWindow& w, const std::array<int, kDutyBands>& timePercent,
                        const std::optional<OperatingSchedule>& schedule) {
  // Bands are written from 9 down to 0, so A110 is typed first, matching the panel's top-down
  // order.
  for (int band = kDutyBands - 1; band >= 0; --band) {
    Type(w, TimeField(band), std::to_string(timePercent[band]));
  }
  if (!schedule) return;
  const NumberSeparators& separators = w.state.Separators;
  // Hours and weeks are written as integers; days per week are written with one decimal and the
  // user's grouping.
  const std::string texts[] = {std::to_string(schedule->HoursPerDay),
                               FormatGroupedNumber(schedule->DaysPerWeek, 1, separators),
                               std::to_string(schedule->WeeksPerYear)};
  const char* fields[] = {"A101", "A102", "A103"};
  const char* copies[] = {"A101A", "A102A", "A103A"};
  // Each value is typed into both the step-2 field and its panel copy, so that the two never
  // differ.
  for (int i = 0; i < 3; ++i) {
    Type(w, fields[i], texts[i]);
    Type(w, copies[i], texts[i]);
  }
}

}  // namespace kavro
