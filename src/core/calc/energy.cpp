/*
 * Computes the yearly energy and energy cost of each flow-control method from its input-power
 * table and the duty cycle, and shows the drive's results. CalculateBandHours spreads the
 * operating hours over the bands. CalculateEnergies multiplies each band's hours by the method's
 * input power at the band's flow row. The two-speed method uses its full- and reduced-speed time
 * shares instead. Band hours, cost inputs and power tables must be in the state before
 * CalculateEnergies runs, and ShowDriveResults reads what it stored.
 */
#include "calc/energy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "model/number_format.h"

namespace kavro {

namespace {

// A row index taken from a field must address one of the 101 rows.
int CheckedRow(int row) {
  // The row is a flow percentage read from the state; a value outside 0..100 throws instead of
  // reading outside the table.
  if (row < 0 || row >= kFlowRows) throw ArithmeticFault{};
  return row;
}

double InputKilowatts(const std::array<double, kFlowRows>& inputPower, int row) {
  // The table value multiplied by kKilowattPerHorsepower gives the kilowatts used for energy and
  // display.
  return inputPower[CheckedRow(row)] * kKilowattPerHorsepower;
}

// The tables whose energy follows the duty bands; a pump has no inlet guide vanes.
std::vector<MethodTable*> BandTables(AnalysisState& state) {
  MethodTables& t = state.Tables;
  std::vector<MethodTable*> tables{&t.Drive, &t.OutletDampers, &t.Cycling, &t.ConstantVolume};
  // Inlet guide vanes are included only when the pump analysis is not active.
  if (!state.PumpAnalysisActive) tables.push_back(&t.InletGuideVanes);
  return tables;
}

void CalculateBandEnergy(const DutyCycle& duty, MethodTable& table) {
  table.AnnualEnergy = 0.0;
  for (int band = 0; band < kDutyBands; ++band) {
    // For example, 1752 hours at a row holding 30 kW gives 52560 kWh for that band.
    table.BandEnergy[band] =
        Finite(duty.BandHours[band] * InputKilowatts(table.InputPower, duty.BandFlowPercent[band]));
    table.AnnualEnergy += table.BandEnergy[band];
  }
  Finite(table.AnnualEnergy);
}

void CalculateTwoSpeedEnergy(AnalysisState& state, bool horizontal) {
  const TwoSpeedValues& speeds = state.TwoSpeed;
  const MethodInputs& shares = state.Inputs;  // the time shares read for this calculation
  TwoSpeedTable& table = state.Tables.TwoSpeed;
  const double hours = state.Duty.TotalOperatingHours;
  // The horizontal flag chooses the low-speed flow percentage itself; otherwise its estimate is
  // used.
  const int lowRow = horizontal ? speeds.LowSpeedFlowPercent : speeds.LowSpeedFlowPercentEstimate;
  // The two-speed table's band energies are zeroed because its energy comes from the two speeds,
  // not from the bands.
  table.BandEnergy.fill(0.0);
  // For example, 60 percent of 8760 hours is 5256 hours at the full-speed row's input.
  table.EnergyAtFullSpeed =
      Finite(shares.TimeAtFullSpeed / 100.0 * hours *
             InputKilowatts(table.HighSpeedInput, speeds.FullSpeedFlowPercent));
  table.EnergyAtReducedSpeed = Finite(shares.TimeAtReducedSpeed / 100.0 * hours *
                                      InputKilowatts(table.LowSpeedInput, lowRow));
  table.AnnualEnergy = Finite(table.EnergyAtFullSpeed + table.EnergyAtReducedSpeed);
}

// Marker names keep three digits: "SD100", "SD090" .. "SD010".
std::string MarkerName(const char* prefix, int row) {
  std::string digits = std::to_string(row);
  // The digits are padded with zeros to three: 90 gives "SD090" and 100 gives "SD100".
  return prefix + std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

void ReadCostInputs(AnalysisState& state, const FormTexts& form) {
  state.Money.CostPerKWh = ReadValue(state, form, "A104");
  state.Money.IncentivePerPower = ReadValue(state, form, "A108");
  state.Money.DriveCost = ReadValue(state, form, "A109");
}

void CalculateBandHours(AnalysisState& state) {
  DutyCycle& duty = state.Duty;
  for (int band = 0; band < kDutyBands; ++band) {
    // These are the same hours the step-5 duty table shows, for example 20 percent of 8760 gives
    // 1752.
    duty.BandHours[band] = duty.TotalOperatingHours * (duty.BandTimePercent[band] / 100.0);
  }
}

void CalculateEnergies(AnalysisState& state, bool horizontal) {
  const double costPerKWh = state.Money.CostPerKWh;
  for (MethodTable* table : BandTables(state)) {
    CalculateBandEnergy(state.Duty, *table);
    // Each band table's cost is its yearly energy times the price per kWh read by ReadCostInputs.
    table->AnnualEnergyCost = Finite(costPerKWh * table->AnnualEnergy);
  }
  CalculateTwoSpeedEnergy(state, horizontal);
  TwoSpeedTable& twoSpeed = state.Tables.TwoSpeed;
  twoSpeed.AnnualEnergyCost = Finite(costPerKWh * twoSpeed.AnnualEnergy);
}

void ShowDriveResults(const AnalysisState& state, FormTexts& form) {
  const MethodTable& drive = state.Tables.Drive;
  const DutyCycle& duty = state.Duty;
  const NumberSeparators& separators = state.Separators;
  // Both labels are cleared first, so an old design-limit note does not outlive its flags.
  form.SetText("SurgeLabel", "");
  form.SetText("SurgeLabel2", "");
  const auto& flags = drive.DesignLimitFlags;
  // Flag 0 is left out of the test; any other set flag shows the design-limit text.
  if (std::any_of(flags.begin() + 1, flags.end(), [](bool flag) { return flag; })) {
    form.SetText("SurgeLabel2", form.Text("System_Design_Limits"));
  }
  // The table runs from row 100 at band 9 down to row 10 at band 0.
  for (int band = kDutyBands - 1; band >= 0; --band) {
    const int row = 10 * (band + 1);
    const std::string rowName = std::to_string(row);
    form.SetText(MarkerName("SURGE", row), " ");
    // The SD marker follows the flag at the band's fixed row 10 × (band + 1), while the power
    // shown is read at the band's flow-percentage row.
    form.SetText(MarkerName("SD", row), flags[row] ? "*" : " ");
    form.SetText("POWERD" + rowName,
                 FormatWholeMagnitude(InputKilowatts(drive.InputPower, duty.BandFlowPercent[band]),
                                      separators));
    form.SetText("END" + rowName, FormatWholeMagnitude(drive.BandEnergy[band], separators));
  }
  form.SetText("DRIVETOTALKWHR", FormatWholeMagnitude(drive.AnnualEnergy, separators));
}

}  // namespace kavro
