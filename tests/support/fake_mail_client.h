#pragma once

#include <functional>
#include <vector>

#include "output/mail_client.h"

namespace kavro::test {

// Records every mail handed over and answers with a set result.
class FakeMailClient : public MailClient {
 public:
  int Send(const MailMessage& message) override {
    sent.push_back(message);
    if (onSend) onSend();
    return result;
  }

  int result = kMailSuccess;
  std::vector<MailMessage> sent;
  std::function<void()> onSend;  // runs while the mail is being handed over
};

}  // namespace kavro::test
