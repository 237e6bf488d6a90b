#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include "render/prepared_report.h"

namespace kavro {

// Where a picture object's image is drawn, in mm on the sheet: its whole rectangle when
// stretched, else the largest box of the image's shape centred in the rectangle. Empty when
// there is nothing to draw.
QRectF PictureBox(const PreparedObject& picture);

enum class PictureFormat { Png, Jpeg };

struct EncodedPicture {
  QByteArray Bytes;
  QSize Pixels;  // of the encoded image
};

// The picture object's image for a document, drawn on white (JPEG has no transparency) and no
// finer than the box needs, so a large logo does not swell the file. Empty bytes on failure.
EncodedPicture EncodePicture(const PreparedObject& picture, PictureFormat format);

// Millimetres to points, twips and pixels at 96 dpi, the units the documents use.
inline double MmToPoints(double mm) { return mm * 72.0 / 25.4; }
inline double MmToTwips(double mm) { return mm * 1440.0 / 25.4; }
inline double MmToPixels(double mm) { return mm * 96.0 / 25.4; }

}  // namespace kavro
