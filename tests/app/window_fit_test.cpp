// The main window on screens of different sizes: pages scroll instead of being squeezed, and
// on a large screen they stay whole in the middle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>

#include "support/form_checks.h"
#include "support/main_window_fixture.h"

namespace kavro {
namespace {

struct ScreenCase {
  const char* name;
  QSize size;
};

class WindowFit : public MainWindowTest, public testing::WithParamInterface<ScreenCase> {
 protected:
  QScrollArea* Scroller() { return window->findChild<QScrollArea*>("FaceScroller"); }
  // Layouts settle level by level, each on its own posted request: wait (at most 2 s) until the
  // face has the size its layout asks for.
  void Settle() {
    const QWidget* face = Scroller()->widget();
    for (int waited = 0; waited < 2000; waited += 20) {
      QTest::qWait(20);
      const QSize needed = face->minimumSizeHint();
      if (face->width() >= needed.width() && face->height() >= needed.height()) break;
    }
    QTest::qWait(20);
  }
  // The face keeps at least the size its layout needs, whatever the window's size.
  void ExpectFaceWhole() {
    const QWidget* face = Scroller()->widget();
    EXPECT_GE(face->width(), face->minimumSizeHint().width());
    EXPECT_GE(face->height(), face->minimumSizeHint().height());
  }
};

TEST_P(WindowFit, EveryPageIsWholeAndNothingOverlaps) {
  Open();
  window->resize(GetParam().size);
  StartFanAnalysis();
  TypeFanSystemData();
  for (int page = 0; page < calcPanel()->count(); ++page) {
    SCOPED_TRACE(page);
    calcPanel()->setCurrentIndex(page);
    Settle();
    ASSERT_EQ(calcPanel()->currentIndex(), page);
    ExpectFaceWhole();
    form_checks::ExpectTidy(*calcPanel()->currentWidget());
  }
}

TEST_P(WindowFit, TheTwoSpeedPanelCoversNoCostCaption) {
  Open();
  window->resize(GetParam().size);
  StartFanAnalysis();
  TypeFanSystemData();
  calcPanel()->setCurrentIndex(2);
  form().SetChecked("R3", true);
  Click("Motor_2_Speed_Data");
  Settle();
  ASSERT_TRUE(form().IsVisible("TwoSpeedMotorPanel"));
  ExpectFaceWhole();
  form_checks::ExpectTidy(*calcPanel()->currentWidget());
}

TEST_P(WindowFit, TheStartMenuIsWholeAndCentredOnLargeScreens) {
  Open();
  window->resize(GetParam().size);
  Settle();
  ExpectFaceWhole();
  const QWidget* face = Scroller()->widget();
  const int room = Scroller()->viewport()->width() - face->width();
  if (room > 0) {
    EXPECT_NEAR(face->x(), room / 2, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(, WindowFit,
                         testing::Values(ScreenCase{"Screen1024x768", {1024, 740}},
                                         ScreenCase{"Screen1280x800", {1280, 770}},
                                         ScreenCase{"Screen1920x1080", {1920, 1050}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TheWindowCanShrinkBelowItsPagesWhichThenScroll) {
  Open();
  EXPECT_LE(window->minimumWidth(), 800);
  EXPECT_LE(window->minimumHeight(), 600);
  window->resize(800, 600);
  StartFanAnalysis();
  QApplication::processEvents();
  const auto* scroller = window->findChild<QScrollArea*>("FaceScroller");
  EXPECT_GE(scroller->widget()->width(), scroller->widget()->minimumSizeHint().width());
}

}  // namespace
}  // namespace kavro
