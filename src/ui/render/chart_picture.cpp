/*
 * Renders a chart off screen into an image file. A private scene holds a newly built chart, which
 * is drawn from the model, laid out at the requested size, then painted at twice that size onto
 * white.
 */
#include "render/chart_picture.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include "output/chart_model.h"
#include "render/qt_chart.h"

namespace kavro {

bool SaveChartPicture(const Chart& chart, const QString& path, const QSize& size) {
  if (size.isEmpty()) return false;
  QGraphicsScene scene;
  QtChart built(chart);
  scene.addItem(built.Item());
  built.Draw(chart);
  built.Item()->resize(size);
  // Activating the layout places the plot and axes at the new size before the scene is rendered.
  built.Item()->layout()->activate();
  constexpr int kSharpness = 2;
  QImage picture(size * kSharpness, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    // The painter ends when this block closes, which must happen before the image is saved.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())),
                 built.Item()->sceneBoundingRect());
  }
  return picture.save(path);
}

}  // namespace kavro
