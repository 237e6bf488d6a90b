// A report for paper with a printed letterhead, exported to the spreadsheets and read back with
// independent readers: the first sheet has neither the company's address nor its logo nor the
// title picture, and every other cell is still there.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <algorithm>

#include "render/export/report_engines.h"
#include "support/report_fixture.h"
#include "support/system_python.h"
#include "workbook_readers.h"

namespace kavro {
namespace {

using test::kOpenpyxlBook;
using test::kPngSize;
using test::kXlrdBook;

using Writer = bool (*)(const PreparedReport&, const QString&, QString*);

// One engine under test. Name becomes the suffix of the test's name, and Write produces the
// workbook. FileName is appended to the letterhead flag to form the file's name in the fixture's
// folder. Reader lists the Python modules that SetUp checks for, and Script is the reader run
// after kPngSize.
struct BookCase {
  const char* Name;
  Writer Write;
  const char* FileName;
  const char* Reader;
  const char* Script;
};

// Each test exports the same prepared report twice, once plain and once with the letterhead option
// on, and compares what the reader finds in the two files.
class LetterheadExport : public testing::TestWithParam<BookCase> {
 protected:
  // Skips before touching the fixture when the reader's modules are missing. Otherwise it sets a
  // company text and a custom 40 x 20 pixel logo, so the logo can later be told apart from the
  // other pictures by its size alone.
  void SetUp() override {
    if (!test::SystemPythonHas(GetParam().Reader)) {
      GTEST_SKIP() << "the Python module " << GetParam().Reader << " is not installed";
    }
    f_.state->Options.CompanyInfo = "Norlind Drives Ltd";
    f_.state->Options.LogoFile = f_.temp.filePath(QStringLiteral("logo.png")).toStdString();
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // The test stops here if the logo can't be saved, because every later picture check relies on
    // the file.
    ASSERT_TRUE(logo.save(QString::fromStdString(f_.state->Options.LogoFile)));
    f_.state->Options.ReportOptions[kCustomLogoOption] = true;
  }

  // Failures are recorded with EXPECT, so whatever JSON the reader produced is still returned. An
  // empty object then makes the later comparisons fail instead of aborting the test.
  QJsonObject Export(bool letterhead) {
    f_.state->Options.ReportOptions[kLetterheadOption] = letterhead;
    const BookCase& c = GetParam();
    // QString::number of the flag prefixes "0" or "1", e.g. "0report.xls" and "1report.xls", so
    // the second export does not overwrite the first.
    const QString path = f_.temp.filePath(QString::number(letterhead) + c.FileName);
    QString error;
    EXPECT_TRUE(c.Write(f_.Prepare(), path, &error)) << error.toStdString();
    QString failure;
    const QJsonObject book = test::RunSystemPython(QString(kPngSize) + c.Script, {path}, failure);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    return book;
  }

  // The texts of the first sheet, sorted.
  static QStringList FirstSheetTexts(const QJsonObject& book) {
    QStringList texts;
    for (const QJsonValue cell : book["sheets"][0]["cells"].toArray()) {
      // toVariant().toString() turns numeric cells into text as well, so number cells take part in
      // the comparison.
      texts << cell["value"].toVariant().toString();
    }
    // Sorting makes the comparison independent of the order in which the reader lists the cells.
    texts.sort();
    return texts;
  }

  static int Pictures(const QJsonObject& book) {
    return static_cast<int>(book["pngs"].toArray().size());
  }

  // Each entry of "pngs" is a [width, height] pair in pixels.
  static bool HasPicture(const QJsonObject& book, int width, int height) {
    const QJsonArray pngs = book["pngs"].toArray();
    return std::any_of(pngs.begin(), pngs.end(), [&](const QJsonValue& size) {
      return size[0].toInt() == width && size[1].toInt() == height;
    });
  }

  test::ReportFixture f_;
};

TEST_P(LetterheadExport, FirstSheetLeavesOutTheLetterheadAndKeepsTheRest) {
  const QJsonObject plain = Export(false);
  const QJsonObject letterhead = Export(true);
  QStringList expected = FirstSheetTexts(plain);
  // Guard: if the plain export lacked the company text, removing it from the expected list would
  // prove nothing.
  ASSERT_TRUE(expected.contains("Norlind Drives Ltd"));
  expected.removeAll("Norlind Drives Ltd");
  EXPECT_EQ(FirstSheetTexts(letterhead), expected);
  EXPECT_TRUE(HasPicture(plain, 40, 20));
  EXPECT_FALSE(HasPicture(letterhead, 40, 20));
  EXPECT_EQ(Pictures(letterhead), Pictures(plain) - 2);  // the company logo and the title
  // Leaving out the letterhead must neither drop nor add sheets.
  EXPECT_EQ(letterhead["sheets"].toArray().size(), plain["sheets"].toArray().size());
}

// Each case runs the test against one engine. The lambda names the instances after Name, e.g.
// ".../Xls" and ".../Xlsx".
INSTANTIATE_TEST_SUITE_P(
    Engines, LetterheadExport,
    testing::Values(BookCase{"Xls", WriteReportXls, "report.xls", "xlrd", kXlrdBook},
                    BookCase{"Xlsx", WriteReportXlsx, "report.xlsx", "openpyxl, PIL",
                             kOpenpyxlBook}),
    [](const testing::TestParamInfo<BookCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kavro
