#pragma once

namespace kavro {

struct PerformanceCurve;

// The bell-shaped machine efficiency over the flow in percent of design flow: the peak
// efficiency at the peak-efficiency flow, falling towards a floor of a third of the peak, wide
// enough to pass through the additional efficiency point.
struct EfficiencyCurve {
  double PeakEfficiency = 0.0;   // fraction
  double EfficiencyFloor = 0.0;  // fraction
  double EfficiencyWidth = 0.0;  // per percent squared
  double PeakPercent = 0.0;      // flow of the peak, percent of design flow

  // Efficiency (fraction) at `percent` of design flow.
  double At(double percent) const;
};

// The curve of the peak and additional efficiency points of `curve`. Throws ArithmeticFault
// when the additional efficiency is at or below the floor, when the additional flow equals the
// peak flow or when the design flow is zero.
EfficiencyCurve MakeEfficiencyCurve(const PerformanceCurve& curve);

}  // namespace kavro
