/*
 * Gives each process a scratch folder in the system temp directory, named from a fixed prefix, the
 * process id and six random characters. At start-up, folders with that name pattern whose process
 * no longer runs and which belong to the current user are removed. A signal handler writes only
 * the signal number into a pipe; a detached thread waits on the pipe, then ends the program and
 * removes the folder.
 */
#include "app/private_temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kavro {

namespace {

constexpr char kPrefix[] = "kavro-tallowin-";

#ifndef Q_OS_WIN
int signalPipe[2] = {-1, -1};

void OnSignal(int signal) {
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &number, 1);
}

// Signal 0 only probes for the process; EPERM means it exists under another user and still counts
// as running.
bool ProcessRuns(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }
#endif

}  // namespace

std::unique_ptr<QTemporaryDir> MakePrivateTempFolder() {
  return std::make_unique<QTemporaryDir>(
      QDir(QDir::tempPath())
          .filePath(QStringLiteral("%1%2-XXXXXX")
                        .arg(QLatin1String(kPrefix))
                        .arg(QCoreApplication::applicationPid())));
}

void RemoveStaleTempFolders() {
#ifndef Q_OS_WIN
  // Group 1 captures the process id; the six characters are what QTemporaryDir puts in place of
  // XXXXXX.
  static const QRegularExpression kName(
      QStringLiteral("^%1(\\d+)-[A-Za-z0-9]{6}$").arg(QLatin1String(kPrefix)));
  const QDir temp(QDir::tempPath());
  for (const QString& name : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QRegularExpressionMatch match = kName.match(name);
    if (!match.hasMatch()) continue;
    const QString path = temp.filePath(name);
    struct stat info {};
    // lstat does not follow a symbolic link, so a link with a matching name is skipped like any
    // folder owned by another user.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid()) {
      continue;  // not a folder of ours
    }
    if (ProcessRuns(match.captured(1).toLongLong())) continue;
    std::error_code error;
    std::filesystem::remove_all(QFile::encodeName(path).toStdString(), error);
  }
#endif
}

void EndCleanlyOnSignals(const QString& folder, bool viaEventLoop) {
#ifndef Q_OS_WIN
  // Only the first call installs anything; a later call, or a pipe that cannot be made, returns
  // without handlers.
  if (signalPipe[0] >= 0 || ::pipe(signalPipe) != 0) return;
  const std::string path = QFile::encodeName(folder).toStdString();
  std::thread([path, viaEventLoop] {
    unsigned char number = 0;
    while (::read(signalPipe[0], &number, 1) != 1) {
    }
    // Follows the shell convention, e.g. SIGTERM (15) ends with 143.
    const int code = 128 + number;
    if (viaEventLoop && QCoreApplication::instance() != nullptr) {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
          Qt::QueuedConnection);
      // If the loop ends normally within the three seconds, the process exits through main and
      // this thread goes with it; otherwise the folder is removed here and _exit ends the process
      // without running destructors.
      std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);
    ::_exit(code);
  }).detach();
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls interrupted by the signal resume instead of failing.
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
#else
  Q_UNUSED(folder);
  Q_UNUSED(viaEventLoop);
#endif
}

}  // namespace kavro
