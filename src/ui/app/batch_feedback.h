#pragma once

#include <string>
#include <vector>

#include "model/form_texts.h"

namespace kavro {

class TranslationTable;

// The user of a batch command cannot answer: questions take their safe answer (continue on an
// out-of-range value, OK otherwise, No where only Yes and No are offered) and every message is
// kept, in the main window's words and on one line each, for the error output.
class BatchFeedback : public Feedback {
 public:
  explicit BatchFeedback(const TranslationTable& messages) : messages_(messages) {}

  void ShowMessage(std::string_view key, MessageKind kind) override;
  Answer Ask(std::string_view key, MessageKind kind, Buttons buttons) override;
  void Beep() override {}
  void ShowMessageAbout(std::string_view key, std::string_view detail, MessageKind kind) override;

  const std::vector<std::string>& Messages() const { return messages_shown_; }
  void Clear() { messages_shown_.clear(); }

 private:
  const TranslationTable& messages_;
  std::vector<std::string> messages_shown_;
};

}  // namespace kavro
