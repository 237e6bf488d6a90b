/*
 * Checks that ScaleLength scales one length between resolutions with rounding, and that ScaleForm
 * resizes a form and its nested controls.
 */
#include "app/scale_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace kavro {
namespace {

// Half the divisor is added before dividing: 21 x 120 = 2520, plus 48 is 2568, and 2568 / 96 is 26
// after truncation.
TEST(ScaleForm, LengthsGrowByTheResolutionRatioRounded) {
  EXPECT_EQ(ScaleLength(790, 96, 120), 988);  // (790 x 120 + 48) / 96
  EXPECT_EQ(ScaleLength(21, 96, 120), 26);
  EXPECT_EQ(ScaleLength(3, 96, 144), 5);  // 4.5 rounds up
  EXPECT_EQ(ScaleLength(790, 96, 96), 790);
}

// Positions and widths scale by 120/96, but the height of every QLineEdit stays 21. The inner edit
// scales within its panel, so 8 becomes 10 and 100 becomes 125.
TEST(ScaleForm, WindowAndControlsScaleButSingleLineEditsKeepTheirHeight) {
  QWidget form;
  form.resize(790, 500);
  auto* edit = new QLineEdit(&form);
  edit->setGeometry(16, 40, 120, 21);
  auto* memo = new QPlainTextEdit(&form);
  memo->setGeometry(16, 80, 200, 100);
  auto* panel = new QWidget(&form);
  panel->setGeometry(300, 40, 160, 80);
  auto* inner = new QLineEdit(panel);
  inner->setGeometry(8, 8, 100, 21);

  ScaleForm(&form, 96, 120);

  EXPECT_EQ(form.size(), QSize(988, 625));
  EXPECT_EQ(edit->geometry(), QRect(20, 50, 150, 21));
  EXPECT_EQ(memo->geometry(), QRect(20, 100, 250, 125));
  EXPECT_EQ(panel->geometry(), QRect(375, 50, 200, 100));
  EXPECT_EQ(inner->geometry(), QRect(10, 10, 125, 21));
}

// With equal resolutions, the sizes and positions stay as they were.
TEST(ScaleForm, SameResolutionChangesNothing) {
  QWidget form;
  form.resize(790, 500);
  auto* memo = new QPlainTextEdit(&form);
  memo->setGeometry(16, 80, 200, 100);
  ScaleForm(&form, 96, 96);
  EXPECT_EQ(form.size(), QSize(790, 500));
  EXPECT_EQ(memo->geometry(), QRect(16, 80, 200, 100));
}

}  // namespace
}  // namespace kavro
