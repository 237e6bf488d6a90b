/*
 * Tests the e-mail report dialog: its widgets and tab order, what showing and closing it do, and
 * how Create e-mail exports the report and then sends it. The fixture swaps the export step for a
 * lambda and uses a fake mail client whose send hook records the MAILSTAT text. The dot count in
 * those snapshots shows where the dialog stands at each stage. Each test calls Mail, which
 * prepares, opens and clicks in the order the dialog's owner would.
 */
#include "app/forms/email_report_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "platform/message_tables.h"
#include "support/fake_mail_client.h"
#include "support/form_checks.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

using form_checks::Kind;

// Every text widget of the dialog must appear here, because ExpectComponents also fails on any
// unlisted one. A trailing 0 skips the length check, and true marks the widget as hidden.
const form_checks::Component kEmailReport[] = {
    {"ToLabel", Kind::Label, "To:"},
    {"Addr", Kind::Edit, ""},
    {"SubjectLabel", Kind::Label, "Subject:"},
    {"SUBJECT", Kind::Edit, ""},
    {"MessageLabel", Kind::Label, "Message:"},
    {"AttachmentLabel", Kind::Label, "Select Report File  Attachment:", 0, true},
    {"StatusLabel", Kind::Label, "Status:", 0, true},
    {"MAILSTAT", Kind::Label, ""},
    {"CreateMail", Kind::Button, "Create e-mail"},
    {"GoBackButton", Kind::Button, "&Go Back"},
};

// The export hook writes this path, and the tests expect it back unchanged as the mail's
// attachment.
constexpr char kAttachment[] = "/tmp/kavro-mail/Report.pdf";

class EmailReportDialogTest : public testing::Test {
 protected:
  // The export hook records the status at export time, then returns exportSucceeds, so each test
  // can make the export fail.
  EmailReportDialogTest() {
    dialog.SetExportReport([this](QString* path) {
      exportStatus.push_back(Status());
      // The dialog must disable Create e-mail before it exports, so a second click cannot start a
      // second mail while the first is in progress.
      EXPECT_FALSE(Find<QPushButton>("CreateMail")->isEnabled());
      *path = QString::fromLatin1(kAttachment);
      return exportSucceeds;
    });
    // Records the status the dialog shows at the moment the client sends.
    client.onSend = [this] { sendStatus.push_back(Status()); };
  }

  template <typename T>
  T* Find(const char* name) {
    // Looks the widget up by object name. The failure message carries the name, so a renamed
    // widget is easy to spot.
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QString Status() { return Find<QLabel>("MAILSTAT")->text(); }
  // Shows the dialog as its owner does and creates the mail.
  void Mail(const QString& address, const QString& subject) {
    // Prepare must come before open, because opening clears the status and runs the language hook.
    dialog.Prepare(address, subject);
    dialog.open();
    Find<QPushButton>("CreateMail")->click();
  }

  test::FakeMailClient client;
  test::RecordingFeedback feedback;
  // Members start in the order they are declared, so client, feedback and this table already exist
  // when dialog binds to them.
  const TranslationTable holder = LoadTranslationTable(QStringLiteral("TTranslation_Form"));
  EmailReportDialog dialog{client, feedback, holder};
  bool exportSucceeds = true;
  std::vector<QString> exportStatus;
  std::vector<QString> sendStatus;
};

// Checks the dialog's identity, widget list, layout and tab order.
TEST_F(EmailReportDialogTest, IsTheEmailDialog) {
  EXPECT_EQ(dialog.objectName(), "TEMAILREPORT");
  EXPECT_EQ(dialog.windowTitle(), "E-mail Report");
  form_checks::ExpectComponents(dialog, kEmailReport);
  EXPECT_FALSE(Find<QPlainTextEdit>("Memo1")->isHidden());
  auto* formats = Find<QComboBox>("attachement");
  EXPECT_TRUE(formats->isHidden());
  // The format combo stays hidden but keeps all six entries, PDF first and JPG last.
  ASSERT_EQ(formats->count(), 6);
  EXPECT_EQ(formats->itemText(0), "PDF Format");
  EXPECT_EQ(formats->itemText(5), "JPG Format");
  form_checks::ExpectTidyLayout(dialog, dialog.size());

  std::vector<QString> order;
  QWidget* widget = Find<QLineEdit>("Addr");
  // Walks the focus chain from Addr and skips widgets that take no Tab focus or are not shown, so
  // only Tab stops are counted. The increment step moves past the widget just recorded, giving
  // Addr, SUBJECT, Memo1, CreateMail, GoBackButton.
  for (int i = 0; i < 5; ++i, widget = widget->nextInFocusChain()) {
    while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(&dialog)) {
      widget = widget->nextInFocusChain();
    }
    order.push_back(widget->objectName());
  }
  EXPECT_EQ(order,
            (std::vector<QString>{"Addr", "SUBJECT", "Memo1", "CreateMail", "GoBackButton"}));
}

