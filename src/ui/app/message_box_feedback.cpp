/*
 * Turns the analysis's abstract feedback calls into modal Qt message boxes. The key-based calls
 * look up their text in the message table, and every call ends in AskText, which builds a box with
 * an icon chosen from the kind, buttons chosen from the set, the application's display name as
 * title and buttons translated through the same table. The clicked button is mapped back to an
 * Answer; the Show variants ask with a single Ok and drop the answer.
 */
#include "app/message_box_feedback.h"

#include <QApplication>
#include <QMessageBox>

#include "app/qt_dialog_texts.h"
#include "i18n/translation_table.h"

namespace kavro {

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Confirmation: return QMessageBox::Question;
    // Plain shares the fallback and gets no icon.
    case MessageKind::Plain: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::YesCancel: return QMessageBox::Yes | QMessageBox::Cancel;
    case Buttons::YesAbort: return QMessageBox::Yes | QMessageBox::Abort;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
  }
  // Reached only for a value outside the listed button sets, which then get a single Ok.
  return QMessageBox::Ok;
}

Answer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;  // also the window's close box
  }
}

}  // namespace

void MessageBoxFeedback::ShowMessage(std::string_view key, MessageKind kind) {
  Ask(key, kind, Buttons::Ok);
}

Answer MessageBoxFeedback::Ask(std::string_view key, MessageKind kind, Buttons buttons) {
  return AskText(messages_.LookUpText(key), kind, buttons);
}

void MessageBoxFeedback::ShowText(std::string_view text, MessageKind kind) {
  AskText(text, kind, Buttons::Ok);
}

Answer MessageBoxFeedback::AskText(std::string_view text, MessageKind kind, Buttons buttons) {
  QMessageBox box(IconOf(kind), QApplication::applicationDisplayName(),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  ButtonsOf(buttons), parent_.data());
  TranslateButtons(box, messages_);
  return AnswerOf(box.exec());
}

void MessageBoxFeedback::ShowMessageAbout(std::string_view key, std::string_view detail,
                                          MessageKind kind) {
  // The detail follows the looked-up text after one blank line.
  ShowText(messages_.LookUpText(key) + "\n\n" + std::string(detail), kind);
}

void MessageBoxFeedback::Beep() { QApplication::beep(); }

}  // namespace kavro
