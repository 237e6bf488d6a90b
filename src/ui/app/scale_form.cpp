/*
 * Rescales a fixed-layout window by the ratio screenDpi / designDpi. ScaleForm resizes the form
 * itself and then hands it to AdjustChildren, which walks its descendants depth-first and rescales
 * each widget that belongs to the same window. ScaleLength does the rounding for every length.
 */
#include "app/scale_form.h"

#include <QLineEdit>
#include <QWidget>

namespace kavro {

namespace {

// Controls keep their left and top anchors: position and size scale, margins follow.
void AdjustChildren(QWidget* parent, QWidget* form, int d, int p) {
  for (QObject* object : parent->children()) {
    auto* control = qobject_cast<QWidget*>(object);
    // Skips non-widget children and separate windows parented here; those windows are not scaled
    // as part of this form.
    if (control == nullptr || control->isWindow() || control->window() != form) continue;
    QRect geometry = control->geometry();
    geometry.moveLeft(ScaleLength(geometry.left(), d, p));
    geometry.moveTop(ScaleLength(geometry.top(), d, p));
    geometry.setWidth(ScaleLength(geometry.width(), d, p));
    // Single-line edits keep their height; only their position and width scale.
    if (qobject_cast<QLineEdit*>(control) == nullptr) {
      geometry.setHeight(ScaleLength(geometry.height(), d, p));
    }
    control->setGeometry(geometry);
    AdjustChildren(control, form, d, p);
  }
}

}  // namespace

int ScaleLength(int value, int designDpi, int screenDpi) {
  // Rounds half up. For example, 10 at design 96 and screen 120 gives (1200 + 48) / 96 = 13, where
  // the exact value is 12.5.
  return (value * screenDpi + designDpi / 2) / designDpi;
}

void ScaleForm(QWidget* form, int designDpi, int screenDpi) {
  // A designDpi of zero or less would divide by zero. Equal DPI values would change nothing.
  if (form == nullptr || designDpi <= 0 || screenDpi == designDpi) return;
  form->resize(ScaleLength(form->width(), designDpi, screenDpi),
               ScaleLength(form->height(), designDpi, screenDpi));
  AdjustChildren(form, form, designDpi, screenDpi);
}

}  // namespace kavro