// The "..." set beforehand must be gone, and the hook runs once with the dialog itself, after the
// status has been cleared.
TEST_F(EmailReportDialogTest, ShowingEmptiesTheStatusAndSetsTheLanguage) {
  std::vector<QString> hookStatus;
  dialog.SetLanguageHook([&](QWidget& window) {
    EXPECT_EQ(&window, &dialog);
    hookStatus.push_back(Status());
  });
  Find<QLabel>("MAILSTAT")->setText(QStringLiteral("..."));
  dialog.open();
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(hookStatus, std::vector<QString>{""});
}

TEST_F(EmailReportDialogTest, GoBackAndEscapeCloseWithoutAMail) {
  // One dialog is reused for both ways out, so the second pass also proves that the dialog opens
  // again after being rejected.
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Go Back");
    dialog.open();
    if (escape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      Find<QPushButton>("GoBackButton")->click();
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  EXPECT_TRUE(exportStatus.empty());
  EXPECT_TRUE(client.sent.empty());
}

TEST_F(EmailReportDialogTest, CreateMailExportsTheReportThenMailsIt) {
  // Non-ASCII text in the body and subject must reach the client unchanged.
  Find<QPlainTextEdit>("Memo1")->setPlainText(QString::fromUtf8("Gr\u00fc\u00dfe,\nJane"));
  Mail(QStringLiteral("jane@acme.example"), QString::fromUtf8("Kavro\u00ae Tallowin Report"));

  // The snapshots trace the stages: "." while exporting, ".." while sending, "..." once done,
  // after which the button is enabled again and the dialog is accepted.
  EXPECT_EQ(exportStatus, std::vector<QString>{"."});
  EXPECT_EQ(sendStatus, std::vector<QString>{".."});
  ASSERT_EQ(client.sent.size(), 1u);
  EXPECT_EQ(client.sent[0].Subject, "Kavro\u00ae Tallowin Report");
  EXPECT_EQ(client.sent[0].Body, "Gr\u00fc\u00dfe,\nJane");
  EXPECT_EQ(client.sent[0].Address, "jane@acme.example");
  EXPECT_EQ(client.sent[0].AttachmentPath, kAttachment);
  EXPECT_TRUE(feedback.messages.empty());
  EXPECT_EQ(Status(), "...");
  EXPECT_TRUE(Find<QPushButton>("CreateMail")->isEnabled());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The first pass has the hook return false, and the second removes the hook. Neither sends mail or
// shows a message, and both still finish at "..." and close.
TEST_F(EmailReportDialogTest, AFailedExportSendsNoMailAndStillCloses) {
  for (const bool exportSet : {true, false}) {
    SCOPED_TRACE(exportSet ? "export fails" : "no export");
    exportSucceeds = false;
    if (!exportSet) dialog.SetExportReport({});
    Mail(QStringLiteral("jane@acme.example"), QStringLiteral("Report"));
    EXPECT_TRUE(client.sent.empty());
    EXPECT_TRUE(feedback.messages.empty());
    EXPECT_EQ(Status(), "...");
    EXPECT_TRUE(Find<QPushButton>("CreateMail")->isEnabled());
    EXPECT_FALSE(dialog.isVisible());
  }
}

TEST_F(EmailReportDialogTest, AMailErrorIsShownBeforeTheDialogCloses) {
  // A client error code makes the dialog record one Error message that carries the code's name in
  // brackets, and the dialog still closes.
  client.result = kMailInvalidMessage;
  Mail(QStringLiteral("jane@acme.example"), QStringLiteral("Report"));
  EXPECT_EQ(feedback.Keys(),
            std::vector<std::string>{"Error detected while sending mail [INVALID MESSAGE]"});
  EXPECT_EQ(feedback.messages[0].second, MessageKind::Error);
  EXPECT_FALSE(dialog.isVisible());
}

// The message text stays between mails, and the report is exported again for each mail to the same
// path.
TEST_F(EmailReportDialogTest, TwoMailsInARowKeepTheMessageAndTheAttachment) {
  Find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("See the report."));
  Mail(QStringLiteral("jane@acme.example"), QStringLiteral("Report"));
  Mail(QStringLiteral("joe@acme.example"), QStringLiteral("Report"));
  ASSERT_EQ(client.sent.size(), 2u);
  EXPECT_EQ(client.sent[1].Body, "See the report.");
  EXPECT_EQ(client.sent[1].Address, "joe@acme.example");
  EXPECT_EQ(client.sent[0].AttachmentPath, client.sent[1].AttachmentPath);
  EXPECT_EQ(exportStatus, (std::vector<QString>{".", "."}));
}

}  // namespace
}  // namespace kavro
