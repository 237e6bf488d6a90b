// What the user sees when a field shows another number than the one typed, and where a refused
// page change leaves the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>

#include "app/field_attention.h"
#include "support/main_window_fixture.h"

namespace kavro {
namespace {

// Edit gives null for a name that is not a line edit, because qobject_cast fails on any other
// class.
struct FieldNotesWindowTest : MainWindowTest {
  QLineEdit* Edit(const char* name) { return qobject_cast<QLineEdit*>(form().Find(name)); }
  QString StatusText() { return window->statusBar()->currentMessage(); }
};

TEST_F(FieldNotesWindowTest, ACommaReadAsGroupingIsNotedInTheStatusBarAndTheToolTip) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  const QString ownTip = Edit("A120")->toolTip();
  // "3,5" is read with the comma as a thousands separator, so the field shows 35.00. The note
  // quotes the typed text, shows the result, and starts with the field's label without its colon.
  Type("A120", "3,5");
  EXPECT_EQ(form().Text("A120"), "35.00");
  const QString note = StatusText();
  EXPECT_TRUE(note.contains("\"3,5\"")) << note.toStdString();
  EXPECT_TRUE(note.contains("35.00")) << note.toStdString();
  EXPECT_TRUE(note.startsWith(QString::fromStdString(form().Text("A120Label")).remove(':')))
      << note.toStdString();
  // The note also replaces the field's tooltip, and no message box is shown.
  EXPECT_EQ(Edit("A120")->toolTip(), note);
  EXPECT_TRUE(feedback.messages.empty());  // no box

  // Typing again gives the field its own tool tip back.
  Edit("A120")->setFocus();
  // Any new keystroke restores the tooltip the field had before the note.
  QTest::keyClick(Edit("A120"), Qt::Key_5);
  EXPECT_EQ(Edit("A120")->toolTip(), ownTip);
}

TEST_F(FieldNotesWindowTest, ANumberShownAsTypedLeavesNoNote) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  // Cleared first, so any message seen afterwards can only come from this typing.
  window->statusBar()->clearMessage();
  Type("A109", "12345");
  // "12345" shows as "12,345": only grouping is added, the number is the same, and no note is
  // given.
  EXPECT_EQ(form().Text("A109"), "12,345");
  EXPECT_TRUE(StatusText().isEmpty());
}

TEST_F(FieldNotesWindowTest, ARefusedStepMarksAndFocusesTheMissingField) {
  Open();
  StartFanAnalysis();
  calcPanel()->setCurrentIndex(1);
  feedback.messages.clear();
  feedback.details.clear();
  // The second step is refused and the panel stays at index 1. The single IDS_22 message names
  // Shaft Power, focus moves to A122, and A122 is marked until a value is typed.
  Click("GoForwardButton1");
  Click("GoForwardButton2");
  EXPECT_EQ(calcPanel()->currentIndex(), 1);
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_22"});
  ASSERT_EQ(feedback.details.size(), 1U);
  EXPECT_EQ(feedback.details[0], "Missing: Shaft Power");
  EXPECT_EQ(QApplication::focusWidget(), Edit("A122"));
  EXPECT_TRUE(HasAttention(*Edit("A122")));
  Type("A122", "50");
  EXPECT_FALSE(HasAttention(*Edit("A122")));
}

}  // namespace
}  // namespace kavro
