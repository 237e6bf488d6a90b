/*
 * Tests FitReportText, which takes a text object and the printable rectangle and returns the box
 * and lines to draw. Texts that fit come back unchanged. A line that is too long keeps its longest
 * fitting start plus "…". A widened box is clipped at the printable edge. A wrapped block keeps
 * only the lines its height holds. ReportTextWidthMm, the width measure for the object's text, is
 * used to confirm that every returned line fits.
 */
#include "render/report_text_fit.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

// Inside the margins of a US-letter sheet.
const QRectF kPrintable(10, 10, 195.9, 259.4);
// One character, so chopped(1) removes exactly the mark.
const QString kEllipsis(QChar(0x2026));

// Sets only kind, rect, text, wrapping and alignment. Every other field keeps PreparedObject's
// default.
PreparedObject Text(QRectF rect, const QString& text, bool wordWrap,
                    ReportAlign align = ReportAlign::Left) {
  PreparedObject object;
  object.Kind = ReportObjectKind::Text;
  object.Rect = rect;
  object.Text = text;
  object.WordWrap = wordWrap;
  object.Align = align;
  return object;
}

// Words("Project", 3) gives "Project word1 word2".
QString Words(const QString& start, int count) {
  QStringList words{start};
  for (int k = 1; k < count; ++k) words.append(QStringLiteral("word%1").arg(k));
  return words.join(' ');
}

// Lines are measured against the fitted box, which can be narrower than the object's own rect.
void ExpectEveryLineFits(const PreparedObject& object, const FittedText& fitted) {
  for (const QString& line : fitted.Lines) {
    EXPECT_LE(ReportTextWidthMm(object, line), fitted.Rect.width()) << line.toStdString();
  }
}

// The empty text is checked on its own: split('\n') of "" gives one empty line, but the fitter
// must return none.
TEST(FitReportText, TextsThatFitAreDrawnAsGiven) {
  for (const PreparedObject& object :
       {Text(QRectF(84, 192, 40, 5), " * = System Design Limits", false),
        Text(QRectF(185, 192, 19, 5), "$ 14,037", false, ReportAlign::Right),
        Text(QRectF(27, 72, 70, 28), "Harbor View Offices\nJane Miller\nTel: 555 0100", true)}) {
    const FittedText fitted = FitReportText(object, kPrintable);
    EXPECT_EQ(fitted.Rect, object.Rect);
    EXPECT_EQ(fitted.Lines, object.Text.split('\n'));
  }
  EXPECT_TRUE(FitReportText(Text(QRectF(27, 72, 70, 28), "", true), kPrintable).Lines.isEmpty());
}

TEST(FitReportText, ALineTooLongKeepsTheLongestStartThatFitsWithAnEllipsis) {
  const PreparedObject object =
      Text(QRectF(55, 148, 45, 5), "Replacement of the rooftop exhaust fan bearings", false);
  const FittedText fitted = FitReportText(object, kPrintable);
  ASSERT_EQ(fitted.Lines.size(), 1);
  const QString& line = fitted.Lines.front();
  ASSERT_TRUE(line.endsWith(kEllipsis));
  const QString start = line.chopped(1);
  EXPECT_TRUE(object.Text.startsWith(start)) << line.toStdString();
  ExpectEveryLineFits(object, fitted);
  // One more character would not fit.
  qsizetype more = start.size() + 1;
  while (object.Text.at(more - 1) == ' ') ++more;
  // Spaces are skipped so that the longer candidate ends on a visible character. If the kept start
  // is "Replacement of" (14 characters), more is 15. Character 14 is a space, so more becomes 16
  // and longer is "Replacement of t…".
  const QString longer = object.Text.left(more) + kEllipsis;
  EXPECT_GT(ReportTextWidthMm(object, longer), object.Rect.width());
}

// One widened box and the box edges expected after fitting.
struct MarginCase {
  const char* name;
  QRectF rect;  // as widened for its text
  ReportAlign align;
  double left, right;  // of the fitted box
};

