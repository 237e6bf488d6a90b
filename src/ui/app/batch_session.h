#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/batch_feedback.h"
#include "i18n/translation_table.h"
#include "platform/program_settings.h"
#include "platform/system_locale.h"

namespace kavro {

class MainWindow;

// Exit codes of the batch commands.
inline constexpr int kBatchCannotLoad = 2;
inline constexpr int kBatchInvalidData = 3;
inline constexpr int kBatchCalculationFailed = 4;
inline constexpr int kBatchExportFailed = 5;

// What the batch commands share: the program on the offscreen platform with a copy of the
// user's options (read, never changed), its main window never shown to anyone, and the
// analysis opened as the Open command does and moved to a step through the page-change checks.
class BatchSession {
 public:
  BatchSession(int& argc, char** argv);
  ~BatchSession();

  // Forgets the messages of the analysis before: each file of a run has its own.
  void BeginAnalysis();
  // 0 when the analysis is open at `page`; otherwise the exit code, and FailureMessage says why.
  int OpenAt(const std::string& file, int page);
  // The two halves of OpenAt, for a change to the analysis in between as if typed.
  int Open(const std::string& file);
  int MoveTo(int page);
  // The messages of the failure, one per line, or the reason when the window showed none.
  std::string FailureMessage() const;
  // Prints FailureMessage on stderr, one line each, and returns `code`.
  int Fail(int code) const;
  // The messages the window would have shown so far, each once, in order.
  std::vector<std::string> Warnings() const;
  // Prints the warnings on stderr, one line each.
  void ReportWarnings() const;

  MainWindow& Window() { return *window_; }

 private:
  std::unique_ptr<QTemporaryDir> tempDir_;
  QApplication application_;
  SystemLocale locale_;
  QSettings store_;
  ProgramSettings settings_;
  TranslationTable messages_;
  BatchFeedback feedback_;
  std::unique_ptr<MainWindow> window_;
  const char* failureReason_ = "";
};

}  // namespace kavro
