#pragma once

#include "calc/method_inputs.h"
#include "model/curve_fit.h"
#include "support/analysis_fixtures.h"

namespace kavro::test {

// The typed-in analysis with its curve as the curve build leaves it: the default curve through
// (0, 1.2), the design point (1, 1) and (2, 0), peak efficiency at design flow, the additional
// efficiency point at half of it, no design limit; the method inputs read from the form.
// Fan: 4 in. wg, 0.8 static, 0.4 removed, 68,391.5 cfm, 86 % / 68.8 %, 50 HP shaft, 60 HP motor.
// Pump: 100 ft, 40 static, 10 removed, 891 gpm, 75 % / 60 %, 30 HP shaft, 40 HP motor.
// Both: motor 90 %, drive 96 %, two speeds 90 % / 85 % for 50 % / 50 % of the time, 4/8 poles.
struct MethodsFixture : AnalysisFixture {
  explicit MethodsFixture(Application application) : AnalysisFixture(application) {
    const bool fan = application == Application::Fan;
    PerformanceCurve& curve = state->Curve;
    curve.DesignHead = fan ? 4.0 : 100.0;
    curve.DesignFlow = fan ? 68391.5 : 891.0;
    curve.StaticSetpointHead = fan ? 0.8 : 40.0;
    curve.RemovedPressureDrop = fan ? 0.4 : 10.0;
    curve.ShaftPower = fan ? 50.0 : 30.0;
    curve.DesignEfficiency = fan ? 0.86 : 0.75;
    curve.PeakEfficiency = curve.DesignEfficiency;
    curve.PeakEfficiencyFlow = curve.DesignFlow;
    curve.AdditionalPointFlow = curve.DesignFlow / 2.0;
    curve.AdditionalPointEfficiency = fan ? 0.688 : 0.6;
    curve.NormalisedCurvePoints = {1.2, 1.0, 0.0, 0.0, 1.0, 2.0};
    Refit(true);
  }

  // Fits the curve again and re-reads the inputs, after a change of the points or the form.
  void Refit(bool horizontal) {
    FitCurve(state->Curve, horizontal);
    ReadMethodInputs(*state, form);
  }
};

}  // namespace kavro::test
