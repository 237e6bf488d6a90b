#pragma once

#include <QSize>
#include <QString>

namespace kavro {

struct Chart;

// Writes `chart` on white, laid out at `size` and drawn at twice that resolution, to a picture
// file whose format follows the file name; false when it cannot be written. The chart is built
// apart from the window's views: nothing on screen changes and no event of the window runs.
bool SaveChartPicture(const Chart& chart, const QString& path, const QSize& size);

}  // namespace kavro
