#pragma once

#include <string>

#include "output/platform_messages.h"

namespace kavro {

class Feedback;
class MailClient;
class TranslationTable;

// Hands one mail with the report attached to the user's mail client and tells the user what
// went wrong, in the words of `holder` (the translation holder's table): an information box
// with the platform's NoMailMessage when there is no mail system, an error box "IDS_52" + the
// result's text + "]" for a result above 3. Results 1, 2 and 3 (cancelled, general failure,
// logon failure) show nothing. Returns the result.
int SendMailWithAttachment(MailClient& client, Feedback& feedback, const TranslationTable& holder,
                           const std::string& subject, const std::string& messageText,
                           const std::string& attachmentPath, const std::string& address,
                           Platform platform = kRunningPlatform);

}  // namespace kavro
