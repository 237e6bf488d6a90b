/*
 * Builds the start-up picture: a fixed-size filled pixmap with the product title, the translated
 * product line and the version drawn on it. The constructor sets the TLOADING object name first,
 * because WindowTable loads the window's table by objectName. It then activates the requested
 * column before reading the product line.
 */
#include "app/splash_window.h"

#include <QPainter>
#include <QPixmap>

#include "app/product_title.h"
#include "app/window_language.h"
#include "model/product.h"

namespace kavro {

namespace {

QPixmap TitlePicture(const QString& productLine) {
  QPixmap picture(420, 180);
  picture.fill(QColor(24, 64, 112));
  QPainter painter(&picture);
  DrawProductTitle(painter, QRectF(0, 30, 420, 60), QRectF(0, 95, 420, 30), 26, 10, productLine);
  painter.drawText(QRect(0, 140, 410, 30), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Version " KAVRO_VERSION));
  return picture;
}

}  // namespace

SplashWindow::SplashWindow(int languageColumn) {
  setObjectName(QStringLiteral("TLOADING"));
  TranslationTable& table = WindowTable(*this);
  table.ApplyLanguage(languageColumn);
  const std::string productLine = table.Text(kOtherStrings, "TLOADING.ProductLine");
  setPixmap(TitlePicture(QString::fromStdString(productLine)));
}

}  // namespace kavro
