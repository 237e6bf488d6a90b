#pragma once

#include <string_view>

namespace kavro {

struct AnalysisWindow;

// "Advanced": opens the advanced curve panel once the system data are complete, consistent and
// calculable; the panel's design efficiency and flow then become the step-2 ones.
void AdvancedClick(AnalysisWindow& w);

// Leaving an advanced curve field: range rule, the defaults that follow the peak efficiency and
// its flow, then, when the curve entries pass, a new curve, recalculation and charts.
void A152Exit(AnalysisWindow& w, std::string_view field);

// "The fan curve at point 1 is horizontal": the curve refitted and redrawn when the entries pass;
// nothing while a file is being applied.
void HORIZClick(AnalysisWindow& w);

// The flow and efficiency locks of the efficiency curve: the locked quantity is entered.
void LOCKA144Click(AnalysisWindow& w);
void LOCKA149Click(AnalysisWindow& w);

// "&Go Back to Step 2." of the advanced panel: only with valid curve entries and a successful
// recalculation.
void BitBtn9Click(AnalysisWindow& w);

// "Restore Default Values" of the advanced panel, after the user's confirmation: a horizontal
// default curve through the design point; point 1 flow and the start flow keep their values.
void BitBtn13Click(AnalysisWindow& w);

}  // namespace kavro
