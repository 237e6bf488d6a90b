// The report step's deliveries: preview, print, export and the layout settings.
#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "app/forms/email_report_dialog.h"
#include "app/forms/program_setup_dialog.h"
#include "app/main_window.h"
#include "app/widget_form.h"
#include "app/window_language.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "output/export_file_name.h"
#include "output/mail_client.h"
#include "platform/system_mail_client.h"
#include "render/print_dialog.h"
#include "render/report_export.h"
#include "render/report_generator.h"
#include "render/report_graphs.h"
#include "render/report_painter.h"
#include "render/report_template_file.h"

namespace kavro {

namespace {

// Export and mail put the application's title back however they end.
class ApplicationTitleKeeper {
 public:
  // Captures the display name when the keeper is made and puts it back in the destructor, so every
  // return path of the handler that owns it restores the title; copying is deleted so that one
  // capture leads to exactly one restore.
  ApplicationTitleKeeper() : title_(QGuiApplication::applicationDisplayName()) {}
  ~ApplicationTitleKeeper() { QGuiApplication::setApplicationDisplayName(title_); }
  ApplicationTitleKeeper(const ApplicationTitleKeeper&) = delete;
  ApplicationTitleKeeper& operator=(const ApplicationTitleKeeper&) = delete;

 private:
  QString title_;
};

}  // namespace

void MainWindow::ConnectReport() {
  // Pairs each button's object name with its handler; a name the form does not contain is skipped
  // and leaves no connection.
  const std::pair<const char*, void (MainWindow::*)()> buttons[] = {
      {"ReportButton", &MainWindow::ReportButtonClick},
      {"PrintButton", &MainWindow::PrintButtonClick},
      {"ExportButton", &MainWindow::ExportButtonClick},
      {"EmailButton", &MainWindow::EmailButtonClick},
      {"EditReportButton", &MainWindow::EditReportClick}};
  for (const auto& [name, handler] : buttons) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      connect(button, &QAbstractButton::clicked, this, handler);
    }
  }
}

PreparedReport MainWindow::PrepareCurrentReport() {
  // The chart pictures are written into the scratch folder before the report is prepared, and only
  // while an analysis is open.
  if (state_.AnalysisActive()) SaveReportGraphs(charts_, state_.TempDir);
  return PrepareReport(LoadReportTemplate(state_.ProgramDir, state_.LanguageIndex), state_, *form_,
                       QDate::currentDate());
}

void MainWindow::ReportButtonClick() {
  const PreparedReport report = PrepareCurrentReport();
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  // The preview takes nine tenths of the main window's size, e.g. a 1280 by 800 window gives a
  // 1152 by 720 preview.
  preview.resize(size() * 9 / 10);
  // The lambda holds the report by reference; this works because the report lives until the modal
  // exec below returns, which covers every repaint.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&report](QPrinter* target) { PrintReport(report, *target); });
  // The page widget is looked up inside the dialog; when it is not found the preview keeps its own
  // zoom, otherwise it opens at 100 percent.
  if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
    pages->setZoomMode(QPrintPreviewWidget::CustomZoom);
    pages->setZoomFactor(1.0);
  }
  preview.exec();
}

void MainWindow::PrintButtonClick() {
  const PreparedReport report = PrepareCurrentReport();
  const auto paint = [&report](QPrinter& printer) { return PrintReport(report, printer); };
  // Only a failed print is reported; any other outcome of the print dialog shows nothing.
  if (PrintWithDialog(fileDialogs_.PrintSetup, this, paint) == PrintOutcome::Failed) {
    feedback_->ShowMessage("IDS_34", MessageKind::Error);
  }
}

void MainWindow::ExportButtonClick() {
  const ApplicationTitleKeeper title;
  const PreparedReport report = PrepareCurrentReport();
  auto* formats = form_->Find<QComboBox>("ExportSelection");
  // A missing combo box or a combo with no selection (index -1) both give format 0.
  const auto format = static_cast<ExportFormat>(formats ? std::max(0, formats->currentIndex()) : 0);
  const ExportFormatTexts texts = TextsOf(format);
  const auto text = [this](const char* key) {
    return QString::fromStdString(fileMessages_.LookUpText(key));
  };
  const QString proposed = QString::fromStdString(DefaultExportName(state_.CurrentFileName));
  const QString chosen = fileDialogs_.SaveExport(this, text(texts.TitleKey),
                                                 DialogFilter(text(texts.FilterKey)), proposed);
  if (chosen.isEmpty()) return;

  const std::string lower = fileMessages_.LookUpText(texts.LowerKey);
  // A wrong extension only warns; the export still goes on, and the next line forces the
  // lower-case extension onto the chosen name.
  if (ExportExtensionMismatch(chosen.toStdString(), lower,
                              fileMessages_.LookUpText(texts.UpperKey))) {
    feedback_->ShowText(fileMessages_.LookUpText("IDS_133"), MessageKind::Warning);
  }
  const QString path = QString::fromStdString(WithExportExtension(chosen.toStdString(), lower));
  if (QFile::exists(path)) {
    const std::string question = path.toStdString() + fileMessages_.LookUpText("IDS_135") + "\r" +
                                 fileMessages_.LookUpText("IDS_136");
    // Any answer other than Yes, including closing the box, abandons the export without writing.
    if (feedback_->AskText(question, MessageKind::Warning, Buttons::YesNo) != Answer::Yes) return;
  }
  if (!ExportReport(report, format, path)) {
    feedback_->ShowText(fileMessages_.LookUpText("IDS_137"), MessageKind::Error);
    return;
  }
  // The exported file is opened only after a successful export.
  openDocument_(path);
}

void MainWindow::EmailButtonClick() {
  const ApplicationTitleKeeper title;
  // A mail client is created only when none was provided; it is kept in ownMailClient_, and
  // mailClient_ then points at it.
  if (mailClient_ == nullptr) {
    ownMailClient_ = CreateSystemMailClient();
    mailClient_ = ownMailClient_.get();
  }
  // The dialog is built once and kept as a child of the window; later clicks reuse it and only
  // refill it through Prepare.
  if (emailDialog_ == nullptr) {
    emailDialog_ = new EmailReportDialog(*mailClient_, *feedback_, fileMessages_, this);
    FollowLanguage(*emailDialog_, state_);
    emailDialog_->SetExportReport(
        [this](QString* attachmentPath) { return ExportReportPdfForMail(attachmentPath); });
  }
  emailDialog_->Prepare(QString::fromStdString(form_->Text("EmailFor")),
                        QString::fromStdString(messages_.LookUpText("IDS_88")));
  emailDialog_->exec();
}

bool MainWindow::ExportReportPdfForMail(QString* attachmentPath) {
  // The fixed name means each mail export replaces the previous attachment, and the path is handed
  // back even when the export fails.
  const QString path =
      QDir(QString::fromStdString(state_.TempDir)).filePath(QStringLiteral("Report.pdf"));
  if (attachmentPath != nullptr) *attachmentPath = path;
  return ExportReport(PrepareCurrentReport(), ExportFormat::Pdf, path);
}

// Opens the setup dialog straight at its report layout page.
void MainWindow::EditReportClick() { PropertiesClick(ProgramSetupDialog::kReportLayoutPage); }

}  // namespace kavro