class FitAtTheMargins : public testing::TestWithParam<MarginCase> {};

// Forty words in a 5 mm high box: only one line fits, so it must be cut with "…".
TEST_P(FitAtTheMargins, AWidenedTextStopsThere) {
  const PreparedObject object =
      Text(GetParam().rect, Words(QStringLiteral("Project"), 40), true, GetParam().align);
  const FittedText fitted = FitReportText(object, kPrintable);
  EXPECT_DOUBLE_EQ(fitted.Rect.left(), GetParam().left);
  EXPECT_DOUBLE_EQ(fitted.Rect.right(), GetParam().right);
  ASSERT_EQ(fitted.Lines.size(), 1);
  EXPECT_TRUE(fitted.Lines.front().startsWith(QStringLiteral("Project word1")));
  EXPECT_TRUE(fitted.Lines.front().endsWith(kEllipsis));
  ExpectEveryLineFits(object, fitted);
}

// Right: the box from 101 to 361 is cut at the printable right edge, 10 + 195.9 = 205.9, and keeps
// its left. Left: the right-aligned box from -60 to 170 has its left raised to the printable left,
// 10, and keeps its right.
INSTANTIATE_TEST_SUITE_P(
    Sides, FitAtTheMargins,
    testing::Values(MarginCase{"Right", QRectF(101, 102, 260, 5), ReportAlign::Left, 101, 205.9},
                    MarginCase{"Left", QRectF(-60, 102, 230, 5), ReportAlign::Right, 10, 170}),
    [](const testing::TestParamInfo<MarginCase>& info) { return info.param.name; });

// The 18-word first line has to wrap, so there are more than the three given lines. Joining the
// lines and simplifying them shows that no word is lost, split or reordered.
TEST(FitReportText, ABlockWrapsAtWordsWhileAllOfItFits) {
  const QString company = Words(QStringLiteral("Customer"), 18);
  const PreparedObject object =
      Text(QRectF(27, 72, 70, 28), company + "\n12 Harbour Road\nSpringfield", true);
  const FittedText fitted = FitReportText(object, kPrintable);
  EXPECT_GT(fitted.Lines.size(), 3);
  EXPECT_LE(fitted.Lines.size(), 7);  // 28 mm of 9.75-pt lines
  ExpectEveryLineFits(object, fitted);
  // Every word is there, in its order.
  EXPECT_EQ(fitted.Lines.join(' ').simplified(), QString(object.Text).replace('\n', ' '));
}

// Twenty given lines do not fit in seven. Each of the first seven given lines then gets exactly
// one line, without wrapping, cut and marked with "…".
TEST(FitReportText, ABlockTooLongShowsOneLineEachAndMarksWhatIsCut) {
  QStringList given;
  for (int line = 1; line <= 20; ++line) given.append(Words(QStringLiteral("Line%1").arg(line), 9));
  const PreparedObject object = Text(QRectF(13, 38, 66, 29), given.join('\n'), true);
  const FittedText fitted = FitReportText(object, kPrintable);
  ASSERT_EQ(fitted.Lines.size(), 7);  // 29 mm of 9.75-pt lines
  for (int k = 0; k < 7; ++k) {
    const QString& line = fitted.Lines[k];
    EXPECT_TRUE(line.endsWith(kEllipsis)) << line.toStdString();
    EXPECT_TRUE(given[k].startsWith(line.chopped(1))) << line.toStdString();
  }
  ExpectEveryLineFits(object, fitted);
}

TEST(FitReportText, OnlyTheLastShownLineSaysThatMoreFollow) {
  // Eight short lines in a box of seven: the seventh is whole but still ends with "…".
  const QString given = "A\nB\nC\nD\nE\nF\nG\nH";
  const FittedText fitted = FitReportText(Text(QRectF(27, 72, 70, 28), given, true), kPrintable);
  // The mark is appended directly to "G" with no space.
  EXPECT_EQ(fitted.Lines, QString("A\nB\nC\nD\nE\nF\nG" + kEllipsis).split('\n'));
}

}  // namespace
}  // namespace kavro
