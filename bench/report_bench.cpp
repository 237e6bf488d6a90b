// The report's share of a delivery: filling the template and writing it in each format.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "render/report_export.h"
#include "support/report_fixture.h"

namespace kavro {
namespace {

// The report is prepared afresh in every iteration, so filling the template is timed along with
// the export. Every pass writes over the same file in the fixture's temporary folder.
void ReportExport(benchmark::State& run, ExportFormat format, const char* name) {
  test::ReportFixture fixture;
  const QString path = fixture.temp.filePath(QString::fromLatin1(name));
  for (auto _ : run) {
    const PreparedReport report = fixture.Prepare();
    benchmark::DoNotOptimize(ExportReport(report, format, path));
  }
}
BENCHMARK_CAPTURE(ReportExport, Pdf, ExportFormat::Pdf, "report.pdf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportExport, Rtf, ExportFormat::Rtf, "report.rtf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportExport, Xls, ExportFormat::Xls, "report.xls")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportExport, Xlsx, ExportFormat::Xlsx, "report.xlsx")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavro

int main(int argc, char** argv) {
  // A QT_QPA_PLATFORM that is already set is kept; otherwise the offscreen platform lets the
  // benchmarks run without a display. The application is built before benchmark::Initialize, so it
  // sees the arguments first.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
