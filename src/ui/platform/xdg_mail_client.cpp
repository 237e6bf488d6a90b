/*
 * Sends a mail by running xdg-email and turns its exit code into the program's mail result codes.
 * Send finds the program and starts it with the arguments from XdgEmailArguments. It then waits in
 * a local event loop until the process ends or fails to start, and maps the outcome through
 * XdgEmailResult.
 */
#include "platform/xdg_mail_client.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kavro {

namespace {

// xdg-utils exit codes.
constexpr int kXdgSuccess = 0;
constexpr int kXdgSyntaxError = 1;
constexpr int kXdgFileMissing = 2;
constexpr int kXdgToolMissing = 3;
constexpr int kXdgNoPermission = 5;

QString AddressArgument(const std::string& address) {
  static const QString kMailto = QStringLiteral("mailto:");
  QString result = QString::fromStdString(address).trimmed();
  // The loop strips a repeated prefix such as "mailto:mailto:x" as well. The trim after each cut
  // also removes spaces between prefixes.
  while (result.startsWith(kMailto, Qt::CaseInsensitive)) {
    result = result.mid(kMailto.size()).trimmed();
  }
  return result;
}

}  // namespace

int XdgEmailResult(int exitCode) {
  switch (exitCode) {
    case kXdgSuccess: return kMailSuccess;
    case kXdgSyntaxError: return kMailInvalidMessage;
    case kXdgFileMissing: return kMailAttachmentNotFound;
    case kXdgToolMissing: return kMailNotAvailable;
    case kXdgNoPermission: return kMailAttachmentOpenFailure;
    default: return kMailClientFailed;  // 4, the mail tool failed, and anything unforeseen
  }
}

QStringList XdgEmailArguments(const MailMessage& message) {
  // Qt hands arguments to the process in UTF-8 whatever the locale; xdg-email must not recode.
  QStringList arguments{QStringLiteral("--utf8")};
  const auto option = [&arguments](const char* name, const QString& value) {
    if (!value.isEmpty()) arguments << QString::fromLatin1(name) << value;
  };
  option("--subject", QString::fromStdString(message.Subject));
  option("--body", QString::fromStdString(message.Body));
  option("--attach",
         message.AttachmentPath.empty()
             ? QString()
             : QFileInfo(QString::fromStdString(message.AttachmentPath)).absoluteFilePath());
  const QString address = AddressArgument(message.Address);
  if (!address.isEmpty()) arguments << address;
  return arguments;
}

int XdgMailClient::Send(const MailMessage& message) {
  // A name with a slash is used as it stands. Otherwise an empty PATH lookup means the tool is not
  // installed.
  const QString program =
      program_.contains(QLatin1Char('/')) ? program_ : QStandardPaths::findExecutable(program_);
  if (program.isEmpty()) return kMailNotAvailable;

  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  // errorOccurred also fires for errors while the process is still running, so the loop quits only
  // once the process has stopped. The finished signal covers a normal end.
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process] {
    if (process.state() == QProcess::NotRunning) loop.quit();
  });
  process.start(program, XdgEmailArguments(message));
  // If the process is already not running, its signals have passed, so the loop is skipped rather
  // than left waiting for a quit that never comes.
  if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);

  if (process.error() == QProcess::FailedToStart) return kMailNotAvailable;
  if (process.exitStatus() == QProcess::CrashExit) return kMailClientFailed;
  return XdgEmailResult(process.exitCode());
}

}  // namespace kavro
