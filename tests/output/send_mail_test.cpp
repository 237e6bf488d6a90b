/*
 * Tests SendMailWithAttachment against a fake mail client and a feedback sink that records
 * messages. The client's result code is returned unchanged. The function shows no message for
 * success, user abort, general failure and logon failure. For the other codes tested it shows
 * exactly one message: an error naming the code, or an information message when no mail system
 * exists, worded differently on Windows. Message texts come from the translation table handed in,
 * so switching that table to its German column switches the wording.
 */
#include "output/send_mail.h"

#include <gtest/gtest.h>

#include <optional>

#include "output/mail_client.h"
#include "support/fake_mail_client.h"
#include "support/recording_feedback.h"
#include "support/storage_fixtures.h"

namespace kavro {
namespace {

// One result code and the feedback it must produce. The platform defaults to Other, so only the
// case that sets Windows takes the MAPI wording.
struct Outcome {
  const char* name;
  int result;
  std::optional<MessageKind> kind;  // none: no message at all
  const char* text;
  Platform platform = Platform::Other;
};

class SendMailOutcomes : public testing::TestWithParam<Outcome> {};

TEST_P(SendMailOutcomes, TellTheUserOnlyWhatTheMailClientDidNot) {
  const Outcome& c = GetParam();
  test::FakeMailClient client;
  client.result = c.result;
  test::RecordingFeedback feedback;
  // The return value must equal the client's code in every case, including codes with no named
  // constant, such as 4 and 99.
  EXPECT_EQ(SendMailWithAttachment(client, feedback, test::FileMessages(), "S", "M", "/tmp/R.pdf",
                                   "a@b.example", c.platform),
            c.result);
  if (!c.kind) {
    EXPECT_TRUE(feedback.messages.empty());
    return;
  }
  ASSERT_EQ(feedback.messages.size(), 1u);
  EXPECT_EQ(feedback.messages[0].first, c.text);
  EXPECT_EQ(feedback.messages[0].second, *c.kind);
}

// Codes 4 and 99 are given as plain numbers. Code 4 gets its own DISK FULL text, while 99, which
// the mapping does not know, falls to the UNKNOWN text.
INSTANTIATE_TEST_SUITE_P(
    , SendMailOutcomes,
    testing::Values(Outcome{"success", kMailSuccess, std::nullopt, ""},
                    Outcome{"user_abort", kMailUserAbort, std::nullopt, ""},
                    Outcome{"general_failure", kMailFailure, std::nullopt, ""},
                    Outcome{"logon_failure", kMailLogonFailure, std::nullopt, ""},
                    Outcome{"disk_full", 4, MessageKind::Error,
                            "Error detected while sending mail [DISK FULL]"},
                    Outcome{"invalid_message", kMailInvalidMessage, MessageKind::Error,
                            "Error detected while sending mail [INVALID MESSAGE]"},
                    Outcome{"unknown_code", 99, MessageKind::Error,
                            "Error detected while sending mail [UNKNOWN]"},
                    Outcome{"mail_client_failed", kMailClientFailed, MessageKind::Error,
                            "Error detected while sending mail [EMAIL FAILURE]"},
                    Outcome{"no_mail_system", kMailNotAvailable, MessageKind::Information,
                            "The e-mail function is not available: no mail program (xdg-email) "
                            "was found."},
                    Outcome{"no_mapi_on_windows", kMailNotAvailable, MessageKind::Information,
                            "E-Mail function [MAPI] is not available.", Platform::Windows}),
    [](const auto& info) { return std::string(info.param.name); });

// Subject, body, attachment path and address reach the client unchanged, including non-ASCII
// characters and the newline in the body.
TEST(SendMailWithAttachment, HandsOverSubjectTextAttachmentAndAddress) {
  test::FakeMailClient client;
  test::RecordingFeedback feedback;
  SendMailWithAttachment(client, feedback, test::FileMessages(), "Kavro\u00ae Tallowin Report",
                         "Dear Mr M\u00fcller,\nthe report.", "/tmp/kavro-x/Report.pdf",
                         "mueller@acme.example");
  ASSERT_EQ(client.sent.size(), 1u);
  EXPECT_EQ(client.sent[0].Subject, "Kavro\u00ae Tallowin Report");
  EXPECT_EQ(client.sent[0].Body, "Dear Mr M\u00fcller,\nthe report.");
  EXPECT_EQ(client.sent[0].AttachmentPath, "/tmp/kavro-x/Report.pdf");
  EXPECT_EQ(client.sent[0].Address, "mueller@acme.example");
}

TEST(SendMailWithAttachment, SpeaksTheHoldersLanguage) {
  TranslationTable german = test::FileMessages();
  german.ApplyLanguage(kGermanColumn);
  test::FakeMailClient client;
  test::RecordingFeedback feedback;
  // Three sends in a row with the German table: an invalid-message error, the missing-mail-system
  // text on Windows, and the same result on other platforms. The recording keeps the three texts
  // in this order.
  const std::pair<int, Platform> sends[] = {{kMailInvalidMessage, Platform::Other},
                                            {kMailNotAvailable, Platform::Windows},
                                            {kMailNotAvailable, Platform::Other}};
  for (const auto& [result, platform] : sends) {
    client.result = result;
    SendMailWithAttachment(client, feedback, german, "S", "M", "/tmp/R.pdf", "", platform);
  }
  EXPECT_EQ(feedback.Keys(),
            (std::vector<std::string>{
                "Fehler beim Senden der E-Mail [UNG\u00dcLTIGE NACHRICHT]",
                "E-Mail-Funktion [MAPI] ist nicht verf\u00fcgbar.",
                "Die E-Mail-Funktion ist nicht verf\u00fcgbar: Kein Mailprogramm (xdg-email) "
                "gefunden."}));
}

}  // namespace
}  // namespace kavro
