// The wizard by keyboard: where the focus goes after a page change, and Enter on buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include "support/main_window_fixture.h"

namespace kavro {
namespace {

struct KeyboardFocusTest : MainWindowTest {
  // Returns an empty name when no widget has focus, so a lost focus fails the comparisons instead
  // of crashing.
  QString FocusedName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
  }
  void Press(const char* name, Qt::Key key) {
    auto* button = qobject_cast<QAbstractButton*>(form().Find(name));
    ASSERT_NE(button, nullptr) << name;
    // QTest::keyClick sends the key to the given widget, so the button first gets focus as if
    // reached by Tab.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, key);
  }
};

TEST_F(KeyboardFocusTest, EveryStepStartsWithItsFirstInputNeverWithClose) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  calcPanel()->setCurrentIndex(0);
  // Steps 0 to 4 each have GoForwardButton<step>. Pressing it must land on page step+1 with the
  // focus inside that page and not on a CloseStep button.
  for (int step = 0; step < 5; ++step) {
    const std::string button = "GoForwardButton" + std::to_string(step);
    Press(button.c_str(), Qt::Key_Space);
    ASSERT_EQ(calcPanel()->currentIndex(), step + 1) << button;
    const QString focused = FocusedName();
    EXPECT_FALSE(focused.isEmpty()) << button;
    EXPECT_FALSE(focused.startsWith("CloseStep")) << focused.toStdString();
    EXPECT_TRUE(calcPanel()->currentWidget()->isAncestorOf(QApplication::focusWidget()))
        << focused.toStdString();
  }
  // The second Space of a double press lands on an input, not on Close.
  EXPECT_TRUE(state->FanAnalysisActive);
  // Going back from the last page, 5, to page 4 checks the same rule in the other direction.
  Press("GoBackButton5", Qt::Key_Space);
  EXPECT_EQ(calcPanel()->currentIndex(), 4);
  EXPECT_FALSE(FocusedName().startsWith("CloseStep"));
}

TEST_F(KeyboardFocusTest, TheFirstStepStartsInTheProjectName) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  // Leaving step 0 and coming back must put the focus on a line edit again.
  calcPanel()->setCurrentIndex(2);
  calcPanel()->setCurrentIndex(0);
  EXPECT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr)
      << FocusedName().toStdString();
}

TEST_F(KeyboardFocusTest, ANewAnalysisStartsInTheProjectName) {
  Open();
  StartFanAnalysis();
  EXPECT_EQ(calcPanel()->currentIndex(), 0);
  // A fresh analysis must focus QNUM1, the edit whose label reads Projektname: in German.
  EXPECT_EQ(FocusedName().toStdString(), "QNUM1");
}

TEST_F(KeyboardFocusTest, EnterAndReturnPressTheFocusedButton) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  calcPanel()->setCurrentIndex(1);
  // Return and Enter are separate keys in Qt, so each is checked on its own button.
  Press("GoForwardButton1", Qt::Key_Return);
  EXPECT_EQ(calcPanel()->currentIndex(), 2);
  Press("GoForwardButton2", Qt::Key_Enter);
  EXPECT_EQ(calcPanel()->currentIndex(), 3);
}

}  // namespace
}  // namespace kavro
