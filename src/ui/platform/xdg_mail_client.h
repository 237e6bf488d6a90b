#pragma once

#include <QString>
#include <QStringList>

#include "output/mail_client.h"

namespace kavro {

// The mail result of an exit code of xdg-email.
int XdgEmailResult(int exitCode);

// The arguments for xdg-email: "--utf8", then "--subject", "--body" and "--attach" with their
// values, then the address. Empty subject, body and address are left out (xdg-email rejects
// empty option values); a "mailto:" in front of the address is dropped so that xdg-email always
// encodes the address and nothing in it can add fields or attachments of its own.
QStringList XdgEmailArguments(const MailMessage& message);

// Hands the mail to the desktop's mail client through xdg-email, run directly (never through a
// shell). Waits until xdg-email has handed the mail over, keeping the windows painted but taking
// no user input meanwhile, as a modal mail dialog would.
class XdgMailClient : public MailClient {
 public:
  // `program` is looked up on PATH unless it names a path.
  explicit XdgMailClient(QString program = QStringLiteral("xdg-email"))
      : program_(std::move(program)) {}

  int Send(const MailMessage& message) override;

 private:
  QString program_;
};

}  // namespace kavro
