#pragma once

#include <QImage>
#include <QString>

namespace kavro {

// The largest picture file read; a company logo is a few hundred kilobytes.
inline constexpr qint64 kLargestPictureFile = 20 * 1024 * 1024;

// The picture in the file at `path`, or a null image when the path is not a regular file of at
// most kLargestPictureFile bytes or holds no picture: a FIFO or a device would block the
// program, and a huge file would exhaust it.
QImage LoadPictureFile(const QString& path);

}  // namespace kavro
