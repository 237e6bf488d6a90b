#include "calc/low_speed_flow.h"

#include <algorithm>

#include "model/analysis_state.h"
#include "model/arithmetic.h"

namespace kavro {

namespace {

// Percent row of a normalised flow: nearest, ties to even, within the table.
int FlowRow(double x) { return static_cast<int>(std::clamp(RoundHalfEven(100.0 * x), 0.0, 100.0)); }

struct Cubic {
  double k3, k2, k1, k0;
  double Value(double x) const { return Finite(k3 * x * x * x + k2 * x * x + k1 * x + k0); }
  double Slope(double x) const { return Finite(3.0 * k3 * x * x + 2.0 * k2 * x + k1); }
  double NewtonStep(double x) const { return Finite(x - Divide(Value(x), Slope(x))); }
};

void Solve(AnalysisState& state, double s) {
  const PerformanceCurve& curve = state.Curve;
  const double H = curve.DesignHead;
  const double Hs = curve.StaticSetpointHead;
  const auto& d = curve.QuadraticCoefficients;
  const auto& c = curve.CurveCoefficients;
  TwoSpeedValues& twoSpeed = state.TwoSpeed;

  // System curve Hs + (H - Hs) x^2 against the quadratic fit at speed s.
  const double a = d[0] * H - (H - Hs);
  const double b = d[1] * s * H;
  const double cq = s * s * d[2] * H - Hs;
  const double discriminant = Finite(b * b - 4.0 * a * cq);
  const double x0 = discriminant < 0.0 ? 0.0 : Divide(-b - SquareRoot(discriminant), 2.0 * a);
  twoSpeed.LowSpeedFlowPercentEstimate = FlowRow(x0);

  // The same intersection on the cubic form, whatever form the curve has.
  const Cubic f{Divide(c[0] * H, s), c[1] * H - (H - Hs), c[2] * H * s, s * s * c[3] * H - Hs};
  const double x1 = f.NewtonStep(x0);
  const double x2 = f.NewtonStep(x1);
  twoSpeed.LowSpeedFlowPercent = FlowRow(std::min({x0, x1, x2}));
  twoSpeed.LowSpeedNoFlow = false;
}

}  // namespace

bool SolveLowSpeedFlow(AnalysisState& state) {
  const double s = state.Inputs.LowSpeedRatio;
  TwoSpeedValues& twoSpeed = state.TwoSpeed;
  if (s * s * state.Curve.DesignHead <= state.Curve.StaticSetpointHead) {
    twoSpeed.LowSpeedFlowPercentEstimate = 100;
    twoSpeed.LowSpeedFlowPercent = 100;
    twoSpeed.LowSpeedNoFlow = true;
    return true;
  }
  try {
    Solve(state, s);
  } catch (const ArithmeticFault&) {
    twoSpeed.LowSpeedNoFlow = true;
    return false;
  }
  return true;
}

}  // namespace kavro
