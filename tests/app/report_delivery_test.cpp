/*
 * Drives the real main window through a fan analysis to its report step and checks each delivery
 * command: PDF, RTF, XLS and XLSX export, the overwrite question, a cancelled dialog, a missing
 * template, and e-mail. The fixture replaces the save dialog with a lambda that records each title
 * and proposed name and returns `answer`. It also records every path the window opens afterwards,
 * and it rebuilds the window with a fake mail client. Each test sets `answer` and
 * `feedback.answers` before clicking a button, then checks the recorded lists, the files in the
 * temporary folder and the feedback messages. A last test opens a file named on the command line.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTimer>

#include "support/fake_mail_client.h"
#include "support/main_window_fixture.h"
#include "support/pdf_text.h"

namespace kavro {
namespace {

using test::PdfText;

// A fan analysis at the report step of the real window, its exports answered from a script.
struct ReportDeliveryTest : MainWindowTest {
  // File names the window proposes to the save dialog, one entry per dialog shown, so the size
  // also counts dialogs.
  QStringList proposed;
  // Save dialog titles in call order; the title tells which export format was asked for.
  QStringList titles;
  QString answer;  // the path the save dialog returns; empty cancels
  // Paths handed to `openDocument`; an entry appears only after an export has finished writing its
  // file.
  QStringList opened;
  // Collects sent messages in `sent` instead of handing them to a real mail program.
  test::FakeMailClient mail;

  // Directories and dialog hooks are set before `Open()` so the window sees them. The window
  // `Open()` built is then discarded and rebuilt from `Services()` with `mail` added, because only
  // the rebuilt one holds the fake client. Index 5 is the report page. The ASSERT ends only this
  // helper on failure, not the calling test.
  void OpenAtReport(const char* programDir = KAVRO_REPORT_TEMPLATE_DIR) {
    // The default points at the report templates; `MissingTemplateIsAnExportError` passes a folder
    // that does not exist.
    state->ProgramDir = programDir;
    // The e-mail test expects its attachment, Report.pdf, in this folder.
    state->TempDir = folder.path().toStdString();
    dialogs.SaveExport = [this](QWidget*, const QString& title, const QString&,
                                const QString& name) {
      titles << title;
      proposed << name;
      return answer;
    };
    openDocument = [this](const QString& path) { opened << path; };
    Open();
    window.reset();
    MainWindowServices services = Services();
    services.mailClient = &mail;
    window = std::make_unique<MainWindow>(*state, services);
    window->show();
    StartFanAnalysis();
    TypeFanSystemData();
    calcPanel()->setCurrentIndex(5);
    ASSERT_EQ(calcPanel()->currentIndex(), 5);
  }
  // Message text for a key, used to build the expected feedback strings.
  std::string HolderText(const char* key) const { return window->FileMessages().LookUpText(key); }
};

// An analysis that was never saved is proposed under the name "KavroProject". The dialog answer
// has no extension, so ".pdf" is appended, the file is opened, and its text must contain the
// values shown on screen.
TEST_F(ReportDeliveryTest, ExportOfAnUnsavedAnalysisWritesKavroProjectPdfWithTheScreensNumbers) {
  OpenAtReport();
  answer = folder.filePath("KavroProject");
  Click("ExportButton");
  EXPECT_EQ(proposed, QStringList{"KavroProject"});
  EXPECT_EQ(titles, QStringList{"Export Report to a PDF File"});
  const QString written = folder.filePath("KavroProject.pdf");
  ASSERT_TRUE(QFile::exists(written));
  EXPECT_EQ(opened, QStringList{written});
  EXPECT_TRUE(feedback.messages.empty());
  const QString text = PdfText(written);
  for (const char* label : {"DRIVETOTALKWHR", "COMPARETOTALKWHR", "PAYBACKLABEL", "A105"}) {
    const QString shown = QString::fromStdString(form().Text(label));
    // A label that is empty on screen would make `contains` pass on any text, so emptiness fails
    // first.
    ASSERT_FALSE(shown.isEmpty()) << label;
    EXPECT_TRUE(text.contains(shown)) << label << " " << shown.toStdString();
  }
}

// `chosen` is what the save dialog returns, `warned` says whether the IDS_133 message is expected,
// and `written` is the file that must exist afterwards.
struct ExtensionCase {
  const char* name;
  const char* chosen;
  bool warned;
  const char* written;
};

class ExportExtensions : public ReportDeliveryTest,
                         public testing::WithParamInterface<ExtensionCase> {};

// ".doc" and ".Pdf" draw a warning, while ".PDF" and no extension do not; every case ends as
// Plant.pdf.
TEST_P(ExportExtensions, ForeignExtensionsAreWarnedAboutAndReplaced) {
  OpenAtReport();
  answer = folder.filePath(GetParam().chosen);
  Click("ExportButton");
  const std::vector<std::string> expected = GetParam().warned
                                                ? std::vector<std::string>{HolderText("IDS_133")}
                                                : std::vector<std::string>{};
  EXPECT_EQ(feedback.Keys(), expected);
  EXPECT_TRUE(QFile::exists(folder.filePath(GetParam().written)));
  // For warned cases, nothing may exist under the rejected name.
  EXPECT_FALSE(QFile::exists(folder.filePath(GetParam().chosen)) && GetParam().warned);
}

INSTANTIATE_TEST_SUITE_P(Pdf, ExportExtensions,
                         testing::Values(ExtensionCase{"Doc", "Plant.doc", true, "Plant.pdf"},
                                         ExtensionCase{"UpperCase", "Plant.PDF", false,
                                                       "Plant.pdf"},
                                         ExtensionCase{"MixedCase", "Plant.Pdf", true, "Plant.pdf"},
                                         ExtensionCase{"None", "Plant", false, "Plant.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

// `index` selects the entry in ExportSelection: 1 RTF, 2 XLS, 3 XLSX. Index 0 is PDF, which is
// covered above.
struct FormatCase {
  const char* name;
  int index;
  const char* title;
  const char* chosen;
  const char* written;
};

class ExportFormats : public ReportDeliveryTest, public testing::WithParamInterface<FormatCase> {};

// Each format has its own dialog title. The extension is lower-cased (Plant.RTF becomes Plant.rtf)
// or added (Plant becomes Plant.xls).
TEST_P(ExportFormats, EachFormatHasItsDialogTitleAndExtension) {
  OpenAtReport();
  qobject_cast<QComboBox*>(form().Find("ExportSelection"))->setCurrentIndex(GetParam().index);
  answer = folder.filePath(GetParam().chosen);
  Click("ExportButton");
  EXPECT_EQ(titles, QStringList{GetParam().title});
  EXPECT_TRUE(feedback.messages.empty());
  const QString written = folder.filePath(GetParam().written);
  EXPECT_TRUE(QFile::exists(written));
  EXPECT_EQ(opened, QStringList{written});
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportFormats,
    testing::Values(FormatCase{"Rtf", 1, "Export Report to a RTF File", "Plant.RTF", "Plant.rtf"},
                    FormatCase{"Xls", 2, "Export Report to a XLS File", "Plant", "Plant.xls"},
                    FormatCase{"Xlsx", 3, "Export Report to a XLSX File", "Plant.xlsx",
                               "Plant.xlsx"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first click answers No. The single message joins the path, IDS_135, "\r" and IDS_136, the
// old bytes stay, and nothing is opened. The second click answers Yes, so the file is rewritten as
// a report and opened.
TEST_F(ReportDeliveryTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  OpenAtReport();
  const QString path = folder.filePath("Plant.pdf");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report");
  }
  answer = path;
  feedback.answers = {Answer::No};
  Click("ExportButton");
  ASSERT_EQ(feedback.Keys().size(), 1u);
  EXPECT_EQ(feedback.Keys()[0],
            path.toStdString() + HolderText("IDS_135") + "\r" + HolderText("IDS_136"));
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "old report");
  kept.close();
  EXPECT_TRUE(opened.isEmpty());

  feedback.answers = {Answer::Yes};
  Click("ExportButton");
  EXPECT_EQ(opened, QStringList{path});
  EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Fan Application")));
}

// `answer` is still empty, so the dialog is cancelled: it is shown once, and no message or file
// follows.
TEST_F(ReportDeliveryTest, CancelledDialogDoesNothing) {
  OpenAtReport();
  Click("ExportButton");
  EXPECT_EQ(proposed.size(), 1);
  EXPECT_TRUE(feedback.messages.empty());
  EXPECT_TRUE(opened.isEmpty());
}

// Without a template under ProgramDir, the export reports IDS_137 and writes no PDF.
TEST_F(ReportDeliveryTest, MissingTemplateIsAnExportError) {
  OpenAtReport("/no/such/program/folder");
  answer = folder.filePath("Plant");
  Click("ExportButton");
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{HolderText("IDS_137")});
  EXPECT_FALSE(QFile::exists(folder.filePath("Plant.pdf")));
  EXPECT_TRUE(opened.isEmpty());
}

// The address is typed on page 0, then the test returns to the report page.
TEST_F(ReportDeliveryTest, EmailAttachesTheReportPdfToTheCustomersAddress) {
  OpenAtReport();
  calcPanel()->setCurrentIndex(0);
  Type("EmailFor", "jane@harbor.example");
  calcPanel()->setCurrentIndex(5);
  // The zero-delay timer fires inside the e-mail dialog's own event loop and presses CreateMail
  // there. The ASSERT leaves only that lambda. Sending twice checks that a second e-mail also
  // works and reuses Report.pdf.
  const auto createMail = [this] {
    QTimer::singleShot(0, this->window.get(), [this] {
      auto* dialog = window->findChild<QDialog*>(QStringLiteral("TEMAILREPORT"));
      ASSERT_NE(dialog, nullptr);
      qobject_cast<QAbstractButton*>(dialog->findChild<QWidget*>(QStringLiteral("CreateMail")))
          ->click();
    });
    Click("EmailButton");
  };
  createMail();
  createMail();
  ASSERT_EQ(mail.sent.size(), 2u);
  const QString attachment = folder.filePath("Report.pdf");
  for (const MailMessage& message : mail.sent) {
    EXPECT_EQ(message.Address, "jane@harbor.example");
    EXPECT_EQ(message.Subject, "Kavro® Tallowin Report");
    EXPECT_EQ(message.AttachmentPath, attachment.toStdString());
  }
  EXPECT_TRUE(PdfText(attachment).contains(QString::fromStdString(form().Text("PAYBACKLABEL"))));
  EXPECT_TRUE(feedback.messages.empty());
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// A file named at start opens directly, with no question about saving, and fills the customer
// fields.
TEST_F(MainWindowTest, FileNamedAtStartOpensWithoutASaveQuestion) {
  state->CommandLineFile = KAVRO_EXAMPLES_DIR "/office-supply-fan-us.SVX";
  Open();
  EXPECT_TRUE(feedback.messages.empty());
  EXPECT_TRUE(state->FanAnalysisActive);
  EXPECT_EQ(form().Text("Companyfor"), "Harbor View Offices");
}

}  // namespace
}  // namespace kavro
