#pragma once

#include <array>
#include <string>

#include "model/matrix_record.h"

namespace kavro {

// One row of the curve table: flow percent of design flow, flow and head in internal units.
struct CurveTableRow {
  double FlowPercent = 0.0;
  double Flow = 0.0;
  double Head = 0.0;
};

inline constexpr int kCurveTableRows = 801;  // 0 % .. 800 % of design flow in 1 % steps

// The working values of the fan or pump curve, in internal units (in. wg / cfm for fans,
// ft / US gpm for pumps, HP for power; efficiencies as fractions).
struct PerformanceCurve {
  std::array<double, 4> CurveCoefficients{1.0, 1.0, 1.0, 1.0};  // c1..c4
  double DesignHead = 4.0;
  double DesignFlow = 67.596;
  double StaticSetpointHead = 0.8;
  double RemovedPressureDrop = 0.0;
  double AirPowerConstant = 6362.0;    // HP = cfm x in. wg / 6362
  double WaterPowerConstant = 3960.0;  // HP = gpm x ft / 3960

  // Last seen values of A122, A120, A174 and A175; -1 means none seen yet.
  std::array<double, 4> DesignPointMemory{-1.0, -1.0, -1.0, -1.0};
  bool DesignPointChanged = true;

  // Four numerator/denominator pairs of the fit (Cramer's rule), kept for the matrix view.
  std::array<MatrixRecord, 8> CurveMatrices = InitialCurveMatrices();

  double ShaftPower = 0.0;
  double DesignEfficiency = 0.0;
  double PeakEfficiency = 0.0;
  double PeakEfficiencyFlow = 0.0;
  double AdditionalPointFlow = 0.0;
  double AdditionalPointEfficiency = 0.0;
  double DesignLimitFlow = 0.0;
  double CurveEndFlow = 0.0;
  double DesignLimitFraction = 0.0;
  double DesignPointHead = 0.0;
  double DesignLimitHead = 0.0;
  double CurvePoint1Flow = 0.0;
  double CurvePoint1Head = 0.0;
  double CurvePoint2Flow = 0.0;
  double CurvePoint2Head = 0.0;
  std::array<double, 6> NormalisedCurvePoints{};  // h1, h2, h3, x1, x2, x3
  std::array<double, 4> QuadraticCoefficients{};  // d2, d1, d0, always 0
  MatrixRecord CurveSystem{};
  std::array<CurveTableRow, kCurveTableRows> CurveTable{};
  std::string LastPeakEfficiencyText;
  std::string LastPeakFlowText;

  // The start-up matrices: all 4 x 4 and zero except the first pair. Matrix 2 holds the
  // conditions on a cubic (zero slope at x = 0, its values at 0, 1 and 2); matrix 1 is the
  // same with its first column replaced by the right-hand side (0, 1.2, 1, 0).
  static std::array<MatrixRecord, 8> InitialCurveMatrices();
};

}  // namespace kavro
