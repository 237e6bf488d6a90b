/*
 * Writes SampleReport through WriteReportRtf and inspects the result. The RtfExport fixture writes
 * the file once per test into a temporary folder and keeps it as text, and its tests match control
 * words with regular expressions. One test also hands the file to unrtf when it is installed. The
 * RtfFrames tests parse every positioned paragraph back into a TextFrame with TextFrames and
 * FrameLines. They measure each line with the faces the PDF embeds, checking that the frame is
 * wide enough and stays within the 10 mm margins for English, German and long user texts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include "model/product.h"
#include "render/export/report_engines.h"
#include "render/export/report_picture.h"
#include "support/long_report_texts.h"
#include "support/prepared_report_fixture.h"
#include "support/report_pdf_faces.h"

namespace kavro {
namespace {

using test::SampleReport;

// fromLatin1 maps each byte to one character, so escapes such as \'e4 stay as written for the
// patterns. On failure it returns an empty string, which SetUp rejects.
QString ReadRtf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

class RtfExport : public testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.filePath("report.rtf");
    QString error;
    ASSERT_TRUE(WriteReportRtf(SampleReport(), path_, &error)) << error.toStdString();
    rtf_ = ReadRtf(path_);
    ASSERT_FALSE(rtf_.isEmpty());
  }

  // Counts the non-overlapping matches of pattern over the whole file.
  qsizetype Count(const QString& pattern) const {
    qsizetype count = 0;
    for (auto match = QRegularExpression(pattern).globalMatch(rtf_); match.hasNext();
         match.next()) {
      ++count;
    }
    return count;
  }

  QTemporaryDir folder_;
  QString path_;
  QString rtf_;
};

TEST_F(RtfExport, PagesFramesPicturesAndShapesAreThere) {
  EXPECT_TRUE(rtf_.startsWith("{\\rtf1\\ansi"));
  EXPECT_TRUE(rtf_.contains("{\\info{\\title Report, " KAVRO_PRODUCT_NAME " V" KAVRO_VERSION "}}"));
  // 12240 x 15840 twips is 8.5 x 11 inches. 567 twips is 567 / 1440 * 25.4 = 10 mm on each side.
  EXPECT_TRUE(rtf_.contains("\\paperw12240\\paperh15840\\margl567\\margr567\\margt567\\margb567"));
  EXPECT_EQ(Count("\\\\page(?![a-z])"), 1);  // between the two pages
  EXPECT_EQ(Count("\\\\phpg\\\\pvpg"), 13);  // twelve texts and the chart
  EXPECT_EQ(Count("\\{\\\\shp\\{"), 3);      // two framed rectangles and the rule
  EXPECT_EQ(Count("\\\\jpegblip"), 1);
  // Groups open and close in pairs.
  EXPECT_EQ(rtf_.count('{') - rtf_.count("\\{"), rtf_.count('}') - rtf_.count("\\}"));
}

TEST_F(RtfExport, TextsSitInFramesAtTheirPlaceWithTheirStyle) {
  // 12 mm, 148 mm and 42 mm wide in twips; 13 px is 9.75 pt, written as 9.5 pt, never larger.
  EXPECT_TRUE(
      rtf_.contains(QRegularExpression("\\\\posx680\\\\posy8391\\\\absw2381\\\\absh283[^ "
                                       "]*\\\\ql\\\\f0\\\\fs19 Motor Power:\\\\par")));
  // 55 mm is 3118 twips. \qr right-aligns the value within its frame.
  EXPECT_TRUE(
      rtf_.contains(QRegularExpression("\\\\posx3118\\\\posy8391[^ ]*\\\\qr[^ ]* 7\\.50 HP")));
  EXPECT_TRUE(rtf_.contains(QRegularExpression("\\\\fs19\\\\b System Data\\\\par")));
  EXPECT_TRUE(rtf_.contains("Brevik Facilities\\line 12 Harbour Road\\line Springfield\\par"));
  EXPECT_TRUE(rtf_.contains("J\\u228\\'e4hrliche Kosteneinspar.:"));
  EXPECT_TRUE(rtf_.contains("\\u8364\\'80 1,234"));
  EXPECT_TRUE(rtf_.contains("Kavro\\u174\\'ae Tallowin"));
}

// 191 mm is 10828 twips and 95.5 mm is 5414. The top at 19.25 mm is 1091 twips. The negative \absh
// asks for exactly that height.
TEST_F(RtfExport, TheChartIsAJpegCentredInItsPlace) {
  // 600 x 300 pixels fit into 191 x 100 mm: the full width, 95.5 mm high, 2.25 mm lower.
  const QRegularExpressionMatch picture =
      QRegularExpression(
          "\\\\posx680\\\\posy1091\\\\absw10828\\\\absh-5414[^{]*\\{\\\\pict\\\\jpegblip\\\\picw600"
          "\\\\pich300\\\\picwgoal10828\\\\pichgoal5414\\s+([0-9a-f\\s]+)\\}")
          .match(rtf_);
  ASSERT_TRUE(picture.hasMatch());
  // The hex digits are split over lines, so whitespace is removed before decoding.
  const QByteArray jpeg =
      QByteArray::fromHex(picture.captured(1).remove(QRegularExpression("\\s")).toLatin1());
  // A complete JPEG starts with the FF D8 FF marker and ends with FF D9.
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
  EXPECT_TRUE(jpeg.endsWith("\xFF\xD9"));
}

TEST_F(RtfExport, AnRtfReaderFindsTheTextsAndThePicture) {
  const QString unrtf = QStandardPaths::findExecutable("unrtf");
  if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed";
  QProcess reader;
  reader.setWorkingDirectory(folder_.path());  // where it saves the pictures it finds
  reader.start(unrtf, {"--html", path_});
  // Waits up to 60 seconds. A timeout fails the test instead of hanging it.
  ASSERT_TRUE(reader.waitForFinished(60000));
  const QString html = QString::fromUtf8(reader.readAllStandardOutput());
  // simplified() collapses line breaks and runs of blanks, so the address's three lines read as
  // one line.
  const QString text = QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
  for (const char* expected :
       {"Fan Analysis", "Brevik Facilities 12 Harbour Road Springfield", "System Data",
        "Motor Power:", "7.50 HP", "Operating Hours:", "12,345",
        "Jährliche Kosteneinspar.:", "€ 1,234", "Kavro® Tallowin", "Seite:"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
        << expected << " in " << text.toStdString();
  }
  EXPECT_TRUE(html.contains("picture dimensions are 600 by 300"));
  QFile picture(QDir(folder_.path()).filePath("pict001.jpg"));
  ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
  EXPECT_TRUE(picture.readAll().startsWith("\xFF\xD8\xFF"));
}

// A text frame of the RTF as a word processor reads it.
struct TextFrame {
  double Left = 0, Width = 0;  // twips from the page's edge
  // Font size in points.
  double Points = 0;
  bool Bold = false;
  QStringList Lines;
};

// The text of a frame with its escapes resolved and its \line breaks as lines.
QStringList FrameLines(const QString& body) {
  QString text;
  static const QRegularExpression escape(
      "\\\\(?:(line|tab) |u(-?\\d+)\\\\'[0-9a-f]{2}|([\\\\{}]))");
  qsizetype at = 0;
  for (auto match = escape.globalMatch(body); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    text += body.mid(at, m.capturedStart() - at);
    if (m.captured(1) == "line") {
      text += '\n';
    } else if (m.captured(1) == "tab") {
      text += '\t';
    } else if (m.hasCaptured(2) && !m.captured(2).isEmpty()) {
      // Casting to char16_t also maps a negative N back to its unit, e.g. -1 becomes 0xFFFF.
      text += QChar(static_cast<char16_t>(m.captured(2).toInt()));
    } else {
      text += m.captured(3);
    }
    at = m.capturedEnd();
  }
  return (text + body.mid(at)).split('\n');
}

std::vector<TextFrame> TextFrames(const QString& rtf) {
  // One frame paragraph per line of the file: the left edge and width in twips, the size in half
  // points, optional bold and underline, and the text up to the \par that ends the line. The lazy
  // [^ {]*? skips the other control words up to the font.
  static const QRegularExpression frame(
      "^\\\\pard\\\\plain\\\\phpg\\\\pvpg\\\\posx(\\d+)\\\\posy\\d+\\\\absw(\\d+)[^ {]*?"
      "\\\\f0\\\\fs(\\d+)(\\\\b)?(?:\\\\ul)? (.*)\\\\par$",
      QRegularExpression::MultilineOption);
  std::vector<TextFrame> frames;
  for (auto match = frame.globalMatch(rtf); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    // \fs counts half points, so fs19 gives 9.5 points.
    frames.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble() / 2, !m.captured(4).isEmpty(),
                      FrameLines(m.captured(5))});
  }
  return frames;
}

struct RtfReportCase {
  const char* name;
  int language;
  bool longTexts;
};

class RtfFrames : public testing::TestWithParam<RtfReportCase> {};

// Measured with the faces the PDF embeds at the size the RTF asks for, every text fits its
// frame, so a word processor neither wraps nor clips it, and every frame stays inside the
// page's margins.
TEST_P(RtfFrames, HoldTheirTextsInsideTheMargins) {
  const test::EmbeddedFaces& faces = test::ReportPdfFaces();
  ASSERT_TRUE(faces.Regular.IsValid() && faces.Bold.IsValid());
  test::ReportFixture f;
  // The footnote of the design limits and the cost detail page shown.
  f.Set({{"SurgeLabel", "*"}, {"SURGE090", "*"}, {"A137", "250"}});
  if (GetParam().longTexts) test::SetLongUserTexts(f);
  const PreparedReport report = f.Prepare(GetParam().language);
  const QString path = f.temp.filePath(QStringLiteral("report.rtf"));
  ASSERT_TRUE(WriteReportRtf(report, path));
  const std::vector<TextFrame> frames = TextFrames(ReadRtf(path));
  // Each non-empty text object on every page must give exactly one frame. Empty texts give none,
  // which is why they are left out of the count.
  std::size_t texts = 0;
  for (const PreparedPage& page : report.Pages) {
    texts += std::count_if(page.Objects.begin(), page.Objects.end(), [](const auto& object) {
      return object.Kind == ReportObjectKind::Text && !object.Text.isEmpty();
    });
  }
  ASSERT_EQ(frames.size(), texts);
  // The right limit is 205.9 mm in twips. The comparisons below allow 1 twip for rounding.
  const double right = MmToTwips(215.9 - 10);
  for (const TextFrame& frame : frames) {
    for (const QString& line : frame.Lines) {
      // The line is measured in the face matching the frame's boldness, at the frame's size, and
      // converted to twips.
      EXPECT_LE(MmToTwips(faces.Of(frame.Bold).WidthMm(line, frame.Points)), frame.Width)
          << line.toStdString();
    }
    EXPECT_GE(frame.Left, MmToTwips(10) - 1) << frame.Lines.join('|').toStdString();
    EXPECT_LE(frame.Left + frame.Width, right + 1) << frame.Lines.join('|').toStdString();
  }
  if (!GetParam().longTexts) return;
  // Cut texts keep their start and say where they were cut, as in the PDF.
  const auto starting = [&frames](const char* start) {
    return std::find_if(frames.begin(), frames.end(), [start](const TextFrame& frame) {
      return frame.Lines.front().startsWith(QLatin1String(start));
    });
  };
  const auto project = starting("Project north wing");
  ASSERT_NE(project, frames.end());
  // U+2026, the horizontal ellipsis, marks where the text was cut.
  EXPECT_TRUE(project->Lines.front().endsWith(QChar(0x2026)));
  const auto company = starting("Company 1 north");
  ASSERT_NE(company, frames.end());
  // The company block is cut to seven lines, and its last line ends in the ellipsis.
  ASSERT_EQ(company->Lines.size(), 7);
  EXPECT_TRUE(company->Lines.back().startsWith(QStringLiteral("Company 7 north")));
  EXPECT_TRUE(company->Lines.back().endsWith(QChar(0x2026)));
}

// The language is the index passed to Prepare: 0 for English, 1 for German.
INSTANTIATE_TEST_SUITE_P(Reports, RtfFrames,
                         testing::Values(RtfReportCase{"English", 0, false},
                                         RtfReportCase{"German", 1, false},
                                         RtfReportCase{"LongUserTexts", 0, true}),
                         [](const testing::TestParamInfo<RtfReportCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace kavro
