#pragma once

namespace kavro {

struct AnalysisState;
struct ReportTemplate;

// The CO2 lines of the energy savings box: the annual kg of the comparison system (the method
// last shown) and of the drive, and their difference. Printed only with their report option
// while the CO2 factor is above 0 and the box itself is shown; otherwise the box is as it was
// without them.
void FillSavingsCo2(ReportTemplate& report, const AnalysisState& state, bool boxShown);

}  // namespace kavro
