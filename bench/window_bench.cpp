// The window's answer to a field exit: the handler, the recalculation, the charts and the
// repaint of the page in view, until the event queue is idle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/widget_form.h"
#include "model/analysis_state.h"
#include "platform/program_settings.h"
#include "support/fake_locale.h"
#include "support/recording_feedback.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

// The shown main window with an example analysis open on one of its pages.
class OpenWindow {
 public:
  OpenWindow(const char* example, int page) {
    store_.setValue("SETUP/PRG/MC", false);
    store_.setValue("SETUP/PROGRAM/L8", false);  // no guide panel
    store_.setValue("SETUP/PROGRAM/L9", false);  // no units overview
    window_ =
        std::make_unique<MainWindow>(state_, MainWindowServices{settings_, locale_, &feedback_});
    window_->show();
    QApplication::setActiveWindow(window_.get());
    window_->OpenAnalysisFileClick(std::string(KAVRO_EXAMPLES_DIR "/") + example);
    window_->findChild<QTabWidget*>(QStringLiteral("CalcPanel"))->setCurrentIndex(page);
    Settle();
  }

  bool Ready(int page) const {
    return state_.AnalysisActive() && feedback_.messages.empty() &&
           window_->findChild<QTabWidget*>(QStringLiteral("CalcPanel"))->currentIndex() == page;
  }

  // Puts `text` into the field and moves the focus away, as the user leaves it.
  void Exit(const char* field, const QString& text) {
    auto* edit = window_->Form().Find<QLineEdit>(field);
    edit->setFocus(Qt::MouseFocusReason);
    edit->setText(text);
    edit->clearFocus();
  }

  // Runs the events the exit posted: layouts, chart scenes and the repaint, in a few rounds as
  // each may post the next.
  static void Settle() {
    for (int round = 0; round < 4; ++round) QApplication::processEvents();
  }

 private:
  QTemporaryDir folder_;
  QSettings store_{folder_.filePath("VADEZO.conf"), QSettings::IniFormat};
  ProgramSettings settings_{store_};
  test::FakeLocale locale_{NumberSeparators{".", ","}};
  test::RecordingFeedback feedback_;
  AnalysisState state_;
  std::unique_ptr<MainWindow> window_;
};

// Alternates two valid values, so that every exit changes the analysis.
void FieldExit(benchmark::State& run, const char* example, int page, const char* field,
               const char* first, const char* second) {
  OpenWindow window(example, page);
  if (!window.Ready(page)) {
    run.SkipWithError("the example does not open on the page");
    return;
  }
  bool flip = false;
  for (auto _ : run) {
    window.Exit(field, QString::fromLatin1(flip ? first : second));
    OpenWindow::Settle();
    flip = !flip;
  }
  if (!window.Ready(page)) run.SkipWithError("the exit left the page or raised a message");
}
// The system data page shows the small curve and duty charts.
BENCHMARK_CAPTURE(FieldExit, SystemDataPressure, "office-supply-fan-us.SVX", kSystemDataPage,
                  "A120", "3.00", "3.50")
    ->Unit(benchmark::kMillisecond);
// The comparison page shows no chart.
BENCHMARK_CAPTURE(FieldExit, ComparisonDriveCost, "office-supply-fan-us.SVX", kComparisonPage,
                  "A126", "12,000", "12,500")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavro

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
