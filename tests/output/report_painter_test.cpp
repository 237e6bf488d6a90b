/*
 * Checks the PDF delivery of a prepared German report. The report is written to a file, its page
 * count is read back through the pdfinfo tool, and its extracted text must hold the screen's
 * captions and figures. A path inside a folder that does not exist must make the writer fail, give
 * an error message and leave no file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "output/report_painter.h"
#include "support/pdf_text.h"
#include "support/report_fixture.h"

namespace kavro::test {
namespace {

using test::PdfText;

// Runs pdfinfo and parses its "Pages:" line. For example, "Pages: 5" gives 5 once the text after
// the six-character key is trimmed. The result is -1 when no such line comes back, e.g. when the
// tool produces no output.
int PdfPages(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {path});
  process.waitForFinished();
  const QString info = QString::fromUtf8(process.readAllStandardOutput());
  for (const QString& line : info.split(QLatin1Char('\n'))) {
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return -1;
}

TEST(ReportPdf, HoldsThePagesAndTheScreensTextsSelectable) {
  ReportFixture f;
  f.Set({{"A137", "250"}});
  const PreparedReport report = f.Prepare(1);
  const QString path = f.temp.filePath(QStringLiteral("Bericht.pdf"));
  QString error;
  ASSERT_TRUE(WriteReportPdf(report, path, &error)) << error.toStdString();
  EXPECT_EQ(PdfPages(path), 5);
  const QString text = PdfText(path);
  for (const char* expected : {"Kavro Tallowin Bericht", "Jährliche Kosteneinspar.:", "$ 13,242",
                               "132,418", "Outlet Damper System", "0.38 Years", "Seite:"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

TEST(ReportPdf, UnwritablePlaceFailsAndLeavesNothing) {
  ReportFixture f;
  const QString path = f.temp.filePath(QStringLiteral("no-such-folder/report.pdf"));
  QString error;
  EXPECT_FALSE(WriteReportPdf(f.Prepare(), path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace kavro::test
