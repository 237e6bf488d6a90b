/*
 * Implements the batch replacement for the window's message boxes: each message key is looked up
 * in the translation table, flattened to one line and stored in order, and questions are answered
 * at once without asking anyone.
 */
#include "app/batch_feedback.h"

#include "i18n/translation_table.h"

namespace kavro {

namespace {

// A message box's text on one line: its line breaks and blank runs become single blanks.
std::string OneLine(std::string_view text) {
  // Collapses whitespace: a blank is dropped at the start or right after another blank, and a
  // trailing blank is trimmed, so "Flow  too\n high " becomes "Flow too high".
  std::string line;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (blank && (line.empty() || line.back() == ' ')) continue;
    line += blank ? ' ' : c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

void BatchFeedback::ShowMessage(std::string_view key, MessageKind) {
  // An empty lookup means the table has no text for the key, so the key itself is kept as the
  // message.
  const std::string text = messages_.LookUpText(key);
  messages_shown_.push_back(OneLine(text.empty() ? key : std::string_view(text)));
}

void BatchFeedback::ShowMessageAbout(std::string_view key, std::string_view detail, MessageKind) {
  const std::string text = messages_.LookUpText(key);
  // The detail follows after one blank; when the detail is empty, OneLine trims that trailing
  // blank.
  messages_shown_.push_back(
      OneLine((text.empty() ? std::string(key) : text) + " " + std::string(detail)));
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
  // Reached only with a Buttons value outside the cases above.
  return Answer::Cancel;
}

}  // namespace kavro
