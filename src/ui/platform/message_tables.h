#pragma once

#include <QString>

#include "i18n/translation_table.h"

namespace kavro {

// Loads the translation table of the window class `windowClass` ("TFANFORM",
// "TTranslation_Form", ...) from the program's resources; a missing table is empty.
TranslationTable LoadTranslationTable(const QString& windowClass);

}  // namespace kavro
