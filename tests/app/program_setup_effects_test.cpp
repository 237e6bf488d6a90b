// What Program Setup does to the main window: currency captions, the first-run page, and help
// that stays usable while the dialog is open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include "app/forms/program_setup_dialog.h"
#include "app/help_window.h"
#include "support/main_window_fixture.h"

namespace kavro {
namespace {

struct ProgramSetupEffectsTest : MainWindowTest {
  // Runs `inside` on Program Setup as soon as it is shown, while the event loop runs for at most
  // `waitMs`.
  bool WhenSetupShows(const std::function<void(ProgramSetupDialog&)>& inside, int waitMs) {
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<ProgramSetupDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || seen) return;
      seen = true;
      inside(*dialog);
    });
    poll.start(10);
    for (int waited = 0; !seen && waited < waitMs; waited += 20) QTest::qWait(20);
    return seen;
  }
};

TEST_F(ProgramSetupEffectsTest, CostLabelsShowTheCurrencyChosenNow) {
  Open();
  StartFanAnalysis();
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(form().Text("E" + std::to_string(i)), "$");
  Click("CloseStep0");
  // Currency is locked while an analysis is open; chosen between analyses it holds for the next.
  WithModal(
      [](QWidget& dialog) {
        dialog.findChild<QAbstractButton*>("CUR003")->click();
        dialog.findChild<QAbstractButton*>("SelectB")->click();
      },
      [&] { window->PropertiesClick(); });
  EXPECT_EQ(form().Text("E1"), "\u20ac");
  StartFanAnalysis();
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(form().Text("E" + std::to_string(i)), "\u20ac") << i;
}

TEST_F(ProgramSetupEffectsTest, FirstRunYesOpensSetupOnTheUnitsPage) {
  feedback.answers = {Answer::Yes};
  int page = -1;
  Open(true);
  EXPECT_TRUE(WhenSetupShows(
      [&](ProgramSetupDialog& dialog) {
        page = dialog.CurrentPage();
        dialog.reject();
      },
      3000));
  EXPECT_EQ(page, ProgramSetupDialog::kUnitsPage);
}

TEST_F(ProgramSetupEffectsTest, HelpFromSetupBelongsToTheDialogSoItCanBeUsed) {
  Open();
  WithModal(
      [](QWidget& dialog) {
        dialog.findChild<QAbstractButton*>("HelpB")->click();
        auto* help = dialog.findChild<HelpWindow*>();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_FALSE(help->isModal());
        dialog.close();
      },
      [&] { window->PropertiesClick(); });
}

}  // namespace
}  // namespace kavro
