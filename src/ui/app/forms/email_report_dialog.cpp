/*
 * Runs the mail dialog: Create Mail asks the owner's callback to export the report, hands its path
 * with subject, message and recipient to SendMailWithAttachment, then closes. Before each showing
 * the status is cleared and the language hook is applied.
 */
#include "app/forms/email_report_dialog.h"

#include "output/send_mail.h"
#include "ui_email_report_dialog.h"

namespace kavro {

EmailReportDialog::EmailReportDialog(MailClient& client, Feedback& feedback,
                                     const TranslationTable& holder, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TEMAILREPORT>()),
      client_(client),
      feedback_(feedback),
      holder_(holder) {
  ui_->setupUi(this);
  connect(ui_->CreateMail, &QPushButton::clicked, this, &EmailReportDialog::CreateMailClick);
}

EmailReportDialog::~EmailReportDialog() = default;

void EmailReportDialog::Prepare(const QString& address, const QString& subject) {
  ui_->Addr->setText(address);
  ui_->SUBJECT->setText(subject);
}

void EmailReportDialog::CreateMailClick() {
  // The button stays off while exporting and sending, and one, two, then three dots in MAILSTAT
  // show how far it got.
  ui_->CreateMail->setEnabled(false);
  ui_->MAILSTAT->setText(QStringLiteral("."));
  QString attachmentPath;
  // With no export callback, or a failed export, nothing is sent, yet the dialog still shows three
  // dots and accepts.
  if (exportReport_ && exportReport_(&attachmentPath)) {
    ui_->MAILSTAT->setText(QStringLiteral(".."));
    SendMailWithAttachment(client_, feedback_, holder_, ui_->SUBJECT->text().toStdString(),
                           ui_->Memo1->toPlainText().toStdString(), attachmentPath.toStdString(),
                           ui_->Addr->text().toStdString());
  }
  ui_->MAILSTAT->setText(QStringLiteral("..."));
  ui_->CreateMail->setEnabled(true);
  accept();
}

void EmailReportDialog::showEvent(QShowEvent* event) {
  ui_->MAILSTAT->clear();
  if (languageHook_) languageHook_(*this);
  QDialog::showEvent(event);
}

}  // namespace kavro
