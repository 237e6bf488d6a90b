// The switches L1..L7 of Program Setup: which the dialog offers, what "&Save and Exit" stores,
// and the custom logo switch that a newly chosen logo ticks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/forms/company_logo_dialog.h"
#include "support/setup_dialog_fixture.h"

namespace kavro {
namespace {

using ProgramSetupSwitchesTest = test::SetupDialogTest;

// Rounding (L4) has nothing left to round and there are no quotes to follow up (L5): not
// offered, yet a save writes back what was stored, so that earlier versions read it unchanged.
TEST_F(ProgramSetupSwitchesTest, RoundingAndQuoteFollowUpAreHiddenAndKeepTheirStoredValues) {
  // Three mixes, so that each hidden switch is saved both set and clear while the other has the
  // opposite or the same value.
  const struct {
    bool rounding;
    bool followUp;
  } cases[] = {{true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "L4 " << c.rounding << " L5 " << c.followUp);
    store.setValue("SETUP/PROGRAM/L4", c.rounding);
    store.setValue("SETUP/PROGRAM/L5", c.followUp);
    settings.LoadOptions(*state, locale);
    // show() is needed on every page, because isVisible is false for every widget in a window that
    // is not shown, which would pass without the dialog hiding anything.
    for (int page = 0; page < ProgramSetupDialog::kPageCount; ++page) {
      dialog.Prepare(*state, settings, locale, page);
      dialog.show();
      EXPECT_FALSE(Find<QCheckBox>("L4")->isVisible());
      EXPECT_FALSE(Find<QCheckBox>("L5")->isVisible());
    }
    Click<QPushButton>("SelectB");
    // The values written back, and the ones put in the state, are the stored ones, although
    // neither box could be changed.
    EXPECT_EQ(store.value("SETUP/PROGRAM/L4").toBool(), c.rounding);
    EXPECT_EQ(store.value("SETUP/PROGRAM/L5").toBool(), c.followUp);
    EXPECT_EQ(state->Options.ReportOptions[kRoundPricesOption], c.rounding);
    EXPECT_EQ(state->Options.ReportOptions[kQuoteFollowUpOption], c.followUp);
  }
}

// One switch the dialog offers: its object name, which is also its key under SETUP/PROGRAM, its
// report option in the state, and the page that holds it.
struct OfferedSwitch {
  const char* name;
  ReportOption option;
  int page;
};

class OfferedSwitches : public ProgramSetupSwitchesTest,
                        public testing::WithParamInterface<OfferedSwitch> {};

// Starts from the loaded value, flips it with one click and expects the flipped value in the
// store, in the state, and after a reload from the same settings.
TEST_P(OfferedSwitches, AreShownFromTheStoreAndStoredOnSave) {
  const OfferedSwitch& s = GetParam();
  const QString key = QStringLiteral("SETUP/PROGRAM/") + QLatin1String(s.name);
  settings.LoadOptions(*state, locale);
  const bool before = state->Options.ReportOptions[s.option];
  dialog.Prepare(*state, settings, locale, s.page);
  dialog.show();
  auto* box = Find<QCheckBox>(QLatin1String(s.name));
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->isChecked(), before);
  box->click();
  Click<QPushButton>("SelectB");
  EXPECT_EQ(store.value(key).toBool(), !before);
  EXPECT_EQ(state->Options.ReportOptions[s.option], !before);

  auto restarted = std::make_unique<AnalysisState>();
  settings.LoadOptions(*restarted, locale);
  EXPECT_EQ(restarted->Options.ReportOptions[s.option], !before);
  ProgramSetupDialog again;
  again.Prepare(*restarted, settings, locale, s.page);
  EXPECT_EQ(again.findChild<QCheckBox*>(QLatin1String(s.name))->isChecked(), !before);
}

// The empty prefix leaves the instantiation unnamed, and the last argument names each case after
// its switch, so a failure reads for example as L2.
INSTANTIATE_TEST_SUITE_P(, OfferedSwitches,
                         testing::Values(OfferedSwitch{"L2", kShowTitleOption, 1},
                                         OfferedSwitch{"L3", kCustomLogoOption, 1},
                                         OfferedSwitch{"L6", kWelcomeMessageOption, 0},
                                         OfferedSwitch{"L7", kLetterheadOption, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ChooseLogo, a fixture helper, picks a new 120 by 60 picture, and choosing it ticks the cleared
// L3; the save then stores the ticked switch.
TEST_F(ProgramSetupSwitchesTest, ANewlyChosenLogoTicksUseCustomLogo) {
  dialog.Prepare(*state, settings, locale, 1);
  auto* useLogo = Find<QCheckBox>("L3");
  ASSERT_FALSE(useLogo->isChecked());
  ChooseLogo(Picture("logo.png", 120, 60));
  EXPECT_TRUE(useLogo->isChecked());
  Click<QPushButton>("SelectB");
  EXPECT_TRUE(store.value("SETUP/PROGRAM/L3").toBool());
  EXPECT_TRUE(state->Options.ReportOptions[kCustomLogoOption]);
}

// Looking at the logo in use, or cancelling the choice, leaves a cleared switch cleared.
TEST_F(ProgramSetupSwitchesTest, TheSameLogoOrNoChoiceLeavesTheSwitchAlone) {
  // The logo file in use is set in the state, and its switch is cleared.
  state->Options.LogoFile = Picture("logo.png", 120, 60).toStdString();
  state->Options.ReportOptions[kCustomLogoOption] = false;
  dialog.Prepare(*state, settings, locale, 1);
  ChooseLogo(QString::fromStdString(state->Options.LogoFile));
  EXPECT_FALSE(Find<QCheckBox>("L3")->isChecked());
  // An empty choice, as after a cancelled file selection, also leaves the switch cleared and the
  // file name as it was.
  ChooseLogo(QString());
  EXPECT_FALSE(Find<QCheckBox>("L3")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("LOGOFILEN")->text().toStdString(), state->Options.LogoFile);
}

}  // namespace
}  // namespace kavro
