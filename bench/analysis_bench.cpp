/*
 * Times one full recalculation of a fan and of a pump analysis from the test fixture, followed by
 * the savings step. The view draws nothing and the feedback only records. The design-point flag is
 * set again before every pass, as if the design point had just been edited. A failed calculation
 * marks the run as an error once timing ends.
 */
#include <benchmark/benchmark.h>

#include "calc/savings.h"
#include "i18n/translation_table.h"
#include "support/analysis_fixtures.h"
#include "support/recording_feedback.h"
#include "workflow/recalculate.h"

namespace kavro {
namespace {

// Accepts every chart, page and field request and does nothing with it, so the timing holds only
// the calculation.
class NoCharts : public RecalculationView {
 public:
  void DrawCurves(const PerformanceCurveLines&, const ControlCurveLines&) override {}
  void ShowSystemDataStep() override {}
  void ShowPage(int) override {}
  void NoteField(std::string_view, const std::string&) override {}
  void DrawAttention(std::string_view) override {}
};

// One full calculation of a typed-in analysis: design point, curve, duty cycle, every method
// table, energies, cost totals, savings and payback.
void RunAnalysis(benchmark::State& run, Application application) {
  test::AnalysisFixture fixture(application);
  fixture.state->MainWindowReady = true;
  test::RecordingFeedback feedback;
  NoCharts view;
  const TranslationTable messages;
  for (auto _ : run) {
    fixture.state->Curve.DesignPointChanged = true;
    Recalculate(*fixture.state, fixture.form, feedback, messages, view);
    ShowSavings(*fixture.state, fixture.form, messages);
    benchmark::DoNotOptimize(fixture.state->Money.SimplePayback);
  }
  if (fixture.state->CalculationFailed) run.SkipWithError("calculation failed");
}

void BM_FanAnalysis(benchmark::State& run) { RunAnalysis(run, Application::Fan); }
void BM_PumpAnalysis(benchmark::State& run) { RunAnalysis(run, Application::Pump); }

BENCHMARK(BM_FanAnalysis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PumpAnalysis)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavro
