#include "calc/calculate_energy.h"

#include "calc/energy.h"
#include "calc/low_speed_flow.h"
#include "calc/method_inputs.h"
#include "calc/method_tables.h"
#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/form_texts.h"

namespace kavro {

namespace {

EnergyOutcome ReportFault(AnalysisState& state, Feedback& feedback) {
  if (state.StepChangeInProgress) feedback.ShowMessage("IDS_18", MessageKind::Information);
  feedback.ShowMessage("IDS_19", MessageKind::Plain);
  state.CalculationFailed = true;
  return EnergyOutcome::Failed;
}

}  // namespace

EnergyOutcome CalculateEnergy(AnalysisState& state, FormTexts& form, Feedback& feedback) {
  const bool horizontal = form.IsChecked("HORIZ");
  try {
    ReadMethodInputs(state, form);
    ReadCostInputs(state, form);
    // The two-speed motor's figures serve every comparison of baselines, so its low-speed flow
    // is always found. A failure abandons the calculation, without a message, only when the
    // two-speed motor is the chosen baseline.
    if (!SolveLowSpeedFlow(state) && form.IsChecked("R3")) {
      state.CalculationFailed = true;
      return EnergyOutcome::Failed;
    }
    CalculateBandHours(state);
    if (BuildMethodTables(state, horizontal) == MethodTablesOutcome::NegativeSystemHead) {
      feedback.ShowMessage(state.PumpAnalysisActive ? "IDS_17" : "IDS_16",
                           MessageKind::Information);
      return EnergyOutcome::NegativeSystemHead;
    }
    CalculateEnergies(state, horizontal);
    ShowDriveResults(state, form);
  } catch (const ArithmeticFault&) {
    return ReportFault(state, feedback);
  }
  return EnergyOutcome::Calculated;
}

}  // namespace kavro
