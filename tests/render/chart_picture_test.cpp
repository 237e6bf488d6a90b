#include "render/chart_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "output/chart_model.h"

namespace kavro {
namespace {

// The rightmost column with ink, looked for on every other row.
int RightmostInk(const QImage& picture) {
  int rightmost = 0;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = picture.width() - 1; x > rightmost; --x) {
      if (picture.pixelColor(x, y).lightness() < 200) {
        rightmost = x;
        break;
      }
    }
  }
  return rightmost;
}

TEST(ChartPicture, DrawsTheChartOnWhiteAtTwiceTheAskedSize) {
  ChartModel model;
  for (int i = 0; i <= 100; ++i) model.Series("PowerRequired_Drive").AddY(0.3 * i);
  QTemporaryDir dir;
  const QString file = dir.filePath("003.BMP");
  ASSERT_TRUE(SaveChartPicture(model.Named("PowerChart1"), file, QSize(400, 210)));
  const QImage picture(file);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(800, 420));
  EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white));
  // Laid out over the whole picture: a chart never laid out sits small in the top-left corner.
  EXPECT_GT(RightmostInk(picture), picture.width() * 8 / 10);
}

TEST(ChartPicture, FailsWhereNothingCanBeWritten) {
  ChartModel model;
  QTemporaryDir dir;
  EXPECT_FALSE(SaveChartPicture(model.Named("PowerChart1"), dir.filePath("no/such/003.BMP"),
                                QSize(400, 210)));
  EXPECT_FALSE(SaveChartPicture(model.Named("PowerChart1"), dir.filePath("003.BMP"), QSize()));
}

}  // namespace
}  // namespace kavro
