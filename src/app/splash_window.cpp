#include "app/splash_window.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace kavro {

namespace {

QPixmap TitlePicture() {
  QPixmap picture(420, 180);
  picture.fill(QColor(24, 64, 112));
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPointSize(26);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(0, 30, 420, 60), Qt::AlignCenter, QString::fromUtf8("Kavro® Tallowin"));
  QFont line = painter.font();
  line.setPointSize(10);
  line.setBold(false);
  painter.setFont(line);
  painter.drawText(QRect(0, 95, 420, 30), Qt::AlignCenter,
                   QStringLiteral("Energy savings of variable-speed drives"));
  painter.drawText(QRect(0, 140, 410, 30), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Version " KAVRO_VERSION));
  return picture;
}

}  // namespace

SplashWindow::SplashWindow() : QSplashScreen(TitlePicture()) {
  setObjectName(QStringLiteral("TLOADING"));
}

}  // namespace kavro
