/*
 * Builds the about dialog from its form, fixes its size and installs the last-resort error handler
 * on construction. Each time the box is shown, it fills in the version and paints a fresh product
 * picture. The picture's caption line comes from the window's text table in its current language.
 * The web link is then set as a rich-text anchor.
 */
#include "app/forms/about_box.h"

#include <QPainter>
#include <QPixmap>

#include "app/last_resort.h"
#include "app/product_title.h"
#include "app/window_language.h"
#include "model/product.h"
#include "ui_about_box.h"

namespace kavro {

namespace {

// The product picture: the program's name over a drive-and-fan emblem.
QPixmap ProductPicture(const QString& productLine) {
  // Drawing uses fixed coordinates on a 450 by 455 canvas: a rounded panel with 25-pixel margins,
  // a ring and hub centred at (225, 190), and the title from y 310 down.
  QPixmap picture(450, 455);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(24, 64, 112));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(25, 25, 400, 405), 24, 24);
  painter.setPen(QPen(Qt::white, 10));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(225, 190), 95, 95);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(127, 195, 255));
  for (int blade = 0; blade < 3; ++blade) {
    // Qt measures angles in sixteenths of a degree, so the three 55-degree blades start at 90, 210
    // and 330 degrees.
    painter.drawPie(QRectF(145, 110, 160, 160), (90 + blade * 120) * 16, 55 * 16);
  }
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(225, 190), 16, 16);
  DrawProductTitle(painter, QRectF(25, 310, 400, 50), QRectF(25, 360, 400, 40), 24, 11,
                   productLine);
  return picture;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TAboutBox>()) {
  ui_->setupUi(this);
  // The dialog keeps the size its form gives it and cannot be resized.
  setFixedSize(size());
  InstallLastResortHandler();
}

AboutBox::~AboutBox() = default;

void AboutBox::showEvent(QShowEvent* event) {
  ui_->VersionNumber->setText(QStringLiteral(KAVRO_VERSION));
  // The picture carries a line of text in the box's language, set as it is shown.
  ui_->ProductImage->setPixmap(ProductPicture(
      QString::fromStdString(WindowTable(*this).Text(kOtherStrings, "ProductImage.ProductLine"))));
  const QString address = QString::fromLatin1(kMakerWebAddress);
  ui_->WebLink->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
  QDialog::showEvent(event);
}

}  // namespace kavro
