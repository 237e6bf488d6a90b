#pragma once

namespace kavro {

struct AnalysisWindow;

// The baseline methods of step 3: each shows its system caption, its input power at 100 % ..
// 10 % flow (kW), its band energies, annual energy and energy cost, and becomes the method
// compared. R4 is the outlet dampers of a fan or the throttling valve of a pump; R4 and R5 also
// mark the rows at a system design limit. R5 (inlet guide vanes) belongs to fans only.
void R1Click(AnalysisWindow& w);
void R2Click(AnalysisWindow& w);
void R4Click(AnalysisWindow& w);
void R5Click(AnalysisWindow& w);

// The two-speed motor: high- and low-speed input power and energy, and "Low speed can't create
// flow" when the low speed cannot lift the static head.
void R3Click(AnalysisWindow& w);

// "&Data" of the two-speed motor, and the button that closes its panel.
void Motor_2_Speed_DataClick(AnalysisWindow& w);
void SpeedButton3Click(AnalysisWindow& w);

// Step 4 "Restore Default Values", after the user's confirmation: the cost-item names emptied
// and the comparison costs back at their defaults; the drive's initial costs stay.
void BitBtn5Click(AnalysisWindow& w);

}  // namespace kavro
