/*
 * Builds and evaluates a bell-shaped efficiency curve: floor + (peak − floor) · exp(−width ·
 * offset²), where offset is the flow percentage's distance from the peak's. MakeEfficiencyCurve
 * sets the floor to a third of the peak, places the peak in percent of design flow and solves the
 * width so that the bell passes through the additional point.
 */
#include "calc/efficiency_curve.h"

#include <cmath>

#include "model/arithmetic.h"
#include "model/performance_curve.h"

namespace kavro {

double EfficiencyCurve::At(double percent) const {
  const double offset = percent - PeakPercent;
  // At the peak the offset is 0 and the result is the peak efficiency; far from it, the result
  // nears the floor.
  return Finite(EfficiencyFloor +
                (PeakEfficiency - EfficiencyFloor) * std::exp(-EfficiencyWidth * offset * offset));
}

EfficiencyCurve MakeEfficiencyCurve(const PerformanceCurve& curve) {
  EfficiencyCurve result;
  result.PeakEfficiency = curve.PeakEfficiency;
  result.EfficiencyFloor = curve.PeakEfficiency / 3.0;
  result.PeakPercent = Divide(100.0 * curve.PeakEfficiencyFlow, curve.DesignFlow);
  const double additionalPercent = Divide(100.0 * curve.AdditionalPointFlow, curve.DesignFlow);
  // No bell reaches a point at or below its floor.
  if (curve.AdditionalPointEfficiency <= result.EfficiencyFloor) throw ArithmeticFault{};
  const double spread = additionalPercent - result.PeakPercent;
  // Width = −ln((additional − floor) / (peak − floor)) / spread². For example, a peak of 0.9 with
  // floor 0.3 and an additional 0.6 at 20 percent from the peak gives ln 0.5 / 400 negated, about
  // 0.00173.
  result.EfficiencyWidth =
      -Divide(NaturalLog(Divide(curve.AdditionalPointEfficiency - result.EfficiencyFloor,
                                curve.PeakEfficiency - result.EfficiencyFloor)),
              spread * spread);
  return result;
}

}  // namespace kavro
