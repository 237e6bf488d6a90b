// The report's share of a delivery: filling the template and writing the PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "output/report_export.h"
#include "support/report_fixture.h"

namespace kavro {
namespace {

void BM_ReportPdfExport(benchmark::State& run) {
  test::ReportFixture fixture;
  const QString path = fixture.temp.filePath(QStringLiteral("report.pdf"));
  for (auto _ : run) {
    const PreparedReport report = fixture.Prepare();
    benchmark::DoNotOptimize(ExportReport(report, ExportFormat::Pdf, path));
  }
}
BENCHMARK(BM_ReportPdfExport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavro

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
