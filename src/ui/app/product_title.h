#pragma once

class QPainter;
class QRectF;
class QString;

namespace kavro {

// The product's name and its one-line description (`line`, in the window's language) in white,
// centred in their two rectangles, as the start-up picture and the about box show them.
void DrawProductTitle(QPainter& painter, const QRectF& titleArea, const QRectF& lineArea,
                      int titlePoints, int linePoints, const QString& line);

}  // namespace kavro
