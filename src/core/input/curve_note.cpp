/*
 * Shows or hides the curve panel's three note controls together, with NOTE2 holding the text.
 */
#include "input/curve_note.h"

#include "model/form_texts.h"

namespace kavro {

void ShowCurveNote(FormTexts& form, const std::string& text) {
  const bool shown = !text.empty();
  form.SetText("NOTE2", text);
  for (const char* name : {"NOTE1", "NOTE2", "BEVELNOTE"}) form.SetVisible(name, shown);
}

}  // namespace kavro
