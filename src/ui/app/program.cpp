/*
 * Parses the command line and picks a run mode: help and version print and return, an invalid line
 * prints its error with the usage and returns 2, the batch modes run their commands, and the
 * desktop mode opens the window. The desktop path builds the Qt application, the start-up picture,
 * the scratch folder and the global analysis state before the main window, and finalises the state
 * after the event loop.
 */
#include "app/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/batch_export.h"
#include "app/batch_results.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/private_temp_folder.h"
#include "app/splash_window.h"
#include "i18n/language.h"
#include "model/analysis_state.h"
#include "model/fatal_error.h"
#include "model/product.h"
#include "platform/program_settings.h"
#include "platform/system_locale.h"

namespace kavro {

namespace {

constexpr char kApplicationTitle[] = KAVRO_PRODUCT_NAME " (Advanced)";

bool DisplayAvailable() {
#ifdef Q_OS_LINUX
  // On Linux any one of these variables counts as a display; other platforms always assume one.
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#else
  return true;
#endif
}

void ShowFatalError(const std::string& message) {
  QMessageBox::critical(nullptr, QStringLiteral("Error"), QString::fromStdString(message));
}

int RunDesktop(int argc, char** argv, const CommandLine& commandLine) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "kavro-tallowin: no display found (DISPLAY is not set), so the desktop "
                 "program cannot open its window.\nThe batch modes run without one.\n\n%s",
                 UsageText().c_str());
    return EXIT_FAILURE;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));

  QSettings store(QStringLiteral("NORLIND"), QStringLiteral("VADEZO"));
  ProgramSettings settings(store);
  // The start-up picture already speaks the stored language.
  SplashWindow splash(LanguageColumn(settings.StoredLanguage()));
  splash.show();
  // Lets the start-up picture paint before the slower start-up work below.
  QApplication::processEvents();

  // A private scratch folder for report pictures and mail attachments, removed at exit, also
  // when the session ends the program with a signal.
  RemoveStaleTempFolders();
  // Stale folders are removed before this process makes its own; the folder is removed when
  // tempDir is destroyed as this function returns, after FinaliseAnalysisState.
  const std::unique_ptr<QTemporaryDir> tempDir = MakePrivateTempFolder();
  EndCleanlyOnSignals(tempDir->path(), true);
  AnalysisState& state = GlobalAnalysisState();
  SystemLocale locale;
  InitialiseAnalysisState(
      state, {QCoreApplication::applicationDirPath().toStdString(), tempDir->path().toStdString()},
      locale);
  state.CommandLineFile = commandLine.File;
  SetFatalErrorHandler(ShowFatalError);

  int exitCode = 0;
  {
    MainWindow mainWindow(state, MainWindowServices{settings, locale});
    mainWindow.show();
    splash.finish(&mainWindow);
    exitCode = QApplication::exec();
  }
  FinaliseAnalysisState(state);
  return exitCode;
}

}  // namespace

int RunProgram(int argc, char** argv) {
  // argv[0], the program path, is left out of the parsed arguments.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const CommandLine commandLine = ParseCommandLine(arguments);
  switch (commandLine.RunMode) {
    case CommandLine::Mode::Help: std::fputs(UsageText().c_str(), stdout); return EXIT_SUCCESS;
    case CommandLine::Mode::Version: std::puts(KAVRO_VERSION); return EXIT_SUCCESS;
    case CommandLine::Mode::Invalid:
      std::fprintf(stderr, "kavro-tallowin: %s\n\n%s", commandLine.Error.c_str(),
                   UsageText().c_str());
      // Exit code 2 marks a usage error, distinct from EXIT_FAILURE.
      return 2;
    case CommandLine::Mode::Results:
      return RunResultsCommand(argc, argv, commandLine.Inputs, commandLine.DutyLog);
    case CommandLine::Mode::Summary: return RunSummaryCommand(argc, argv, commandLine.Inputs);
    case CommandLine::Mode::Export:
      return RunExportCommand(argc, argv, commandLine.ExportFormat, commandLine.ExportOutput,
                              commandLine.File);
    // Only the desktop mode falls through to open the window.
    case CommandLine::Mode::Desktop: break;
  }
  return RunDesktop(argc, argv, commandLine);
}

}  // namespace kavro
