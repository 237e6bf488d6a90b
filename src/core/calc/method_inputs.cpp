/*
 * Reads the step-2 and two-speed form fields into the method inputs and copies the two-speed
 * fields into state.TwoSpeed. It then derives the full-load motor loss and the speed ratios. The
 * loss needs MotorEfficiency and MotorPower, so it comes after the reads. The low speed ratio
 * comes from the checked pole configuration.
 */
#include "calc/method_inputs.h"

#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/field_values.h"
#include "model/form_texts.h"

namespace kavro {

namespace {

// The low speed of the checked pole configuration; no configuration runs at full speed.
double LowSpeedRatioOf(const FormTexts& form) {
  if (form.IsChecked("SELECTION_MTR_01")) return 0.5;        // 2 pole / 4 pole
  if (form.IsChecked("SELECTION_MTR_02")) return 0.5;        // 4 pole / 8 pole
  if (form.IsChecked("SELECTION_MTR_03")) return 2.0 / 3.0;  // 4 pole / 6 pole
  return 1.0;
}

}  // namespace

void ReadMethodInputs(AnalysisState& state, const FormTexts& form) {
  MethodInputs& in = state.Inputs;
  in.ShaftPower = ReadPower(state, form, "A122");
  in.MotorPower = ReadPower(state, form, "A105");
  // These percent fields become fractions here. The two-speed efficiencies and time shares below
  // stay in percent, and TwoSpeedRow divides them by 100 itself.
  in.MotorEfficiency = ReadValue(state, form, "A106") / 100.0;
  in.DriveEfficiency = ReadValue(state, form, "A107") / 100.0;
  in.DrivePower = ReadPower(state, form, "A125");
  in.HighSpeedMotorEfficiency = ReadValue(state, form, "A170");
  in.LowSpeedMotorEfficiency = ReadValue(state, form, "A171");
  in.TimeAtFullSpeed = ReadValue(state, form, "A172");
  in.TimeAtReducedSpeed = ReadValue(state, form, "A173");
  in.TimeStopped = ReadValue(state, form, "A176");

  TwoSpeedValues& twoSpeed = state.TwoSpeed;
  twoSpeed.HighSpeedMotorEfficiency = in.HighSpeedMotorEfficiency;
  twoSpeed.LowSpeedMotorEfficiency = in.LowSpeedMotorEfficiency;
  twoSpeed.TimeAtFullSpeed = in.TimeAtFullSpeed;
  twoSpeed.TimeAtReducedSpeed = in.TimeAtReducedSpeed;
  twoSpeed.TimeStopped = in.TimeStopped;

  // Worked: a 90 % efficient 10 HP motor gives 0.1 x 10 / 0.9 ≈ 1.11 HP lost at full load.
  in.FullLoadMotorLoss = Divide((1.0 - in.MotorEfficiency) * in.MotorPower, in.MotorEfficiency);
  in.HighSpeedRatio = 1.0;
  in.LowSpeedRatio = LowSpeedRatioOf(form);
}

}  // namespace kavro
