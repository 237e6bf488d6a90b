#pragma once

namespace kavro {

struct AnalysisState;

// Registers the 76 numeric inputs in number order. With `allocate` (once, when the main window
// is created) they are counted and created with the fan "in.wg"/"cfm" values; without it they
// are redefined for the active analysis and its units, values back at their defaults. With no
// analysis active a rebuild registers nothing. The window puts the currency and power captions
// on its labels afterwards.
void BuildParameterList(AnalysisState& state, bool allocate);

}  // namespace kavro
