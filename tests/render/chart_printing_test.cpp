/*
 * Checks that PaintChartPage paints a sized widget onto a PDF printer and returns true, leaving a
 * non-empty file, and that a null widget makes it return false.
 */
#include "render/chart_printing.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

namespace kavro {
namespace {

TEST(ChartPrinting, ChartOnOnePage) {
  QWidget chart;
  chart.resize(705, 370);
  QTemporaryDir dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("chart.pdf"));
  ASSERT_TRUE(PaintChartPage(&chart, printer));
  EXPECT_GT(QFileInfo(dir.filePath("chart.pdf")).size(), 0);
  EXPECT_FALSE(PaintChartPage(nullptr, printer));
}

}  // namespace
}  // namespace kavro
