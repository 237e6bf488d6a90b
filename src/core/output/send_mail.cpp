/*
 * Sends one mail through the client and turns its result into a message box, looking each text up
 * in the given table.
 */
#include "output/send_mail.h"

#include "i18n/translation_table.h"
#include "model/form_texts.h"
#include "output/mail_client.h"
#include "output/mail_result.h"

namespace kavro {

int SendMailWithAttachment(MailClient& client, Feedback& feedback, const TranslationTable& holder,
                           const std::string& subject, const std::string& messageText,
                           const std::string& attachmentPath, const std::string& address,
                           Platform platform) {
  const int result = client.Send(MailMessage{subject, messageText, address, attachmentPath});
  // A missing mail system is reported as information and not as an error.
  if (result == kMailNotAvailable) {
    feedback.ShowText(holder.LookUpText(NoMailMessage(platform)), MessageKind::Information);
  } else if (result > kMailLogonFailure) {
    // The box text is the IDS_52 text, then the result's own text, then a closing "]".
    feedback.ShowText(holder.LookUpText("IDS_52") + holder.LookUpText(MailResultKey(result)) + "]",
                      MessageKind::Error);
  }
  return result;
}

}  // namespace kavro
