#pragma once

#include <QColor>

#include "model/form_texts.h"

namespace kavro {

// The screen colour of a colour the logic names.
QColor ToQColor(Colour colour);

}  // namespace kavro
