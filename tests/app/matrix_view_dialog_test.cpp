/*
 * Checks the fixed name, title and size of the matrix view dialog, then fills it from a
 * default-constructed performance curve and expects four disabled boxes in a fixed-pitch font.
 */
#include "app/forms/matrix_view_dialog.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "model/performance_curve.h"

namespace kavro {
namespace {

TEST(MatrixViewDialog, ShowsThePairsInFourFixedPitchBoxes) {
  MatrixViewDialog dialog;
  EXPECT_EQ(dialog.objectName(), "TMView");
  EXPECT_EQ(dialog.windowTitle(), "Matrix View");
  EXPECT_EQ(dialog.size(), QSize(455, 388));
  const PerformanceCurve curve;  // the start-up matrices
  dialog.Fill(curve);
  for (const char* name : {"MATRIXA", "MATRIXB", "MATRIXC", "MATRIXD"}) {
    auto* box = dialog.findChild<QPlainTextEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_FALSE(box->isEnabled()) << name;
    EXPECT_EQ(box->font().family(), "Courier New") << name;
  }
  // endsWith makes the A horizontal line the last line of its box, with its start-up value; for B
  // only the label is checked, so its value may be anything.
  EXPECT_TRUE(
      dialog.findChild<QPlainTextEdit*>("MATRIXA")->toPlainText().endsWith("A_Horiz: -0.10"));
  EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>("MATRIXB")->toPlainText().contains("B_Horiz: "));
}

}  // namespace
}  // namespace kavro
