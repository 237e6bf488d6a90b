// "Welcome message" (L6) of Program Setup: the start menu greets the user in the window itself,
// above its choices, in the user's language, and whole on a small screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>

#include "app/qt_dialog_texts.h"
#include "support/main_window_fixture.h"

namespace kavro {
namespace {

// These labels must be shown in full on a small screen.
const char* const kWelcomeLabels[] = {"WelcomeTitle", "WelcomeIntro", "WelcomeBegin"};

struct WelcomeMessageTest : MainWindowTest {
  // Qt's catalogue and default locale are the application's: later tests start without them.
  void TearDown() override {
    // Language index 0 removes the German Qt catalogue again.
    UseQtDialogLanguage(0);
    QLocale::setDefault(defaultLocale);
  }
  // Built when the fixture is built, so it holds the default locale from before the test.
  const QLocale defaultLocale;

  // An invalid welcome leaves L6 unstored, so the program's own default decides. The language is
  // stored each time before the window opens.
  void Start(QVariant welcome, int language = 0) {
    if (welcome.isValid()) store.setValue("SETUP/PROGRAM/L6", welcome);
    store.setValue("SETUP/PROGRAM/LANGUAGE", language);
    Open();
  }
  QWidget* Find(const char* name) { return form().Find(name); }
};

// One stored L6 value and whether the welcome message is expected on the start menu.
struct WelcomeCase {
  const char* name;
  QVariant stored;
  bool shown;
};

class WelcomeAtStartUp : public WelcomeMessageTest,
                         public testing::WithParamInterface<WelcomeCase> {};

// Runs once for each WelcomeCase.
TEST_P(WelcomeAtStartUp, ShowsOnTheStartMenuOnlyWhenTicked) {
  Start(GetParam().stored);
  ASSERT_TRUE(form().IsVisible("MAINMENU"));
  EXPECT_EQ(form().IsVisible("WelcomeMessage"), GetParam().shown);
  // The greeting is part of the window itself, so no message dialog may appear.
  EXPECT_TRUE(feedback.messages.empty()) << "no extra dialog";
}

// NeverStored expects the message, so it is shown when L6 has never been stored.
INSTANTIATE_TEST_SUITE_P(, WelcomeAtStartUp,
                         testing::Values(WelcomeCase{"Ticked", true, true},
                                         WelcomeCase{"Cleared", false, false},
                                         WelcomeCase{"NeverStored", QVariant(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WelcomeMessageTest, StandsAboveTheChoicesAndNamesTheThreeWaysToBegin) {
  Start(true);
  const QWidget* welcome = Find("WelcomeMessage");
  const QWidget* choices = Find("NewAnalysisGroup");
  // The bottom edge of the welcome message, mapped into window coordinates, so that it can be
  // compared with the top of the choices.
  const QPoint welcomeBottom = welcome->mapTo(window.get(), QPoint(0, welcome->height()));
  EXPECT_LE(welcomeBottom.y(), choices->mapTo(window.get(), QPoint(0, 0)).y());
  const std::string begin = form().Text("WelcomeBegin");
  for (const char* way : {"NavFanApplication", "NavPumpApplication", "NavOpenAnalysis"}) {
    // Each start choice's caption has to appear in the begin text inside straight double quotes.
    EXPECT_NE(begin.find('"' + form().Text(way) + '"'), std::string::npos) << way;
  }
}

TEST_F(WelcomeMessageTest, SpeaksGermanInTheGermanProgram) {
  Start(true, 1);
  EXPECT_EQ(form().Text("WelcomeTitle"), "Willkommen");
  const std::string begin = form().Text("WelcomeBegin");
  for (const char* way : {"NavFanApplication", "NavPumpApplication", "NavOpenAnalysis"}) {
    // German text uses the low and high quotation marks around each caption instead.
    EXPECT_NE(begin.find("\u201e" + form().Text(way) + "\u201c"), std::string::npos) << way;
  }
  EXPECT_EQ(form().Text("NavFanApplication"), "L\u00fcfteranwendung");
}

// WithModal runs the first lambda on the modal dialog that the second lambda opens.
TEST_F(WelcomeMessageTest, FollowsProgramSetupAtOnce) {
  Start(true);
  WithModal(
      [](QWidget& dialog) {
        // The box starts ticked, so this click clears it. SelectB then confirms the dialog.
        dialog.findChild<QCheckBox*>("L6")->click();
        dialog.findChild<QAbstractButton*>("SelectB")->click();
      },
      [&] { window->PropertiesClick(); });
  EXPECT_FALSE(form().IsVisible("WelcomeMessage"));
  // The cleared choice is written to the store as well as hiding the message at once.
  EXPECT_FALSE(store.value("SETUP/PROGRAM/L6").toBool());
}

// On a 1024 x 768 screen every line of the welcome text is there to read.
TEST_F(WelcomeMessageTest, IsWholeOnASmallScreen) {
  // Checks English (0) and German (1).
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    Start(true, language);
    window->resize(1024, 768);
    // Waits about 500 ms in 20 ms steps so that the posted layout requests can settle.
    for (int waited = 0; waited < 500; waited += 20) QTest::qWait(20);
    const auto* scroller = window->findChild<QScrollArea*>("FaceScroller");
    // The visible part of the scroll area, in window coordinates.
    const QRect viewport(scroller->viewport()->mapTo(window.get(), QPoint(0, 0)),
                         scroller->viewport()->size());
    for (const char* name : kWelcomeLabels) {
      SCOPED_TRACE(name);
      const auto* label = qobject_cast<const QLabel*>(Find(name));
      ASSERT_NE(label, nullptr);
      // The label is at least as tall as its text needs when wrapped at its current width, so no
      // line is cut off.
      EXPECT_GE(label->height(), label->heightForWidth(label->width()));
      const QRect placed(label->mapTo(window.get(), QPoint(0, 0)), label->size());
      // The label lies wholly inside the viewport, so it can be read without scrolling.
      EXPECT_TRUE(viewport.contains(placed));
    }
    // A fresh window and state let the next language start from the beginning.
    window.reset();
    state = std::make_unique<AnalysisState>();
  }
}

}  // namespace
}  // namespace kavro
