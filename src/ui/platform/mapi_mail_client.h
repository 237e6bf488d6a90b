#pragma once

#include "output/mail_client.h"

namespace kavro {

// Windows: hands the mail to the default mail client through Simple MAPI ("MAPISendMail" of
// "MAPI32.DLL", loaded when needed), which shows its compose window over the active window.
class MapiMailClient : public MailClient {
 public:
  int Send(const MailMessage& message) override;
};

}  // namespace kavro
