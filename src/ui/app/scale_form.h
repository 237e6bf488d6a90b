#pragma once

class QWidget;

namespace kavro {

// Rescales a window laid out for `designDpi` pixels per inch to a screen of `screenDpi`:
// the client size and every control's position and size grow by screenDpi / designDpi
// (rounded), except the height of single-line edits. Fonts are left alone. Controls in layouts
// are placed by their layout afterwards, so the rule matters for fixed layouts only.
void ScaleForm(QWidget* form, int designDpi, int screenDpi);

// s(v) = (v x p + d / 2) / d in integer arithmetic.
int ScaleLength(int value, int designDpi, int screenDpi);

}  // namespace kavro
