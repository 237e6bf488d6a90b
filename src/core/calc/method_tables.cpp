/*
 * Builds every method table of one calculation. It makes one PowerModel from the fitted curve and
 * the inputs, then calls each row function for p from 100 down to 1. The descending order lets a
 * design-limit row copy the power of the row above.
 */
#include "calc/method_tables.h"

#include <optional>

#include "calc/efficiency_curve.h"
#include "calc/method_rows.h"
#include "model/analysis_state.h"
#include "model/field_values.h"

namespace kavro {

MethodTablesOutcome BuildMethodTables(AnalysisState& state, bool horizontal) {
  const PerformanceCurve& curve = state.Curve;
  const bool fan = ActiveApplication(state) == Application::Fan;
  const PowerModel model{curve,
                         state.Inputs,
                         horizontal,
                         fan,
                         curve.DesignHead,
                         curve.DesignFlow,
                         curve.StaticSetpointHead,
                         curve.RemovedPressureDrop,
                         PowerConstant(state)};
  MethodTables& tables = state.Tables;
  // Made at the first drive row, after its head has been checked.
  std::optional<EfficiencyCurve> efficiency;
  for (int p = 100; p >= 1; --p) {
    const double hd = DriveHeadFraction(model, p / 100.0);
    // A negative drive head stops the build before any method row of that p is written.
    if (hd < 0.0) return MethodTablesOutcome::NegativeSystemHead;
    // The efficiency curve is made only once a head has passed, so a failure at row 100 never
    // builds it.
    if (!efficiency) efficiency = MakeEfficiencyCurve(curve);
    DriveRow(model, *efficiency, p, hd, tables.Drive, tables.DriveDetail);
    TwoSpeedRow(model, p, tables.TwoSpeed);
    ThrottledRow(model, *efficiency, p, tables.OutletDampers);
    CyclingRow(model, p, tables.Cycling);
    ConstantVolumeRow(model, p, tables.ConstantVolume);
    if (fan) InletGuideVaneRow(model, p, tables.InletGuideVanes);
  }
  return MethodTablesOutcome::Built;
}

}  // namespace kavro
