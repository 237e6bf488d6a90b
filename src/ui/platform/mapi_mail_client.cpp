#include "platform/mapi_mail_client.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

// mapi.h needs the Windows types first.
// clang-format off
#include <windows.h>
#include <mapi.h>
// clang-format on

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

namespace kavro {

namespace {

// Simple MAPI takes texts in the ANSI code page.
QByteArray Ansi(const std::string& utf8) { return QString::fromStdString(utf8).toLocal8Bit(); }

}  // namespace

int MapiMailClient::Send(const MailMessage& message) {
  QLibrary library(QStringLiteral("MAPI32.DLL"));
  if (!library.load()) return kMailNotAvailable;
  const auto sendMail = reinterpret_cast<LPMAPISENDMAIL>(library.resolve("MAPISendMail"));
  if (!sendMail) return kMailNotAvailable;

  QByteArray subject = Ansi(message.Subject);
  QByteArray body = Ansi(message.Body);
  QByteArray name = Ansi(message.Address);
  QByteArray address = "SMTP:" + name;
  const QString path = QFileInfo(QString::fromStdString(message.AttachmentPath)).absoluteFilePath();
  QByteArray pathName = QDir::toNativeSeparators(path).toLocal8Bit();
  QByteArray fileName = QFileInfo(path).fileName().toLocal8Bit();

  MapiRecipDesc recipient{};
  recipient.ulRecipClass = MAPI_TO;
  recipient.lpszName = name.data();
  recipient.lpszAddress = address.data();

  MapiFileDesc attachment{};
  attachment.nPosition = static_cast<ULONG>(-1);  // not placed in the text
  attachment.lpszPathName = pathName.data();
  attachment.lpszFileName = fileName.data();

  MapiMessage mail{};
  mail.lpszSubject = subject.data();
  mail.lpszNoteText = body.data();
  // Without an address the user picks the recipient in the mail client; an empty "SMTP:"
  // recipient would only make the mail fail.
  if (!message.Address.empty()) {
    mail.nRecipCount = 1;
    mail.lpRecips = &recipient;
  }
  mail.nFileCount = 1;
  mail.lpFiles = &attachment;

  QWidget* parent = QApplication::activeWindow();
  const ULONG_PTR window = parent ? static_cast<ULONG_PTR>(parent->winId()) : 0;
  return static_cast<int>(sendMail(0, window, &mail, MAPI_LOGON_UI | MAPI_DIALOG, 0));
}

}  // namespace kavro

#endif
