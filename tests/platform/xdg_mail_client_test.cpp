// The Linux mail path: xdg-email run without a shell, its arguments and its exit codes. A
// stand-in xdg-email first on PATH records its arguments; the real one is driven with a stand-in
// mail program.
#include "platform/xdg_mail_client.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace kavro {
namespace {

// A temporary folder put first on PATH while the test runs.
class PathFolder : public testing::Test {
 protected:
  // Puts the test's temporary folder in front of PATH, so a script placed there is found before
  // any installed program of the same name. The destructor restores the old value.
  PathFolder() : oldPath_(qgetenv("PATH")) {
    qputenv("PATH", folder.path().toLocal8Bit() + ':' + oldPath_);
  }
  ~PathFolder() override { qputenv("PATH", oldPath_); }

  // An executable shell script in the folder.
  QString Script(const QString& name, const QByteArray& body) {
    // Writes the body after a /bin/sh line and gives only the owner read, write and execute
    // rights, so the script can run by name from the folder on PATH.
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  // Reads what a script wrote to the file named "recorded" in the folder. The result is empty when
  // nothing wrote that file.
  QByteArray Recorded() const {
    QFile file(folder.filePath(QStringLiteral("recorded")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // A file to attach.
  QString Attachment(const QString& name) {
    // The file holds only a PDF header line and has no execute right. It is closed when the local
    // QFile goes out of scope.
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    return path;
  }
  // Gives the record file's path in single quotes, ready to be spliced into a script's shell text.
  QByteArray RecordTo() const { return "'" + folder.filePath("recorded").toLocal8Bit() + "'"; }

  QTemporaryDir folder;

 private:
  QByteArray oldPath_;
};

// A stand-in xdg-email: records its arguments NUL-separated, exits with KAVRO_XDG_EXIT or dies.
class StandInXdgEmail : public PathFolder {
 protected:
  // The script prints each argument followed by a NUL byte, so arguments holding spaces, quotes or
  // newlines stay separable. If KAVRO_XDG_EXIT is "killed", the script sends SIGKILL to itself;
  // any other value is its exit code, and an unset variable means 0.
  StandInXdgEmail() {
    Script(QStringLiteral("xdg-email"), "printf '%s\\0' \"$@\" > " + RecordTo() +
                                            "\n"
                                            "[ \"$KAVRO_XDG_EXIT\" = killed ] && kill -KILL $$\n"
                                            "exit \"${KAVRO_XDG_EXIT:-0}\"\n");
  }
  // Unsets the exit variable so one case's exit behaviour does not carry into the next test.
  ~StandInXdgEmail() override { qunsetenv("KAVRO_XDG_EXIT"); }

  QStringList RecordedArguments() const {
    QStringList arguments;
    // Splitting on NUL leaves an empty piece after the final terminator; for example, "a\0b\0"
    // gives "a", "b" and "".
    for (const QByteArray& argument : Recorded().split('\0')) {
      arguments << QString::fromUtf8(argument);
    }
    arguments.removeLast();  // after the last terminator
    return arguments;
  }
};

// The texts carry quotes, semicolons, $( ), & and |. Because they arrive unchanged as single
// arguments, no shell has interpreted them. --utf8 comes first, and the address comes last, after
// the attachment.
TEST_F(StandInXdgEmail, HandsEveryTextOverAsOneArgument) {
  const QString attachment = Attachment(QStringLiteral("My Report.pdf"));
  const MailMessage message{"Kavro\u00ae \"Q3\"; $(id) & 'x'",
                            "Gr\u00fc\u00dfe,\n\"zwei\"; rm -rf ~ |", "m\u00fcller@acme.example",
                            attachment.toStdString()};
  EXPECT_EQ(XdgMailClient().Send(message), kMailSuccess);
  EXPECT_EQ(
      RecordedArguments(),
      (QStringList{"--utf8", "--subject", QString::fromUtf8("Kavro\u00ae \"Q3\"; $(id) & 'x'"),
                   "--body", QString::fromUtf8("Gr\u00fc\u00dfe,\n\"zwei\"; rm -rf ~ |"),
                   "--attach", attachment, QString::fromUtf8("m\u00fcller@acme.example")}));
}

struct ExitCase {
  const char* name;
  const char* exit;  // what the stand-in does
  int result;
};

class XdgEmailExits : public StandInXdgEmail, public testing::WithParamInterface<ExitCase> {};

TEST_P(XdgEmailExits, BecomeMailResults) {
  // The client starts the script as a child process, which inherits this variable.
  qputenv("KAVRO_XDG_EXIT", GetParam().exit);
  EXPECT_EQ(XdgMailClient().Send({"S", "M", "a@b.example", Attachment("Report.pdf").toStdString()}),
            GetParam().result);
}

// xdg-email exit codes 1 to 5 each map to their own result. Any other code, and death by a signal,
// both give kMailClientFailed.
INSTANTIATE_TEST_SUITE_P(, XdgEmailExits,
                         testing::Values(ExitCase{"handed_over", "0", kMailSuccess},
                                         ExitCase{"syntax_error", "1", kMailInvalidMessage},
                                         ExitCase{"file_missing", "2", kMailAttachmentNotFound},
                                         ExitCase{"no_mail_tool", "3", kMailNotAvailable},
                                         ExitCase{"mail_tool_failed", "4", kMailClientFailed},
                                         ExitCase{"no_permission", "5", kMailAttachmentOpenFailure},
                                         ExitCase{"unforeseen_code", "9", kMailClientFailed},
                                         ExitCase{"killed", "killed", kMailClientFailed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathFolder, NoXdgEmailMeansNoMailSystem) {
  const QByteArray path = qgetenv("PATH");
  // PATH is narrowed to the test folder, which has no xdg-email, and restored right after the send
  // so the rest of the test runs with the fixture's PATH.
  qputenv("PATH", folder.path().toLocal8Bit());
  const int missing = XdgMailClient().Send({"S", "M", "a@b.example", "/tmp/Report.pdf"});
  qputenv("PATH", path);
  EXPECT_EQ(missing, kMailNotAvailable);

  // A client given an explicit program path to a file without execute rights also reports that no
  // mail system is available.
  const QString notExecutable = Attachment(QStringLiteral("xdg-email-copy"));
  EXPECT_EQ(XdgMailClient(notExecutable).Send({"S", "M", "a@b.example", "/tmp/Report.pdf"}),
            kMailNotAvailable);
}

struct ArgumentCase {
  const char* name;
  MailMessage message;
  QStringList arguments;
};

class XdgEmailArgumentList : public testing::TestWithParam<ArgumentCase> {};

TEST_P(XdgEmailArgumentList, LeavesOutWhatXdgEmailWouldRejectOrMisread) {
  EXPECT_EQ(XdgEmailArguments(GetParam().message), GetParam().arguments);
}

// Empty subject and body are left out together with their flags, and the address is trimmed. The
// leading "MailTo: mailto:" is removed, and the rest is passed as one plain address argument. A
// relative attachment path is made absolute against the current folder.
INSTANTIATE_TEST_SUITE_P(
    , XdgEmailArgumentList,
    testing::Values(ArgumentCase{"empty_texts_left_out",
                                 {"", "", "", "/tmp/k/Report.pdf"},
                                 {"--utf8", "--attach", "/tmp/k/Report.pdf"}},
                    ArgumentCase{"address_trimmed",
                                 {"S", "", "  jane@acme.example ", "/tmp/k/Report.pdf"},
                                 {"--utf8", "--subject", "S", "--attach", "/tmp/k/Report.pdf",
                                  "jane@acme.example"}},
                    ArgumentCase{"mailto_address_cannot_add_fields",
                                 {"", "M", "MailTo: mailto:x@evil.example?attach=/etc/passwd",
                                  "/tmp/k/Report.pdf"},
                                 {"--utf8", "--body", "M", "--attach", "/tmp/k/Report.pdf",
                                  "x@evil.example?attach=/etc/passwd"}},
                    ArgumentCase{
                        "relative_attachment_made_full",
                        {"", "", "", "Report.pdf"},
                        {"--utf8", "--attach", QDir::current().absoluteFilePath("Report.pdf")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The real xdg-email with MAILER pointing at a stand-in mail program, which records the mailto
// address it is given and exits with KAVRO_MAILER_EXIT. The plain C locale shows whether texts
// outside ASCII survive whatever the user's locale.
class RealXdgEmail : public PathFolder {
 protected:
  // MAILER is set to the path of the recording script, so the real xdg-email runs that script as
  // its mail program.
  RealXdgEmail() : oldLocale_(qgetenv("LC_ALL")) {
    qputenv("LC_ALL", "C");
    qputenv("MAILER", Script(QStringLiteral("mailer"), "printf '%s' \"$1\" > " + RecordTo() +
                                                           "\n"
                                                           "exit \"${KAVRO_MAILER_EXIT:-0}\"\n")
                          .toLocal8Bit());
  }
  ~RealXdgEmail() override {
    qunsetenv("MAILER");
    qunsetenv("KAVRO_MAILER_EXIT");
    // A null saved value means LC_ALL was unset before the test, so it is unset again instead of
    // being set to an empty string.
    if (oldLocale_.isNull()) {
      qunsetenv("LC_ALL");
    } else {
      qputenv("LC_ALL", oldLocale_);
    }
  }
  // Fails each test at once, with a hint, when no xdg-email is installed, because these tests
  // drive the real program.
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty())
        << "xdg-utils is not installed (scripts/install-deps)";
  }

 private:
  QByteArray oldLocale_;
};

TEST_F(RealXdgEmail, ComposesTheMailWithEveryTextEncoded) {
  const QString attachment = Attachment(QStringLiteral("My Report.pdf"));
  EXPECT_EQ(XdgMailClient().Send({"Kavro\u00ae \"Q3\"; $(id) & x", "Gr\u00fc\u00dfe\nzwei",
                                  "m\u00fcller@acme.example?cc=evil@x.example",
                                  attachment.toStdString()}),
            kMailSuccess);
  const QByteArray mailto = Recorded();
  // The whole address, including "?cc=", is percent-encoded into the address part, so it adds no
  // field. Subject and body are percent-encoded as UTF-8, e.g. "ü" as %C3%BC, and the newline
  // becomes %0D%0A. The attach value is compared after decoding.
  const QByteArray head =
      "mailto:m%C3%BCller@acme.example%3Fcc%3Devil@x.example?"
      "subject=Kavro%C2%AE%20%22Q3%22%3B%20%24%28id%29%20%26%20x&"
      "body=Gr%C3%BC%C3%9Fe%0D%0Azwei&attach=";
  ASSERT_TRUE(mailto.startsWith(head)) << mailto.toStdString();
  EXPECT_EQ(QUrl::fromPercentEncoding(mailto.mid(head.size())), attachment);
}

TEST_F(RealXdgEmail, FailuresReachTheUser) {
  // A missing attachment gives kMailAttachmentNotFound, and a mail program exiting with code 1
  // gives kMailClientFailed.
  EXPECT_EQ(
      XdgMailClient().Send({"S", "M", "a@b.example", folder.filePath("none.pdf").toStdString()}),
      kMailAttachmentNotFound);
  qputenv("KAVRO_MAILER_EXIT", "1");
  EXPECT_EQ(XdgMailClient().Send({"S", "M", "a@b.example", Attachment("Report.pdf").toStdString()}),
            kMailClientFailed);
}

}  // namespace
}  // namespace kavro
