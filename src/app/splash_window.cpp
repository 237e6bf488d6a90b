/*
 * Paints a 420 x 180 picture filled with one colour, carrying the product title and a
 * right-aligned version line near its foot. It is shown as the splash screen named TLOADING.
 */
#include "app/splash_window.h"

#include <QPainter>
#include <QPixmap>

#include "app/product_title.h"

namespace kavro {

namespace {

QPixmap TitlePicture() {
  QPixmap picture(420, 180);
  picture.fill(QColor(24, 64, 112));
  QPainter painter(&picture);
  DrawProductTitle(painter, QRectF(0, 30, 420, 60), QRectF(0, 95, 420, 30), 26, 10);
  painter.drawText(QRect(0, 140, 410, 30), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Version " KAVRO_VERSION));
  return picture;
}

}  // namespace

SplashWindow::SplashWindow() : QSplashScreen(TitlePicture()) {
  setObjectName(QStringLiteral("TLOADING"));
}

}  // namespace kavro
