/*
 * Tests that MailResultKey maps each mail result code to a message key and that the file-message
 * table holds the expected English text for it. Codes 15 and 16 share one key. Code 7, codes past
 * 26 and negative codes fall back to IDS_47. kMailClientFailed maps to the same key as code 2.
 */
#include "output/mail_result.h"

#include <gtest/gtest.h>

#include "output/mail_client.h"
#include "support/storage_fixtures.h"

namespace kavro {
namespace {

struct ResultCase {
  const char* name;
  int code;
  const char* key;
  const char* text;  // English, in the translation holder's table as shipped
};

class MailResultTexts : public testing::TestWithParam<ResultCase> {};

TEST_P(MailResultTexts, NameEachResult) {
  const ResultCase& c = GetParam();
  // The key is checked on its own so that two codes sharing a text still have to share the key.
  EXPECT_EQ(MailResultKey(c.code), c.key);
  EXPECT_EQ(test::FileMessages().LookUpText(MailResultKey(c.code)), c.text);
}

// The empty prefix leaves the instantiation unnamed, so each case appears under its own name.
INSTANTIATE_TEST_SUITE_P(
    , MailResultTexts,
    testing::Values(ResultCase{"success", 0, "IDS_0", "SUCCESS"},
                    ResultCase{"user_abort", 1, "IDS_23", "USER_ABORT"},
                    ResultCase{"failure", 2, "IDS_24", "EMAIL FAILURE"},
                    ResultCase{"logon_failure", 3, "IDS_25", "LOGON FAILURE"},
                    ResultCase{"disk_full", 4, "IDS_26", "DISK FULL"},
                    ResultCase{"insufficient_memory", 5, "IDS_27", "INSUFFICIENT MEMORY"},
                    ResultCase{"access_denied", 6, "IDS_28", "ACCESS DENIED"},
                    ResultCase{"seven_has_no_text", 7, "IDS_47", "UNKNOWN"},
                    ResultCase{"too_many_sessions", 8, "IDS_29", "TOO MANY SESSIONS"},
                    ResultCase{"too_many_files", 9, "IDS_30", "TOO MANY FILES"},
                    ResultCase{"too_many_recipients", 10, "IDS_31", "TOO MANY RECIPIENTS"},
                    ResultCase{"attachment_not_found", 11, "IDS_32", "ATTACHMENT NOT FOUND"},
                    ResultCase{"attachment_open", 12, "IDS_33", "ATTACHMENT OPEN FAILURE"},
                    ResultCase{"attachment_write", 13, "IDS_34", "ATTACHMENT WRITE FAILURE"},
                    ResultCase{"unknown_recipient", 14, "IDS_35", "UNKNOWN RECIPIENT"},
                    ResultCase{"bad_recipient_type", 15, "IDS_36", "NO MESSAGES / BAD RECIPIENT"},
                    ResultCase{"no_messages", 16, "IDS_36", "NO MESSAGES / BAD RECIPIENT"},
                    ResultCase{"invalid_message", 17, "IDS_37", "INVALID MESSAGE"},
                    ResultCase{"message_too_big", 18, "IDS_38", "MESSAGE TOO BIG"},
                    ResultCase{"invalid_session", 19, "IDS_39", "INVALID SESSION"},
                    ResultCase{"type_not_supported", 20, "IDS_40", "MAIL TYPE NOT SUPPORTED"},
                    ResultCase{"ambiguous_recipient", 21, "IDS_41", "AMBIGUOUS RECIPIENT"},
                    ResultCase{"message_in_use", 22, "IDS_42", "MESSAGE IN USE"},
                    ResultCase{"network_failure", 23, "IDS_43", "NETWORK FAILURE"},
                    ResultCase{"invalid_edit_fields", 24, "IDS_44", "INVALID EDIT FIELDS"},
                    ResultCase{"invalid_recipients", 25, "IDS_45", "INVALID RECIPIENTS"},
                    ResultCase{"not_supported", 26, "IDS_46", "NO SUPPORTED"},
                    ResultCase{"beyond_the_table", 27, "IDS_47", "UNKNOWN"},
                    ResultCase{"ninety_nine", 99, "IDS_47", "UNKNOWN"},
                    ResultCase{"negative", -5, "IDS_47", "UNKNOWN"},
                    ResultCase{"mail_client_failed", kMailClientFailed, "IDS_24", "EMAIL FAILURE"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro
