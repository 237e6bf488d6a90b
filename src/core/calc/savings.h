#pragma once

#include <optional>
#include <string>

#include "model/number_separators.h"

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

// A simple payback of `years` that is paid back at all, as the savings step shows it:
// "Immediate" up to 0.05 years, the years with two decimals up to 5, "More than 5 years" beyond.
std::string PaybackText(double years, const NumberSeparators& separators,
                        const TranslationTable& messages);

// The fixed minimum of the payback chart's value axis: 1.1 x the position at year 0 while the
// drive starts out owing money; nothing (automatic axis) otherwise.
std::optional<double> PaybackAxisMinimum(const CostResults& money);

}  // namespace kavro
