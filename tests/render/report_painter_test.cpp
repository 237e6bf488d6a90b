/*
 * Writes prepared reports to PDF and checks the files with the command-line tools pdfinfo,
 * pdftotext and pdftoppm, and with the PdfText helper. The LongUserTexts fixture writes one PDF
 * from overlong user texts in SetUp, and each of its tests inspects that file: which starts
 * survive and how the cuts are marked, whether words stay inside their boxes and the page, and
 * whether the side margins stay free of ink.
 */
#include "render/report_painter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "model/product.h"
#include "support/long_report_texts.h"
#include "support/pdf_text.h"
#include "support/report_fixture.h"

namespace kavro::test {
namespace {

using test::PdfText;

// Runs pdfinfo and parses the number after "Pages:"; mid(6) skips those six characters. Returns -1
// when no such line comes back, e.g. when pdfinfo is missing or fails, so a page-count check then
// fails instead of passing.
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

// Finding the expected strings through text extraction shows they are text in the PDF, not pixels.
// Five pages for this fixture, which has one value set.
TEST(ReportPdf, HoldsThePagesAndTheScreensTextsSelectable) {
  ReportFixture f;
  f.Set({{"A137", "250"}});
  const PreparedReport report = f.Prepare(1);
  const QString path = f.temp.filePath(QStringLiteral("Bericht.pdf"));
  QString error;
  ASSERT_TRUE(WriteReportPdf(report, path, &error)) << error.toStdString();
  EXPECT_EQ(PdfPages(path), 5);
  const QString text = PdfText(path);
  for (const char* expected :
       {KAVRO_PRODUCT_NAME " Bericht", "Jährliche Kosteneinspar.:", "$ 13,242", "132,418",
        "Outlet Damper System", "0.38 Years", "Seite:"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

// The folder in the path does not exist: the write must fail, report an error and create no file.
TEST(ReportPdf, UnwritablePlaceFailsAndLeavesNothing) {
  ReportFixture f;
  const QString path = f.temp.filePath(QStringLiteral("no-such-folder/report.pdf"));
  QString error;
  EXPECT_FALSE(WriteReportPdf(f.Prepare(), path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

// 72 points per inch and 25.4 mm per inch, so 1 pt ≈ 0.353 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

struct PdfWord {
  QString Text;
  QRectF Box;  // mm from the sheet's top-left corner
};

// The words of one page as pdftotext places them.
std::vector<PdfWord> PdfWords(const QString& path, int page) {
  QProcess process;
  // -bbox lists every word with its box in points. -f and -l limit the output to the one page, and
  // "-" sends it to standard output.
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
  process.waitForFinished();
  // Captures xMin, yMin, xMax, yMax and then the word's text.
  static const QRegularExpression word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
      "([^<]*)</word>");
  std::vector<PdfWord> words;
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  for (auto match = word.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    // Both corners are scaled from points to mm, matching the unit of Box.
    words.push_back({m.captured(5), QRectF(topLeft * kMmPerPoint, bottomRight * kMmPerPoint)});
  }
  return words;
}

// SetUp writes one PDF per test. A failed ASSERT there stops the test body from running, so no
// test inspects a missing file.
class LongUserTexts : public testing::Test {
 protected:
  void SetUp() override {
    SetLongUserTexts(f_);
    path_ = f_.temp.filePath(QStringLiteral("long.pdf"));
    ASSERT_TRUE(WriteReportPdf(f_.Prepare(), path_));
  }

  ReportFixture f_;
  QString path_;
};

TEST_F(LongUserTexts, KeepTheirStartAndMarkTheirCutWithAnEllipsis) {
  // Only the text before the first form feed, which is the first page.
  const QString page = PdfText(path_).split(QLatin1Char('\f')).first();
  // Each block must still show its beginning.
  for (const char* start :
       {"Project north wing", "Customer north wing", "Dr. Person north", "Address north wing",
        "12345 Springfield", "Country north wing", "Company 1 north", "Company 7 north",
        "Preparer 1 north", "Preparer 7 north", "Tel: +1 555 0100 / Fax: +1 555 0101",
        KAVRO_PRODUCT_NAME " Report", "System Data"}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(start))) << start;
  }
  // Seven lines fit each block; the seventh says that more follow.
  for (const char* cut : {"Company 8 ", "Preparer 8 "}) {
    EXPECT_FALSE(page.contains(QString::fromUtf8(cut))) << cut;
  }
  // The " END" must not appear anywhere on the page, so it has been cut away.
  EXPECT_FALSE(page.contains(QStringLiteral(" END")));
  // Each line of the blocks, four customer lines and the project name.
  EXPECT_EQ(page.count(QChar(0x2026)), 7 + 7 + 4 + 1);
}

// Frames on page 1 in mm. A word belongs to a frame when its top-left corner lies inside it. It
// must then end within the frame's right edge (0.05 mm slack) and bottom edge (0.5 mm slack).
TEST_F(LongUserTexts, StayInsideTheirBoxesAndThePage) {
  struct Box {
    const char* name;
    QRectF mm;  // on the sheet
  };
  const Box boxes[] = {{"company", QRectF(13, 38, 66, 29)},
                       {"customer", QRectF(27, 72, 70, 28)},
                       {"prepared by", QRectF(128, 72, 70, 28)},
                       {"project", QRectF(101, 102, 104.9, 5)}};
  const std::vector<PdfWord> words = PdfWords(path_, 1);
  // More than 100 words keeps an empty or failed extraction from passing the loop with no checks.
  ASSERT_GT(words.size(), 100U);
  for (const PdfWord& word : words) {
    // 215.9 mm is the US-letter width. Every word must lie within the 10 mm margin on each side.
    EXPECT_GE(word.Box.left(), 10 - 0.05) << word.Text.toStdString();
    EXPECT_LE(word.Box.right(), 215.9 - 10 + 0.05) << word.Text.toStdString();
    for (const Box& box : boxes) {
      if (box.mm.contains(word.Box.topLeft())) {
        EXPECT_LE(word.Box.right(), box.mm.right() + 0.05)
            << box.name << " " << word.Text.toStdString();
        EXPECT_LE(word.Box.bottom(), box.mm.bottom() + 0.5)
            << box.name << " " << word.Text.toStdString();
      }
    }
  }
}

// Renders page 1 at 100 dpi into page.png; -singlefile keeps the page number out of the file name.
// The test then counts dark pixels (gray below 128) in the two side strips.
TEST_F(LongUserTexts, LeaveTheMarginsBlankWhenRendered) {
  QProcess render;
  render.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
       QStringLiteral("-singlefile"), path_, f_.temp.filePath(QStringLiteral("page"))});
  // Waits up to 60 s for the render.
  ASSERT_TRUE(render.waitForFinished(60000));
  const QImage page(f_.temp.filePath(QStringLiteral("page.png")));
  ASSERT_FALSE(page.isNull());
  const double dotsPerMm = 100 / 25.4;
  // The strips run 9.5 mm in from each edge. At 100/25.4 dots per mm, left = int(37.4) = 37 and
  // right = int(812.6) + 1 = 813. On the 850-pixel-wide sheet, columns 0–36 and 813–849 are
  // checked.
  const int left = static_cast<int>(9.5 * dotsPerMm);
  const int right = static_cast<int>((215.9 - 9.5) * dotsPerMm) + 1;
  int inked = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if ((x < left || x >= right) && qGray(page.pixel(x, y)) < 128) ++inked;
    }
  }
  EXPECT_EQ(inked, 0);
}

}  // namespace
}  // namespace kavro::test
