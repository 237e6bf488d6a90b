#pragma once

// A window's translation table (":/i18n/<window class>.lng") reaches the window and its
// components by their objectName, walking every child except other windows (dialogs keep tables
// of their own; menus belong to their window):
//   stCaptions      "Name"            QLabel and QAbstractButton text, QGroupBox title, QAction
//                                     text, QMenu title, a tab page's tab text; any other
//                                     widget's windowTitle (the window itself under its class
//                                     name, the pages of a stacked widget)
//   stHints         "Name"            toolTip
//   stMultiLines    "Name.Items"      QComboBox items, the current index kept
//                   "Name.Lines"      the lines of a QPlainTextEdit
//   stOtherStrings  "Name.Property"   that string property, first letter lower-cased
//                                     ("QNUM.PlaceholderText" sets placeholderText), or a dynamic
//                                     property the component already carries
//   stDlgsCaptions  "Yes", "Cancel"…  the standard dialog texts (TranslateButtons)
//   stStrings       "IDS_<n>"         messages that code looks up (LookUpText)
// stFonts, stCharSets, stCollections, stDisplayLabels and stLocales are carried but not applied:
// Qt's texts are Unicode and its fonts find every glyph. A cell empty in the active language
// shows English; a row empty in both leaves the component as it is.

#include <QString>
#include <vector>

#include "i18n/translation_table.h"

class QWidget;

namespace kavro {

struct AnalysisState;

// Components a window never translates: their captions carry data.
using Untranslated = std::vector<QString>;

// Makes `table` the window's table, kept by reference (it must live as long as the window).
void UseTable(QWidget& window, TranslationTable& table, Untranslated untranslated = {});

// The window's table: the one given to UseTable, else the window's stored table found by its
// objectName, loaded on first use and kept with the window (empty when there is none).
TranslationTable& WindowTable(QWidget& window);

// When `column` differs from the active column of the window's table and lies in 1..9: makes it
// active and sets every translated property of the window and its components from it. Returns
// whether the language changed; otherwise nothing happens.
bool ApplyLanguage(QWidget& window, int column);

// Sets the translated properties of `root` and the components below it from the active column
// of `table`, whatever the window's own language: for windows that borrow another's table.
void ApplyTexts(QWidget& root, const TranslationTable& table,
                const Untranslated& untranslated = {});

// Applies the state's language to `window` each time it is about to be shown.
void FollowLanguage(QWidget& window, const AnalysisState& state);

}  // namespace kavro
