#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/form_texts.h"

namespace kavro::test {

// Records every message, question and beep the logic asks for, in order, and answers the
// questions from a script.
class RecordingFeedback : public Feedback {
 public:
  void ShowMessage(std::string_view key, MessageKind kind) override {
    messages.emplace_back(std::string(key), kind);
    if (onMessage) onMessage(key);
  }
  // Answers from `answers` in order; when it runs out, the first button of the set.
  Answer Ask(std::string_view key, MessageKind kind, Buttons buttons) override {
    messages.emplace_back(std::string(key), kind);
    if (onMessage) onMessage(key);
    if (!answers.empty()) {
      const Answer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
  }
  void Beep() override { ++beeps; }
  void ShowMessageAbout(std::string_view key, std::string_view detail, MessageKind kind) override {
    details.emplace_back(detail);
    ShowMessage(key, kind);
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& message : messages) keys.push_back(message.first);
    return keys;
  }

  std::vector<std::pair<std::string, MessageKind>> messages;
  std::vector<std::string> details;  // of ShowMessageAbout, in order
  std::deque<Answer> answers;
  int beeps = 0;
  // Called as each message or question comes, to see the window as the user sees it then.
  std::function<void(std::string_view key)> onMessage;
};

}  // namespace kavro::test
