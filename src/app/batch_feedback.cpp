/*
 * Stands in for message boxes in batch runs. Each message's text is looked up and kept, or the key
 * itself when the text is empty. Each question is answered at once with a fixed choice for its
 * button set.
 */
#include "app/batch_feedback.h"

#include "i18n/translation_table.h"

namespace kavro {

void BatchFeedback::ShowMessage(std::string_view key, MessageKind) {
  const std::string text = messages_.LookUpText(key);
  messages_shown_.push_back(text.empty() ? std::string(key) : text);
}

Answer BatchFeedback::Ask(std::string_view key, MessageKind kind, Buttons buttons) {
  ShowMessage(key, kind);
  switch (buttons) {
    case Buttons::YesAbort: return Answer::Yes;  // continue with the corrected value
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::No;
    case Buttons::YesCancel: return Answer::Cancel;
  }
  return Answer::Cancel;
}

}  // namespace kavro
