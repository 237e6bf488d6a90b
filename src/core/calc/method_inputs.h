#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;

// Reads the power-model inputs of the step-2 and two-speed fields into state.Inputs (powers in
// HP, motor and drive efficiencies as fractions), copies the two-speed fields into
// state.TwoSpeed and derives the full-load motor loss and the two speed ratios. A zero motor
// efficiency throws ArithmeticFault.
void ReadMethodInputs(AnalysisState& state, const FormTexts& form);

}  // namespace kavro
