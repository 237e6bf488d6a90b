#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;

// Computes the one design-point quantity the checked system-data option (S1..S4) names from
// the other three (shaft power = flow x head / (K x efficiency)), then sets the advanced curve
// fields from the design point. A design head of 0 or less leaves everything as it was; a
// fault ends it silently, fields already written keep their text.
void CompleteDesignPoint(const AnalysisState& state, FormTexts& form);

// Only the quantity the checked option computes, from the other three as the fields show them,
// written as CompleteDesignPoint writes it. The file keeps it at its parameter's resolution, so
// an opened analysis needs it again to show what was saved.
void ComputeCheckedQuantity(const AnalysisState& state, FormTexts& form);

}  // namespace kavro
