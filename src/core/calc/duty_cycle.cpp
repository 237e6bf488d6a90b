/*
 * Reads the duty cycle from the form into the analysis state and writes back the duty total, the
 * operating hours and the step-5 duty table. UpdateDutyCycle runs the steps in order. ReadBands
 * stores the texts and integer percentages and sums the time percentages, and the total is shown
 * red unless it is exactly 100. OperatingHours derives the yearly hours, and ShowDutyTable spreads
 * those hours over the bands. Each band's hours use TotalOperatingHours, so the table has to come
 * after the hours are stored.
 */
#include "calc/duty_cycle.h"

#include <limits>
#include <string>

#include "i18n/translation_table.h"
#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/form_texts.h"
#include "model/number_format.h"
#include "model/parameter_list.h"

namespace kavro {

namespace {

// 24 × 7 × 52 is 8736 hours, which OperatingHours turns into the 8760 of a calendar year.
constexpr int kWeekYearHours = 24 * 7 * 52;
constexpr int kCalendarYearHours = 365 * 24;

// Band 9 is the top row: time field A110 and flow field A160; band 0 is A119 and A169.
std::string TimeField(int band) { return FieldNameOf(19 - band); }
// Band 0 gives FieldNameOf(69) and band 9 gives FieldNameOf(60); for example, RowName(4) is "50".
std::string FlowField(int band) { return FieldNameOf(69 - band); }
// The row suffix of the step-5 duty table: "100" for band 9 down to "10" for band 0.
std::string RowName(int band) { return std::to_string(10 * (band + 1)); }

void ReadBands(AnalysisState& state, const FormTexts& form) {
  DutyCycle& duty = state.Duty;
  duty.DutyTotal = 0;
  for (int band = 0; band < kDutyBands; ++band) {
    // Time texts fill slots 0..9 and flow texts slots 10..19. The duty table later shows these
    // stored texts, not re-formatted numbers.
    duty.DutyTexts[band] = FixedText<5>(form.Text(TimeField(band)));
    duty.DutyTexts[kDutyBands + band] = FixedText<5>(form.Text(FlowField(band)));
    duty.BandTimePercent[band] = ParseFieldTextInteger(duty.DutyTexts[band], state.Separators);
    duty.BandFlowPercent[band] =
        ParseFieldTextInteger(duty.DutyTexts[kDutyBands + band], state.Separators);
    // Only the time percentages are summed; the flow percentages are per-band levels, not shares.
    duty.DutyTotal += duty.BandTimePercent[band];
  }
}

int OperatingHours(AnalysisState& state, const FormTexts& form) {
  const bool dutyPanel = form.IsVisible("DutyCyclePanel");
  DutyCycle& duty = state.Duty;
  // While the duty panel is visible, its own fields A101A..A103A are read instead of A101..A103.
  duty.HoursPerDay = ParseFieldText(form.Text(dutyPanel ? "A101A" : "A101"), state.Separators);
  duty.DaysPerWeek = ParseFieldText(form.Text(dutyPanel ? "A102A" : "A102"), state.Separators);
  duty.WeeksPerYear = ParseFieldText(form.Text(dutyPanel ? "A103A" : "A103"), state.Separators);
  // For example, 8 hours × 5 days × 50 weeks rounds to 2000. A product outside the int range
  // throws, which stops UpdateDutyCycle before the hours are stored.
  const double hours = RoundHalfEven(duty.HoursPerDay * duty.DaysPerWeek * duty.WeeksPerYear);
  if (hours > std::numeric_limits<int>::max() || hours < std::numeric_limits<int>::min()) {
    throw ArithmeticFault{};
  }
  const int whole = static_cast<int>(hours);
  // Only an exact 8736 is mapped; 8760 itself passes through unchanged.
  return whole == kWeekYearHours ? kCalendarYearHours : whole;
}

void ShowDutyTable(const AnalysisState& state, FormTexts& form) {
  const DutyCycle& duty = state.Duty;
  for (int band = 0; band < kDutyBands; ++band) {
    const std::string row = RowName(band);
    // For example, 20 percent of 8760 hours shows as 1752.
    const double hours = duty.BandTimePercent[band] / 100.0 * duty.TotalOperatingHours;
    form.SetText("OT" + row + "H", FormatWholeNumber(hours, state.Separators));
    form.SetText("OT" + row + "P", duty.DutyTexts[band].str());
    form.SetText("FL" + row + "P", duty.DutyTexts[kDutyBands + band].str());
  }
}

}  // namespace

void UpdateDutyCycle(AnalysisState& state, FormTexts& form, const TranslationTable& messages) {
  try {
    ReadBands(state, form);
    form.SetText("DUTYTOTAL", std::to_string(state.Duty.DutyTotal) + " %");
    // Red flags a duty total other than exactly 100 percent.
    form.SetTextColour("DUTYTOTAL", state.Duty.DutyTotal != 100 ? Colour::Red : Colour::Black);
    state.Duty.TotalOperatingHours = OperatingHours(state, form);
    const int total = state.Duty.TotalOperatingHours;
    const std::string hours = FormatWholeNumber(total, state.Separators);
    form.SetText("SYSTEMFLOWTOTAL", hours);
    form.SetText("TOTHOURS",
                 hours + messages.LookUpText(total == kCalendarYearHours ? "IDS_96" : "IDS_97"));
    // The second display copies the first, so both show the same words.
    form.SetText("TOTHOURS2", form.Text("TOTHOURS"));
    ShowDutyTable(state, form);
  } catch (const ArithmeticFault&) {
    // The update stops where it failed; the displays already refreshed stay.
  }
}

}  // namespace kavro
