/*
 * Computes one row, at flow fraction x = p / 100, of each control method's input power: drive,
 * two-speed motor, throttling, cycling, constant volume and inlet guide vanes. Each row function
 * reads the shared PowerModel, and some also read the efficiency curve, then writes row p of its
 * own table. A design-limit row copies the power of row p + 1, so callers must fill rows from 100
 * downward. Results pass through Finite and Divide, so a bad value ends the row with
 * ArithmeticFault.
 */
#include "calc/method_rows.h"

#include <cmath>

#include "calc/efficiency_curve.h"
#include "model/arithmetic.h"
#include "model/curve_fit.h"
#include "model/performance_curve.h"

namespace kavro {

namespace {

// The vanes' throttling penalty falls linearly with the air power fraction.
constexpr double kVanePenaltyExponent = 1.0;

double Square(double value) { return value * value; }

// A flagged row takes the power of the row above it; row 100 has none and keeps its own.
void MarkDesignLimit(MethodTable& table, int p, bool flagged) {
  table.DesignLimitFlags[p] = flagged;
  // Row p + 1 must already be filled, which holds when rows are built from 100 down. An unflagged
  // row keeps its own computed power.
  if (p <= 99 && flagged) table.InputPower[p] = table.InputPower[p + 1];
}

// The operating point lies above the parabola through the origin and the design limit point.
bool AboveLimitParabola(const PowerModel& model, double x, double head) {
  const PerformanceCurve& curve = model.Curve;
  // Without a positive design-limit flow there is no parabola, so no row is flagged.
  if (curve.DesignLimitFlow <= 0.0) return false;
  // The parabola's head at x is DesignLimitHead x (x / xL)^2, with xL = DesignLimitFlow / Q.
  // Worked: xL = 0.4 and x = 0.2 give a quarter of DesignLimitHead.
  return head >
         Divide(x * x * curve.DesignLimitHead, Square(Divide(curve.DesignLimitFlow, model.Q)));
}

// Motor loss of a motor at partial load: a fixed share and a share growing with the load squared.
double PartLoadMotorLoss(const PowerModel& model, double shaft) {
  return (0.49 * Square(Divide(shaft, model.Inputs.MotorPower)) + 0.51) *
         model.Inputs.FullLoadMotorLoss;
}

double FullLoadLossRatio(const PowerModel& model) {
  // This is the full-load loss per unit of shaft power; efficiency 0.9 gives 0.111. Cycling and
  // constant volume both scale their shaft power by it.
  const double e = model.Inputs.MotorEfficiency;
  return Divide(1.0 - e, e);
}

}  // namespace

double DriveHeadFraction(const PowerModel& model, double x) {
  // Worked: H = 100, Hs = 20, Hr = 10 and x = 0.5 give (70 x 0.25 + 20) / 100 = 0.375.
  return Divide((model.H - model.Hs - model.Hr) * x * x + model.Hs, model.H);
}

void DriveRow(const PowerModel& model, const EfficiencyCurve& efficiency, int p, double hd,
              MethodTable& table, DriveColumns& columns) {
  const MethodInputs& in = model.Inputs;
  const double x = p / 100.0;
  const double eta = efficiency.At(p);
  // The drive closes three quarters of the gap to the peak efficiency.
  const double etaDrive = eta + 0.75 * (model.Curve.PeakEfficiency - eta);
  const double shaft = Divide(x * model.Q * (hd * model.H), model.K * etaDrive);
  // n is the speed ratio, the square root of the system head fraction without Hr. r is the shaft
  // load per unit of full shaft power, divided by that speed.
  const double n = SquareRoot(Divide((model.H - model.Hs) * x * x + model.Hs, model.H));
  const double r = Divide(Divide(shaft, in.ShaftPower), n);
  const double L = in.FullLoadMotorLoss;
  const double k = Square(Divide(in.ShaftPower, in.MotorPower));
  // The motor loss splits L into load-dependent shares and one share proportional to speed. k
  // rescales the load from shaft power to the motor rating.
  const double motorLoss = Finite((0.14 * r * k + 0.35) * L + 0.35 * L * r * k + 0.16 * L * n);
  const double motorInput = shaft + motorLoss;
  const double rating = in.MotorPower + L;
  // The drive loss starts from the full-rating loss implied by DriveEfficiency. Half of it is
  // fixed, and half scales with the motor input's share of the rating.
  const double driveLoss = Finite(Divide(1.0 - in.DriveEfficiency, in.DriveEfficiency) * rating *
                                  (Divide(0.5 * motorInput, rating) + 0.5));
  columns.HeadFraction[p] = hd;
  columns.Efficiency[p] = etaDrive;
  columns.ShaftPower[p] = shaft;
  columns.SpeedRatio[p] = n;
  columns.LoadRatio[p] = r;
  columns.MotorLoss[p] = motorLoss;
  columns.DriveLoss[p] = driveLoss;
  table.InputPower[p] = Finite(driveLoss + motorInput);
  // The limit test uses the drive head with Hr removed, hd x H.
  MarkDesignLimit(table, p, AboveLimitParabola(model, x, hd * model.H));
}

void TwoSpeedRow(const PowerModel& model, int p, TwoSpeedTable& table) {
  const MethodInputs& in = model.Inputs;
  const double x = p / 100.0;
  // Both speeds use the same head-curve fit, with the high speed at ratio 1. A fan ignores both
  // fractions for its heads below.
  const double highFraction =
      EvaluateHeadFraction(model.Curve, model.Horizontal, x, in.HighSpeedRatio);
  const double lowFraction =
      EvaluateHeadFraction(model.Curve, model.Horizontal, x, in.LowSpeedRatio);
  // A fan is assumed to follow the system curve at either speed.
  const double systemHead = model.Hs + (model.H - model.Hs) * x * x;
  const double highHead = model.Fan ? systemHead : highFraction * model.H;
  const double lowHead = model.Fan ? systemHead : lowFraction * model.H;
  // Both speeds use the design efficiency rather than a per-row efficiency: shaft = head x flow /
  // (DesignEfficiency x K).
  const double designPower = model.Curve.DesignEfficiency * model.K;
  const double highShaft = Divide(highHead * (x * model.Q), designPower);
  const double lowShaft = Divide(lowHead * (x * model.Q), designPower);
  const double highEfficiency = in.HighSpeedMotorEfficiency / 100.0;
  const double lowEfficiency = in.LowSpeedMotorEfficiency / 100.0;
  // Each speed's motor efficiency is a percent and is turned into a fraction here. At 90 % the
  // loss adds 0.111 of the shaft power.
  const double highLoss = Divide((1.0 - highEfficiency) * highShaft, highEfficiency);
  const double lowLoss = Divide((1.0 - lowEfficiency) * lowShaft, lowEfficiency);
  table.HighSpeedHeadFraction[p] = highFraction;
  table.LowSpeedHeadFraction[p] = lowFraction;
  table.HighSpeedHead[p] = highHead;
  table.LowSpeedHead[p] = lowHead;
  table.HighSpeedShaft[p] = highShaft;
  table.LowSpeedShaft[p] = lowShaft;
  table.HighSpeedMotorLoss[p] = highLoss;
  table.LowSpeedMotorLoss[p] = lowLoss;
  table.HighSpeedInput[p] = Finite(highShaft + highLoss);
  table.LowSpeedInput[p] = Finite(lowShaft + lowLoss);
  // The time shares are percents, and the stopped share adds nothing. Worked: 60 % full and 30 %
  // reduced give 0.6 x high input + 0.3 x low input.
  table.WeightedInput[p] = Finite(table.HighSpeedInput[p] * in.TimeAtFullSpeed / 100.0 +
                                  table.LowSpeedInput[p] * in.TimeAtReducedSpeed / 100.0);
}

void ThrottledRow(const PowerModel& model, const EfficiencyCurve& efficiency, int p,
                  MethodTable& table) {
  const double x = p / 100.0;
  const double flow = x * model.Q;
  // Throttling holds full speed, so the head follows the machine curve at speed ratio 1.
  const double head = EvaluateHeadFraction(model.Curve, model.Horizontal, x, 1.0) * model.H;
  const double airPower = Divide(flow * head, model.K);
  const double shaft = Divide(airPower, efficiency.At(p));
  table.InputPower[p] = Finite(shaft + PartLoadMotorLoss(model, shaft));
  const double limit = model.Curve.DesignLimitFlow;
  // Rows are flagged below the design-limit flow, not by the parabola the drive and vanes use. A
  // flagged row then takes row p + 1's power.
  MarkDesignLimit(table, p, limit > 0.0 && flow < limit);
}

void CyclingRow(const PowerModel& model, int p, MethodTable& table) {
  // Shaft power scales linearly with flow, and the loss stays at its full-load ratio of that shaft
  // power.
  const double shaft = p / 100.0 * model.Inputs.ShaftPower;
  table.InputPower[p] = Finite(shaft + FullLoadLossRatio(model) * shaft);
}

void ConstantVolumeRow(const PowerModel& model, int p, MethodTable& table) {
  // Every row draws the full shaft power, whatever p is.
  const double shaft = model.Inputs.ShaftPower;
  table.InputPower[p] = Finite(shaft + FullLoadLossRatio(model) * shaft);
}

void InletGuideVaneRow(const PowerModel& model, int p, MethodTable& table) {
  const double x = p / 100.0;
  // Worked: H = 100, Hs = 20 and x = 0.5 give g = 0.4, a = 0.2 and a penalty of 0.45 x 0.8 = 0.36.
  // The shaft is then 0.56 of ShaftPower.
  const double g = Divide((model.H - model.Hs) * x * x + model.Hs, model.H);
  const double a = g * x;
  const double penalty = 0.45 * Finite(std::pow(1.0 - a, kVanePenaltyExponent));
  const double shaft = (a + penalty) * model.Inputs.ShaftPower;
  table.InputPower[p] = Finite(PartLoadMotorLoss(model, shaft) + shaft);
  MarkDesignLimit(table, p, AboveLimitParabola(model, x, g * model.H));
}

}  // namespace kavro
