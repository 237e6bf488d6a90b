/*
 * Sets up a private offscreen run of the program and drives its main window for the batch
 * commands. The order of the members matters: the temporary folder is made first,
 * PrepareEnvironment sets the platform variables before QApplication is constructed, and the
 * settings store lives inside that folder. Open and MoveTo record a failure reason and return an
 * exit code, while the window's messages collect in the BatchFeedback, from which Warnings,
 * FailureMessage and Fail read.
 */
#include "app/batch_session.h"

#include <QTabWidget>
#include <algorithm>
#include <cstdio>

#include "app/component_lookup.h"
#include "app/main_window.h"
#include "app/private_temp_folder.h"
#include "model/analysis_state.h"
#include "platform/message_tables.h"
#include "workflow/analysis_window.h"
#include "workflow/open_analysis.h"
#include "workflow/wizard.h"

namespace kavro {

namespace {

// The offscreen platform and a runtime folder, set before the application starts.
int& PrepareEnvironment(int& argc, const QTemporaryDir& tempDir) {
  RemoveStaleTempFolders();
  EndCleanlyOnSignals(tempDir.path(), false);
  // qEnvironmentVariableIsEmpty is true for an unset or empty variable, so a platform the caller
  // chose is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", tempDir.path().toLocal8Bit());
  }
  // The window is never shown: what the platform says about showing it is no result.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
  });
  // argc comes back by reference because QApplication keeps an int& to it, which is why this
  // helper runs inside the member initialiser list.
  return argc;
}

}  // namespace

BatchSession::BatchSession(int& argc, char** argv)
    : tempDir_(MakePrivateTempFolder()),
      application_(PrepareEnvironment(argc, *tempDir_), argv),
      store_(tempDir_->filePath(QStringLiteral("VADEZO.conf")), QSettings::IniFormat),
      settings_(store_),
      messages_(LoadTranslationTable(QStringLiteral("TFANFORM"))),
      feedback_(messages_) {
  AnalysisState& state = GlobalAnalysisState();
  InitialiseAnalysisState(
      state, {QCoreApplication::applicationDirPath().toStdString(), tempDir_->path().toStdString()},
      locale_);
  const QSettings userStore(QStringLiteral("NORLIND"), QStringLiteral("VADEZO"));
  // The user's stored options are copied key by key into the private store; userStore itself is
  // only read.
  for (const QString& key : userStore.allKeys()) store_.setValue(key, userStore.value(key));
  store_.setValue(QStringLiteral("SETUP/PRG/MC"), false);  // no first-run question
  // The window gets feedback_, so each message it would show lands in the BatchFeedback instead.
  window_ = std::make_unique<MainWindow>(state, MainWindowServices{settings_, locale_, &feedback_});
  window_->show();
}

BatchSession::~BatchSession() = default;

std::vector<std::string> BatchSession::Warnings() const {
  // Opening and the page change may show the same message; it is one warning.
  std::vector<std::string> warnings;
  for (const std::string& message : feedback_.Messages()) {
    // The linear search keeps each message at the place it first appeared.
    if (std::find(warnings.begin(), warnings.end(), message) == warnings.end()) {
      warnings.push_back(message);
    }
  }
  return warnings;
}

void BatchSession::ReportWarnings() const {
  for (const std::string& warning : Warnings()) std::fprintf(stderr, "%s\n", warning.c_str());
}

void BatchSession::BeginAnalysis() {
  feedback_.Clear();
  failureReason_ = "";
}

std::string BatchSession::FailureMessage() const {
  const std::vector<std::string> messages = Warnings();
  if (messages.empty()) return failureReason_;
  std::string text;
  // Messages are joined with newlines: "A" and "B" give "A\nB".
  for (const std::string& message : messages) text += (text.empty() ? "" : "\n") + message;
  return text;
}

int BatchSession::Fail(int code) const {
  const std::vector<std::string> messages = Warnings();
  // With no window messages, the reason recorded by Open or MoveTo is printed; it is empty if
  // neither failed.
  if (messages.empty()) std::fprintf(stderr, "kavro-tallowin: %s\n", failureReason_);
  for (const std::string& message : messages) {
    std::fprintf(stderr, "kavro-tallowin: %s\n", message.c_str());
  }
  return code;
}

int BatchSession::OpenAt(const std::string& file, int page) {
  if (const int failed = Open(file)) return failed;
  return MoveTo(page);
}

int BatchSession::Open(const std::string& file) {
  AnalysisWindow& analysis = window_->Analysis();
  // Any outcome other than Opened counts as a load failure (2).
  if (OpenAnalysisFile(analysis, file, window_->FileMessages(), *window_) != OpenResult::Opened) {
    failureReason_ = "the analysis file cannot be loaded";
    return kBatchCannotLoad;
  }
  return 0;
}

int BatchSession::MoveTo(int page) {
  AnalysisWindow& analysis = window_->Analysis();
  window_->ShowPage(page);
  // A failed calculation is checked before the page, so it reports 4 even though the page may also
  // have stayed behind.
  CalcPanelChange(analysis, page);
  if (analysis.state.CalculationFailed) {
    failureReason_ = "the calculation failed";
    return kBatchCalculationFailed;
  }
  auto* pages = FindComponent<QTabWidget>(*window_, QStringLiteral("CalcPanel"));
  // If the checks refused the change, the tab widget stays on another page, and that is read as
  // invalid data (3).
  if (pages == nullptr || pages->currentIndex() != page) {
    failureReason_ = "the system data are incomplete or invalid";
    return kBatchInvalidData;
  }
  return 0;
}

}  // namespace kavro
