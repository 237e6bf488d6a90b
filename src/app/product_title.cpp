/*
 * Draws the product name in bold at titlePoints and the description at linePoints, in white and
 * each centred in its rectangle. Both fonts start from the painter's current font. The painter
 * keeps the line's font and the white pen afterwards.
 */
#include "app/product_title.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

namespace kavro {

void DrawProductTitle(QPainter& painter, const QRectF& titleArea, const QRectF& lineArea,
                      int titlePoints, int linePoints) {
  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPointSize(titlePoints);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(titleArea, Qt::AlignCenter, QString::fromUtf8("Kavro® Tallowin"));
  QFont line = painter.font();
  line.setPointSize(linePoints);
  line.setBold(false);
  painter.setFont(line);
  painter.drawText(lineArea, Qt::AlignCenter,
                   QStringLiteral("Energy savings of variable-speed drives"));
}

}  // namespace kavro
