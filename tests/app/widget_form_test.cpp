/*
 * Tests WidgetForm, which reaches the widgets under a root by object name to read and write their
 * text, checked state, enabled state and visibility. A name that matches no widget, or matches a
 * widget of the wrong kind, is recorded with MissingComponentRecorder. Such a name reads as empty
 * or false, and writes to it have no effect. Text the program writes goes past a line edit's
 * typing limit, and the limit stays as it was. For a tab page, its text is the caption on its tab.
 */
#include "app/widget_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "support/missing_components.h"

namespace kavro {
namespace {

TEST(WidgetForm, ReadsAndWritesComponentsByName) {
  QWidget root;
  root.setObjectName("TFANFORM");
  // The layout makes root the parent of every added widget, so all four can be found under it.
  auto* layout = new QVBoxLayout(&root);
  auto* field = new QLineEdit;
  field->setObjectName("A120");
  auto* caption = new QLabel;
  caption->setObjectName("A120Ext");
  auto* horizontal = new QCheckBox;
  horizontal->setObjectName("HORIZ");
  auto* s1 = new QRadioButton;
  s1->setObjectName("S1");
  for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(caption),
                     static_cast<QWidget*>(horizontal), static_cast<QWidget*>(s1)}) {
    layout->addWidget(w);
  }
  WidgetForm form(&root);

  form.SetText("A120", "4.00");
  form.SetText("A120Ext", "in wg");
  form.SetChecked("HORIZ", true);
  form.SetChecked("S1", true);
  form.SetEnabled("A120", false);
  form.SetVisible("A120Ext", false);

  EXPECT_EQ(field->text(), "4.00");
  EXPECT_EQ(form.Text("A120Ext"), "in wg");
  EXPECT_TRUE(form.IsChecked("HORIZ"));
  EXPECT_TRUE(s1->isChecked());
  EXPECT_FALSE(form.IsEnabled("A120"));
  EXPECT_FALSE(form.IsVisible("A120Ext"));
  // Root is never shown, yet A120 counts as visible, so IsVisible reports the widget's own
  // setting, not whether it is on screen.
  EXPECT_TRUE(form.IsVisible("A120"));
}

TEST(WidgetForm, UnknownNamesAreReportedReadEmptyAndIgnoreWrites) {
  QWidget root;
  auto* frame = new QFrame(&root);
  frame->setObjectName("Panel");
  WidgetForm form(&root);
  // Collects the name of each failed lookup made while it exists.
  const test::MissingComponentRecorder missing;
  form.SetText("NOPE", "x");
  EXPECT_EQ(form.Text("NOPE"), "");
  EXPECT_FALSE(form.IsChecked("NOPE"));
  EXPECT_EQ(form.Find("NOPE"), nullptr);
  // A widget of the name that is not of the kind asked for counts as missing too.
  EXPECT_EQ(form.Find<QLineEdit>("Panel"), nullptr);
  // SetText on the frame is recorded as missing as well.
  form.SetText("Panel", "x");
  EXPECT_FALSE(form.IsChecked("Panel"));
  // Four NOPE entries (SetText, Text, IsChecked, Find) and three Panel entries (Find<QLineEdit>,
  // SetText, IsChecked), in the order of the calls.
  EXPECT_EQ(missing.names,
            (std::vector<std::string>{"NOPE", "NOPE", "NOPE", "NOPE", "Panel", "Panel", "Panel"}));
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

TEST(WidgetForm, ProgramWrittenValuesAreShownWholeBeyondTheTypingLimit) {
  QWidget root;
  auto* flow = new QLineEdit(&root);
  flow->setObjectName("A175");
  // Typing is limited to 7 characters, but the 9-character value below is still shown whole.
  flow->setMaxLength(7);
  WidgetForm form(&root);
  form.SetText("A175", "68,391.50");
  EXPECT_EQ(form.Text("A175"), "68,391.50");
  form.SetText("A175", "1.00");
  // The limit is back to 7 after the program has written text.
  EXPECT_EQ(flow->maxLength(), 7);
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

TEST(WidgetForm, APageCaptionIsItsTabText) {
  QWidget root;
  auto* tabs = new QTabWidget(&root);
  auto* page = new QWidget;
  page->setObjectName("TabSheet3");
  tabs->addTab(page, "Power Required");
  WidgetForm form(&root);
  EXPECT_EQ(form.Text("TabSheet3"), "Power Required");
  form.SetText("TabSheet3", "Leistungsbedarf");
  EXPECT_EQ(tabs->tabText(0), "Leistungsbedarf");
}

}  // namespace
}  // namespace kavro
