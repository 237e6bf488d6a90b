#pragma once

#include <string_view>

namespace kavro {

// True for a window component whose value the analysis file keeps: a parameter field (also its
// copy on the duty-cycle panel), a customer or cost-item name, the project name, or one of the
// choices (system data, curve, flow lock, baseline method, two-speed motor). A user's change
// of any of them is a change of the analysis.
bool IsSavedComponent(std::string_view name);

}  // namespace kavro
