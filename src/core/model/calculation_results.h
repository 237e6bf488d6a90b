#pragma once

#include <array>
#include <string>

#include "model/fixed_text.h"

namespace kavro {

inline constexpr int kFlowRows = 101;  // flow percent 0..100; row 0 is never computed
inline constexpr int kDutyBands = 10;  // band 0 is the bottom row (10 %), band 9 the top (100 %)

// How the yearly operating time spreads over the ten flow bands.
struct DutyCycle {
  int TotalOperatingHours = 0;
  std::array<int, kDutyBands> BandTimePercent{};
  std::array<int, kDutyBands> BandFlowPercent{};  // row index into the method tables
  std::array<double, kDutyBands> BandHours{};
  int DutyTotal = 0;
  // Texts of the time fields (0..9 = bands 0..9) and the flow fields (10..19 = bands 0..9).
  std::array<FixedText<5>, 2 * kDutyBands> DutyTexts;
  double HoursPerDay = 0.0;
  double DaysPerWeek = 0.0;
  double WeeksPerYear = 0.0;
};

// Electrical input power of one control method at every flow percent, in HP, and its energy.
struct MethodTable {
  std::array<double, kFlowRows> InputPower{};
  std::array<bool, kFlowRows> DesignLimitFlags{};  // only the drive, dampers/valve and vanes
  std::array<double, kDutyBands> BandEnergy{};     // kWh per year
  double AnnualEnergy = 0.0;                       // kWh per year
  double AnnualEnergyCost = 0.0;                   // currency per year
};

// The intermediate columns of the drive per flow percent; powers in HP.
struct DriveColumns {
  std::array<double, kFlowRows> HeadFraction{};  // system head with the drive, of DesignHead
  std::array<double, kFlowRows> Efficiency{};    // machine efficiency with the drive
  std::array<double, kFlowRows> ShaftPower{};
  std::array<double, kFlowRows> SpeedRatio{};
  std::array<double, kFlowRows> LoadRatio{};
  std::array<double, kFlowRows> MotorLoss{};  // the three parts together
  std::array<double, kFlowRows> DriveLoss{};
};

// The two-speed motor: powers at high and low speed per flow percent (HP) and its energy.
struct TwoSpeedTable {
  std::array<double, kFlowRows> HighSpeedHeadFraction{};
  std::array<double, kFlowRows> LowSpeedHeadFraction{};
  std::array<double, kFlowRows> HighSpeedHead{};
  std::array<double, kFlowRows> LowSpeedHead{};
  std::array<double, kFlowRows> HighSpeedShaft{};
  std::array<double, kFlowRows> LowSpeedShaft{};
  std::array<double, kFlowRows> HighSpeedMotorLoss{};
  std::array<double, kFlowRows> LowSpeedMotorLoss{};
  std::array<double, kFlowRows> HighSpeedInput{};
  std::array<double, kFlowRows> LowSpeedInput{};
  std::array<double, kFlowRows> WeightedInput{};
  std::array<double, kDutyBands> BandEnergy{};  // always 0
  double EnergyAtFullSpeed = 0.0;
  double EnergyAtReducedSpeed = 0.0;
  double AnnualEnergy = 0.0;
  double AnnualEnergyCost = 0.0;
};

// The tables of the drive and of every baseline method. A pump analysis keeps its throttling
// valve in OutletDampers and leaves InletGuideVanes untouched.
struct MethodTables {
  MethodTable Drive;
  MethodTable ConstantVolume;
  MethodTable Cycling;
  MethodTable OutletDampers;
  MethodTable InletGuideVanes;
  TwoSpeedTable TwoSpeed;
  DriveColumns DriveDetail;
};

// The inputs of the power models, read from the step-2 fields at each calculation; powers in
// HP, efficiencies as fractions unless noted.
struct MethodInputs {
  double ShaftPower = 0.0;
  double MotorPower = 0.0;
  double MotorEfficiency = 0.0;
  double DriveEfficiency = 0.0;
  double DrivePower = 0.0;                // read, takes no part in any model
  double HighSpeedMotorEfficiency = 0.0;  // percent
  double LowSpeedMotorEfficiency = 0.0;   // percent
  double TimeAtFullSpeed = 0.0;           // percent
  double TimeAtReducedSpeed = 0.0;        // percent
  double TimeStopped = 0.0;               // percent
  double FullLoadMotorLoss = 0.0;
  double HighSpeedRatio = 1.0;
  double LowSpeedRatio = 1.0;
};

// Step-4 cost entries: initial rows 1..5 and annual rows 1..4, comparison (C) and drive (D).
struct CostItems {
  std::array<double, 5> InitialComparison{};  // A131..A135
  std::array<double, 5> InitialDrive{};       // A126..A130
  std::array<double, 4> AnnualComparison{};   // A140..A143
  std::array<double, 4> AnnualDrive{};        // A136..A139
  double TotalInitialComparison = 0.0;
  double TotalInitialDrive = 0.0;
  double TotalAnnualComparison = 0.0;
  double TotalAnnualDrive = 0.0;
};

inline constexpr int kPaybackYears = 6;  // years 0..5
inline constexpr double kNeverPaysBack = 10000.0;

// Money results of the analysis, in the user's currency.
struct CostResults {
  double CostPerKWh = 0.0;
  double IncentivePerPower = 0.0;
  double DriveCost = 0.0;
  CostItems Costs;
  double ComparisonKWh = 0.0;
  double InitialCostSavings = 0.0;
  double AnnualCostSavings = 0.0;
  double EnergyCostSavings = 0.0;
  double UtilityIncentive = 0.0;
  double SimplePayback = 0.0;
  std::array<double, kPaybackYears> PaybackSeries{};
};

}  // namespace kavro
