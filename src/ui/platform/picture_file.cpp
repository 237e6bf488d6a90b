/*
 * Checks the path and the file's size before QImage opens it, and returns a null image when either
 * check fails.
 */
#include "platform/picture_file.h"

#include "storage/whole_file.h"

namespace kavro {

QImage LoadPictureFile(const QString& path) {
  if (path.isEmpty() ||
      !IsReadableRegularFile(path.toStdString(), static_cast<std::size_t>(kLargestPictureFile))) {
    return {};
  }
  return QImage(path);
}

}  // namespace kavro
