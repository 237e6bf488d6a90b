#pragma once

#include <string>

namespace kavro {

// Results of one mail, as Simple MAPI numbers them; the platform clients translate theirs.
inline constexpr int kMailSuccess = 0;
inline constexpr int kMailUserAbort = 1;
inline constexpr int kMailFailure = 2;
inline constexpr int kMailLogonFailure = 3;
inline constexpr int kMailAttachmentNotFound = 11;
inline constexpr int kMailAttachmentOpenFailure = 12;
inline constexpr int kMailInvalidMessage = 17;
// No mail system at all: no mail library, no mail entry point, no mail tool.
inline constexpr int kMailNotAvailable = -1;
// The mail tool ran but could not hand the mail over. Outside the MAPI numbers on purpose: MAPI's
// general failure (2) stays silent, this one must reach the user.
inline constexpr int kMailClientFailed = 256;

// One mail for the user's mail client to compose; texts in UTF-8.
struct MailMessage {
  std::string Subject;
  std::string Body;
  std::string Address;         // the recipient; may be empty
  std::string AttachmentPath;  // full path of the one attached file
};

// The system's mail interface: hands a message to the user's mail client, which shows it for
// sending, and returns the result as above.
class MailClient {
 public:
  virtual ~MailClient() = default;
  virtual int Send(const MailMessage& message) = 0;
};

}  // namespace kavro
