#pragma once

#include <optional>

namespace kavro {

struct AnalysisState;
class FormTexts;
class TranslationTable;
struct CostResults;

// Fills the savings of steps 5 and 6: the cost texts of both systems, the initial, annual and
// energy cost savings against the checked baseline method (R1..R5, a pump R1..R4), the utility
// incentive, the simple payback with its text from `messages` (the main window's table) and the
// five-year PaybackSeries.
void ShowSavings(AnalysisState& state, FormTexts& form, const TranslationTable& messages);

// The fixed minimum of the payback chart's value axis: 1.1 x the position at year 0 while the
// drive starts out owing money; nothing (automatic axis) otherwise.
std::optional<double> PaybackAxisMinimum(const CostResults& money);

}  // namespace kavro
