#pragma once

#include <string>

namespace kavro {

class FormTexts;

// The note line of the advanced curve panel: a non-empty text shows NOTE1, NOTE2 (with the
// text) and BEVELNOTE; an empty text hides the three.
void ShowCurveNote(FormTexts& form, const std::string& text);

}  // namespace kavro
