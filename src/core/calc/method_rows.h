#pragma once

#include "model/calculation_results.h"

namespace kavro {

struct EfficiencyCurve;
struct PerformanceCurve;

// What every power model of one calculation shares: design head H and flow Q, static head Hs,
// removed pressure drop Hr (internal units), the power constant K and the inputs.
struct PowerModel {
  const PerformanceCurve& Curve;
  const MethodInputs& Inputs;
  bool Horizontal;
  bool Fan;
  double H, Q, Hs, Hr, K;
};

// System head with the drive as a fraction of H, the removed pressure drop taken out of the
// friction part; negative when the data cannot describe a system.
double DriveHeadFraction(const PowerModel& model, double x);

// Row p (x = p / 100) of each method; `hd` is DriveHeadFraction at x.
void DriveRow(const PowerModel& model, const EfficiencyCurve& efficiency, int p, double hd,
              MethodTable& table, DriveColumns& columns);
void TwoSpeedRow(const PowerModel& model, int p, TwoSpeedTable& table);
void ThrottledRow(const PowerModel& model, const EfficiencyCurve& efficiency, int p,
                  MethodTable& table);
void CyclingRow(const PowerModel& model, int p, MethodTable& table);
void ConstantVolumeRow(const PowerModel& model, int p, MethodTable& table);
void InletGuideVaneRow(const PowerModel& model, int p, MethodTable& table);

}  // namespace kavro
