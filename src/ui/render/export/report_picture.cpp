/*
 * Works out where a picture object's image is drawn and encodes it for an export document.
 * PictureBox stretches or fits the image inside the object's rectangle. EncodePicture uses that
 * box to pick a pixel size at most 200 dpi and never above the source size, paints the image on
 * white and saves it as JPEG or PNG.
 */
#include "render/export/report_picture.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

namespace kavro {

namespace {

constexpr double kFinestDpi = 200;  // sharp on paper, small in the file
constexpr int kJpegQuality = 90;
constexpr int kDotsPerMeter96 = 3780;  // 96 dpi, so readers size the picture as the box says

}  // namespace

QRectF PictureBox(const PreparedObject& picture) {
  const QRectF rect = picture.Rect.normalized();
  if (picture.Picture.isNull() || rect.isEmpty()) return {};
  if (picture.Stretch) return rect;
  // Keeps the image's aspect: a 200x100 px image in a 40x40 mm rectangle becomes a 40x20 mm box,
  // centred.
  const QSizeF fitted = QSizeF(picture.Picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
  QRectF box(QPointF(), fitted);
  box.moveCenter(rect.center());
  return box;
}

EncodedPicture EncodePicture(const PreparedObject& picture, PictureFormat format) {
  EncodedPicture encoded;
  const QRectF box = PictureBox(picture);
  if (box.isEmpty()) return encoded;

  // Limited by the image's own size first, so the pixel counts stay within int.
  QSize size = picture.Picture.size();
  // A 50.8 mm wide box at 200 dpi allows 400 px, so a 1000 px image is cut to 400 while a 300 px
  // one stays 300; each side is at least 1.
  const QSize finest(
      std::max(1, static_cast<int>(std::min(box.width() / 25.4 * kFinestDpi, 1.0 * size.width()))),
      std::max(1,
               static_cast<int>(std::min(box.height() / 25.4 * kFinestDpi, 1.0 * size.height()))));
  if (finest != size) size = size.scaled(finest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(), size), picture.Picture);
  }
  image.setDotsPerMeterX(kDotsPerMeter96);
  image.setDotsPerMeterY(kDotsPerMeter96);

  QBuffer buffer(&encoded.Bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool written = format == PictureFormat::Jpeg ? image.save(&buffer, "JPG", kJpegQuality)
                                                     : image.save(&buffer, "PNG");
  // A failed save leaves empty bytes, while Pixels is still set.
  if (!written) encoded.Bytes.clear();
  encoded.Pixels = size;
  return encoded;
}

}  // namespace kavro
