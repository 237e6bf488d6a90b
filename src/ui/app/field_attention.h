#pragma once

#include <QString>

class QLineEdit;
class QStatusBar;
class QWidget;

namespace kavro {

// How long a note about a field stays in the status bar.
inline constexpr int kFieldNoteMilliseconds = 8000;

// A note about what happened to a field's value: in the status bar for a few seconds, and as
// the field's tool tip until the user edits the field again.
void ShowFieldNote(QStatusBar& statusBar, QLineEdit* field, const QString& text);

// The field the user has to fill or correct: focused, its text selected and framed in red
// until the user edits it.
void DrawAttentionTo(QLineEdit& field);

// Whether a field is marked by DrawAttentionTo and not edited since.
bool HasAttention(const QLineEdit& field);

// The focus on the first control of `page` the user can type into or choose with; on a page
// without one, on its "Continue" button (or its first button other than "Close"). Kept where
// it is when it already sits on such an input of the page.
void FocusFirstInput(QWidget& page);

}  // namespace kavro
