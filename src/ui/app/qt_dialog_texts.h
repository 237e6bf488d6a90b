#pragma once

class QMessageBox;

namespace kavro {

class TranslationTable;

// Gives the message box's standard buttons the table's standard dialog texts (stDlgsCaptions
// "Yes", "No", "OK", "Cancel", ...) in its active column; a button without a text keeps Qt's.
void TranslateButtons(QMessageBox& box, const TranslationTable& table);

// Qt's own dialogs (file, print, preview, colour) speak German through Qt's German catalogue
// while German is the LanguageIndex, English otherwise. Returns whether the catalogue is in use:
// false for English, and for German when the catalogue is not installed.
bool UseQtDialogLanguage(int languageIndex);

}  // namespace kavro
