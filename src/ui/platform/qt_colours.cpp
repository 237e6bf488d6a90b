/*
 * Maps each colour the logic names to a Qt colour; light grey is a fixed RGB value, and black is
 * also the fallback.
 */
#include "platform/qt_colours.h"

namespace kavro {

QColor ToQColor(Colour colour) {
  switch (colour) {
    case Colour::Red: return Qt::red;
    case Colour::Blue: return Qt::blue;
    case Colour::White: return Qt::white;
    case Colour::LightGrey: return QColor(230, 230, 230);
    case Colour::Black: break;
  }
  return Qt::black;
}

}  // namespace kavro
