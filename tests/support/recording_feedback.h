#pragma once

#include <string>
#include <utility>
#include <vector>

#include "input/form_texts.h"

namespace kavro::test {

// Records every message and beep the logic asks for, in order.
class RecordingFeedback : public Feedback {
 public:
  void ShowMessage(std::string_view key, MessageKind kind) override {
    messages.emplace_back(std::string(key), kind);
  }
  void Beep() override { ++beeps; }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& message : messages) keys.push_back(message.first);
    return keys;
  }

  std::vector<std::pair<std::string, MessageKind>> messages;
  int beeps = 0;
};

}  // namespace kavro::test
