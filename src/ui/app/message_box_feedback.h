#pragma once

#include <QPointer>
#include <QWidget>

#include "model/form_texts.h"

namespace kavro {

class TranslationTable;

// Messages and questions of the analysis as modal message boxes over the main window, their
// texts looked up in the main window's message table by key.
class MessageBoxFeedback : public Feedback {
 public:
  MessageBoxFeedback(const TranslationTable& messages, QWidget* parent)
      : messages_(messages), parent_(parent) {}

  void ShowMessage(std::string_view key, MessageKind kind) override;
  Answer Ask(std::string_view key, MessageKind kind, Buttons buttons) override;
  void Beep() override;
  void ShowText(std::string_view text, MessageKind kind) override;
  Answer AskText(std::string_view text, MessageKind kind, Buttons buttons) override;
  void ShowMessageAbout(std::string_view key, std::string_view detail, MessageKind kind) override;

 private:
  const TranslationTable& messages_;
  QPointer<QWidget> parent_;
};

}  // namespace kavro
