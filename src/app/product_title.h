#pragma once

class QPainter;
class QRectF;

namespace kavro {

// The product's name and its one-line description in white, centred in their two rectangles,
// as the start-up picture and the about box show them.
void DrawProductTitle(QPainter& painter, const QRectF& titleArea, const QRectF& lineArea,
                      int titlePoints, int linePoints);

}  // namespace kavro
