// The model work done on every new analysis and on every result label.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/analysis_state.h"
#include "model/number_format.h"
#include "model/parameter_tables.h"

namespace {

void RebuildParameterList(benchmark::State& run) {
  auto state = std::make_unique<kavro::AnalysisState>();
  kavro::BuildParameterList(*state, true);
  state->PumpAnalysisActive = true;
  for (auto _ : run) {
    kavro::BuildParameterList(*state, false);
    benchmark::DoNotOptimize(state->ParameterList[76].Value);
  }
}
BENCHMARK(RebuildParameterList);

void FormatResultLabels(benchmark::State& run) {
  const kavro::NumberSeparators separators{",", "."};
  double value = 1234567.891;
  for (auto _ : run) {
    // A results page shows about forty numbers.
    for (int i = 0; i < 40; ++i) {
      benchmark::DoNotOptimize(kavro::FormatGroupedNumber(value + i, 2, separators));
    }
  }
}
BENCHMARK(FormatResultLabels);

}  // namespace
