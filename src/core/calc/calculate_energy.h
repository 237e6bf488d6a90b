#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;
class Feedback;

// How a calculation of the power tables and energies ended.
enum class EnergyOutcome {
  Calculated,
  NegativeSystemHead,  // the system data give a negative head with the drive
  Failed,              // an arithmetic fault: CalculationFailed is set
};

// Reads the method and cost inputs, solves the two-speed low-speed point while R3 is checked,
// builds every method table, then the energies, costs and the drive's displays. A negative
// drive head shows IDS_16 (fan) or IDS_17 (pump); other faults IDS_18 during a step change
// and IDS_19 always. The caller sends the wizard back to the system data on either.
EnergyOutcome CalculateEnergy(AnalysisState& state, FormTexts& form, Feedback& feedback);

}  // namespace kavro
