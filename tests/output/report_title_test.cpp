// The document title that PDF and RTF carry comes from the template of the report's language.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <string>

#include "model/product.h"
#include "render/export/report_engines.h"
#include "render/report_painter.h"
#include "support/report_fixture.h"

namespace kavro::test {
namespace {

// Reads the title that pdfinfo reports from its "Title:" line, trimmed after the six-character
// key. The result is an empty string when no such line comes back.
QString PdfTitle(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {path});
  process.waitForFinished();
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
    if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed();
  }
  return {};
}

// One language case: the index handed to Prepare and the exact title expected in the prepared
// report, in the PDF metadata and in the RTF info group.
struct TitleCase {
  const char* name;
  int languageIndex;
  const char* title;
};

class DocumentTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(DocumentTitle, FollowsTheReportLanguage) {
  const TitleCase& c = GetParam();
  ReportFixture f;
  const PreparedReport report = f.Prepare(c.languageIndex);
  EXPECT_EQ(report.Title.toStdString(), c.title);

  const QString pdf = f.temp.filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(WriteReportPdf(report, pdf));
  EXPECT_EQ(PdfTitle(pdf).toStdString(), c.title);

  const QString rtf = f.temp.filePath(QStringLiteral("report.rtf"));
  ASSERT_TRUE(WriteReportRtf(report, rtf));
  QFile file(rtf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The RTF file must hold the title as literal bytes inside its {\info{\title ...}} group. Any
  // escaping of the title's characters would therefore make this match fail.
  EXPECT_TRUE(file.readAll().contains("{\\info{\\title " + QByteArray(c.title) + "}}"));
}

// The expected titles are joined from string literals and the product name and version macros, so
// they follow whatever values the build gives those macros.
INSTANTIATE_TEST_SUITE_P(
    , DocumentTitle,
    testing::Values(TitleCase{"English", 0, "Report, " KAVRO_PRODUCT_NAME " V" KAVRO_VERSION},
                    TitleCase{"German", 1, "Bericht, " KAVRO_PRODUCT_NAME " V" KAVRO_VERSION}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro::test
