#include "app/batch_results.h"

#include <QApplication>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/batch_feedback.h"
#include "app/main_window.h"
#include "app/widget_form.h"
#include "app/wizard.h"
#include "calc/analysis_window.h"
#include "i18n/message_tables.h"
#include "model/analysis_state.h"
#include "model/system_locale.h"
#include "storage/open_analysis.h"
#include "storage/program_settings.h"
#include "storage/results_json.h"

namespace kavro {

namespace {

constexpr int kCannotLoad = 2;
constexpr int kInvalidData = 3;
constexpr int kCalculationFailed = 4;

// The user's stored options, copied so that the command reads them but never changes them.
void CopySettings(QSettings& from, QSettings& to) {
  for (const QString& key : from.allKeys()) to.setValue(key, from.value(key));
}

int Fail(const BatchFeedback& feedback, int code, const char* fallback) {
  if (feedback.Messages().empty()) std::fprintf(stderr, "kavro-tallowin: %s\n", fallback);
  for (const std::string& message : feedback.Messages()) {
    std::fprintf(stderr, "kavro-tallowin: %s\n", message.c_str());
  }
  return code;
}

}  // namespace

int RunResultsCommand(int argc, char** argv, const std::string& file) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir tempDir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", tempDir.path().toLocal8Bit());
  }
  // The window is never shown: what the platform says about showing it is no result.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
  });
  QApplication application(argc, argv);
  AnalysisState& state = GlobalAnalysisState();
  SystemLocale locale;
  InitialiseAnalysisState(state,
                          {QCoreApplication::applicationDirPath().toStdString(),
                           tempDir.path().toStdString()},
                          locale);
  QSettings userStore(QStringLiteral("NORLIND"), QStringLiteral("VADEZO"));
  QSettings store(tempDir.filePath(QStringLiteral("VADEZO.conf")), QSettings::IniFormat);
  CopySettings(userStore, store);
  store.setValue(QStringLiteral("SETUP/PRG/MC"), false);  // no first-run question
  ProgramSettings settings(store);

  const TranslationTable messages = LoadTranslationTable(QStringLiteral("TFANFORM"));
  BatchFeedback feedback(messages);
  MainWindow window(state, MainWindowServices{settings, locale, &feedback});
  window.show();

  AnalysisWindow& analysis = window.Analysis();
  if (OpenAnalysisFile(analysis, file, window.FileMessages(), window) != OpenResult::Opened) {
    return Fail(feedback, kCannotLoad, "the analysis file cannot be loaded");
  }
  window.ShowPage(kEnergySavingsPage);
  CalcPanelChange(analysis, kEnergySavingsPage);
  if (state.CalculationFailed) {
    return Fail(feedback, kCalculationFailed, "the calculation failed");
  }
  auto* pages = window.findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
  if (pages == nullptr || pages->currentIndex() != kEnergySavingsPage) {
    return Fail(feedback, kInvalidData, "the system data are incomplete or invalid");
  }
  const std::string json = ResultsJson(state, window.Form());
  std::fwrite(json.data(), 1, json.size(), stdout);
  return EXIT_SUCCESS;
}

}  // namespace kavro
