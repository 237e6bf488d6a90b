#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace Ui {
class TEMAILREPORT;
}

namespace kavro {

class Feedback;
class MailClient;
class TranslationTable;

// Writes the report for mailing and gives the attachment's full path; false when it could not
// be written.
using ExportReportForMail = std::function<bool(QString* attachmentPath)>;

// The e-mail dialog: the report goes as a PDF attachment to the user's mail client, with the
// recipient, subject and message given here. The owner keeps one instance, so the message stays
// between mails.
class EmailReportDialog : public QDialog {
  Q_OBJECT

 public:
  // `client`, `feedback` and `holder` (the translation holder's table, for the mail messages)
  // must outlive the dialog.
  EmailReportDialog(MailClient& client, Feedback& feedback, const TranslationTable& holder,
                    QWidget* parent = nullptr);
  ~EmailReportDialog() override;

  void SetExportReport(ExportReportForMail exportReport) {
    exportReport_ = std::move(exportReport);
  }
  // Called each time the dialog is shown, to put it into the current language.
  void SetLanguageHook(std::function<void(QWidget&)> hook) { languageHook_ = std::move(hook); }

  // The recipient and the subject for the next mail; the message is left as the user wrote it.
  void Prepare(const QString& address, const QString& subject);

  // Exports the report and hands it to the mail client, then closes the dialog.
  void CreateMailClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TEMAILREPORT> ui_;
  MailClient& client_;
  Feedback& feedback_;
  const TranslationTable& holder_;
  ExportReportForMail exportReport_;
  std::function<void(QWidget&)> languageHook_;
};

}  // namespace kavro
