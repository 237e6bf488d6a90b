/*
 * Draws the product title bold at titlePoints and the description line in regular weight at
 * linePoints, both white and centred in their rectangles; the painter's pen and font stay changed
 * afterwards.
 */
#include "app/product_title.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

#include "model/product.h"

namespace kavro {

void DrawProductTitle(QPainter& painter, const QRectF& titleArea, const QRectF& lineArea,
                      int titlePoints, int linePoints, const QString& line) {
  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPointSize(titlePoints);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(titleArea, Qt::AlignCenter, QStringLiteral(KAVRO_PRODUCT_TITLE));
  QFont lineFont = painter.font();
  lineFont.setPointSize(linePoints);
  lineFont.setBold(false);
  painter.setFont(lineFont);
  painter.drawText(lineArea, Qt::AlignCenter, line);
}

}  // namespace kavro
