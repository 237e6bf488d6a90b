/*
 * Drives the five-page Properties dialog through the shared setup fixture, which supplies the
 * dialog, an analysis state, the settings object over a settings store, a locale whose own
 * notation uses comma decimals, and the list of warnings the dialog raised. Most tests call
 * Prepare with the state, settings, locale and a start page, change widgets found by object name,
 * then click Save and Exit or Cancel and compare both the store keys and the state. Prepare has to
 * come first, because it fills every widget from the state. Loading a fresh AnalysisState from the
 * same settings checks what the next start would see.
 */
#include "app/forms/program_setup_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "model/analysis_state.h"
#include "model/units.h"
#include "platform/message_tables.h"
#include "platform/program_settings.h"
#include "storage/setup_choices.h"
#include "support/fake_locale.h"
#include "support/form_checks.h"
#include "support/setup_dialog_fixture.h"

namespace kavro {
namespace {

using form_checks::Kind;

// Expected widgets as designed, each with its object name, kind and caption where one is fixed.
// The 4 on CURRCUSTOM matches the four-character limit typed against below. The trailing true sits
// on L1, L4, L5, OutlookActive and Image1, and L4, L5 and Image1 are expected hidden in other
// tests.
const form_checks::Component kProgramSetup[] = {
    {"PageTitle", Kind::Label, "1: Preferences"},
    {"StartupBox", Kind::Group, "Start-up"},
    {"L8", Kind::Check, "Introduction screen"},
    {"L9", Kind::Check, "Show program setup overview before start of a new analysis"},
    {"L6", Kind::Check, "Welcome message"},
    {"L5", Kind::Check, "Automatic Quote Follow Up Check during start-up", 0, true},
    {"L1", Kind::Check, "Pump application units in PSI", 0, true},
    {"ReportOutputBox", Kind::Group, "Report"},
    {"LE1", Kind::Check, "Show export option selection"},
    {"RE1", Kind::Check, "Show thumbnails on report preview"},
    {"OutlookActive", Kind::Check, std::nullopt, 0, true},
    {"LanguageLabel", Kind::Label, "Language:"},
    {"LockNote1", Kind::Label, "* Can only be changed from the main menu"},
    {"PRBYLabel", Kind::Label, "Prepared by:"},
    {"CompanyInfoLabel", Kind::Label, "Company information:"},
    {"LogoFileLabel", Kind::Label, "Company logo:"},
    {"LOGOFILEN", Kind::Edit},
    {"VIEWLOGO", Kind::Button, "&View/Select Company Logo"},
    {"Image1", Kind::Label, std::nullopt, 0, true},
    {"L2", Kind::Check, "Show Title"},
    {"L3", Kind::Check, "Use custom logo"},
    {"L4", Kind::Check, "Round of prices on final quote (price = $100, instead of $100.41)", 0,
     true},
    {"L7", Kind::Check, "Use  paper with pre-printed letterhead"},
    {"LAM", Kind::Check, "Add the page \"All control methods compared\""},
    {"LCO2", Kind::Check,
     "Show CO₂ in the energy savings box (with a CO₂ emission factor above 0)"},
    {"FanPressureBox", Kind::Group, "Fan Pressure"},
    {"FanFlowBox", Kind::Group, "Fan Flow"},
    {"PumpHeadBox", Kind::Group, "Pump Head"},
    {"PumpFlowBox", Kind::Group, "Pump Flow"},
    {"PowerBox", Kind::Group, "Power"},
    {"FP001", Kind::Radio},
    {"FP002", Kind::Radio},
    {"FP003", Kind::Radio},
    {"FP004", Kind::Radio},
    {"FP005", Kind::Radio},
    {"FF001", Kind::Radio},
    {"FF002", Kind::Radio},
    {"FF003", Kind::Radio},
    {"FF004", Kind::Radio},
    {"FF005", Kind::Radio},
    {"FF006", Kind::Radio},
    {"PP001", Kind::Radio},
    {"PP002", Kind::Radio},
    {"PP003", Kind::Radio},
    {"PP004", Kind::Radio},
    {"PP005", Kind::Radio},
    {"PP006", Kind::Radio},
    {"PF001", Kind::Radio},
    {"PF002", Kind::Radio},
    {"PF003", Kind::Radio},
    {"PF004", Kind::Radio},
    {"PF005", Kind::Radio},
    {"PW001", Kind::Radio},
    {"PW002", Kind::Radio},
    {"Co2Box", Kind::Group, "CO₂ emissions"},
    {"CO2FACTORLabel", Kind::Label, "CO₂ emission factor:"},
    {"CO2FACTOR", Kind::Edit},
    {"CO2FACTORExt", Kind::Label, "kg/kWh"},
    {"CO2FACTORNote", Kind::Label, "(0 hides every CO₂ figure)"},
    {"LockNote3", Kind::Label, "* Can only be changed from the main menu"},
    {"CurrencyBox", Kind::Group, "Currency"},
    {"CUR001", Kind::Radio, "$"},
    {"CUR002", Kind::Radio, "£ "},
    {"CUR003", Kind::Radio, "€"},
    {"CUR004", Kind::Radio, "User defined:"},
    {"CURRCUSTOM", Kind::Edit, std::nullopt, 4},
    {"LockNote4", Kind::Label, "* Can only be changed from the main menu"},
    {"NotationBox", Kind::Group, "Number notation"},
    {"U001", Kind::Radio, "Based on control panel settings."},
    {"U002", Kind::Radio,
     "Use comma to indicated thousands and point to indicate start of decimals."},
    {"U003", Kind::Radio,
     "Use point to indicated Thousands and comma to indicate start of decimals."},
    {"LockNote5", Kind::Label, "* Can only be changed from the main menu"},
    {"PreviousPage", Kind::Button, "&Previous Page"},
    {"NextPage", Kind::Button, "&Next Page"},
    {"SelectB", Kind::Button, "&Save and Exit"},
    {"CancelB", Kind::Button, "&Cancel"},
    {"HelpB", Kind::Button, "&Help"},
};

// Every unit, power, currency and notation choice.
const char* const kLockedChoices[] = {
    "FP001", "FP005", "FF001",  "FF006",  "PP001", "PP006", "PF001",      "PF005",
    "PW001", "PW002", "CUR001", "CUR004", "U001",  "U003",  "CURRCUSTOM", "LanguageCombo"};

// Adds nothing to the shared fixture; it only names this suite.
class ProgramSetupDialogTest : public test::SetupDialogTest {};

// Equal minimum and maximum sizes pin the dialog at 640 by 480.
TEST_F(ProgramSetupDialogTest, IsThePropertiesDialogWithFivePages) {
  EXPECT_EQ(dialog.objectName(), "TMULTIP");
  EXPECT_EQ(dialog.windowTitle(), "Properties");
  EXPECT_EQ(dialog.minimumSize(), QSize(640, 480));
  EXPECT_EQ(dialog.maximumSize(), QSize(640, 480));
  // Checked before Prepare, so the captions are the designed English ones and not yet the stored
  // language.
  form_checks::ExpectComponents(dialog, kProgramSetup);  // as designed, before it is filled
  ASSERT_NE(Find<QPlainTextEdit>("PRBY"), nullptr);
  ASSERT_NE(Find<QPlainTextEdit>("CompanyInfo"), nullptr);
  auto* language = Find<QComboBox>("LanguageCombo");
  ASSERT_EQ(language->count(), 2);
  EXPECT_EQ(language->itemText(0), "English");
  EXPECT_EQ(language->itemText(1), "Deutsch");
  const char* const titles[] = {"1: Preferences", "2: Report Layout", "3: Engineering Units",
                                "4. Currency", "5. Unit Notation"};
  // The title label follows the page that Prepare opens. The layout check runs on every page,
  // since each page shows different widgets.
  for (int page = 0; page < ProgramSetupDialog::kPageCount; ++page) {
    SCOPED_TRACE(page);
    dialog.Prepare(*state, settings, locale, page);
    EXPECT_EQ(Find<QLabel>("PageTitle")->text(), titles[page]);
    form_checks::ExpectTidyLayout(dialog, QSize(640, 480));
  }
  // The lock notes appear only while an analysis is open, so the layout is checked a second time
  // with them visible.
  state->PumpAnalysisActive = true;  // the notes show
  for (int page = 0; page < ProgramSetupDialog::kPageCount; ++page) {
    SCOPED_TRACE(page);
    dialog.Prepare(*state, settings, locale, page);
    form_checks::ExpectTidyLayout(dialog, QSize(640, 480));
  }
}

// Each unit radio is named after its table row, so adding or removing a row needs a matching
// radio.
TEST_F(ProgramSetupDialogTest, UnitChoicesCarryTheSetupCaptionsOfTheUnitTables) {
  const struct {
    const char* prefix;
    std::span<const UnitRow> table;
  } choices[] = {{"FP", FanPressureUnits()},
                 {"FF", FanFlowUnits()},
                 {"PP", PumpHeadUnits()},
                 {"PF", PumpFlowUnits()},
                 {"PW", PowerUnits()}};
  for (const auto& choice : choices) {
    for (std::size_t i = 0; i < choice.table.size(); ++i) {
      // The name is the prefix and the 1-based row number padded to three digits, so fan flow row
      // index 5 gives "FF006".
      const QString name = QStringLiteral("%1%2").arg(choice.prefix).arg(i + 1, 3, 10, QChar('0'));
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(Find<QRadioButton>(name)->text().toStdString(), choice.table[i].SetupCaption);
    }
  }
}

// With nothing stored, LoadOptions gives defaults: the first choice of every unit, currency and
// notation group, five switches on, and CO₂ shown in the savings box.
TEST_F(ProgramSetupDialogTest, AFirstStartShowsTheDefaults) {
  settings.LoadOptions(*state, locale);
  dialog.Prepare(*state, settings, locale, 0);
  for (const char* name : {"FP001", "FF001", "PP001", "PF001", "PW001", "CUR001", "U001"}) {
    EXPECT_TRUE(Find<QRadioButton>(name)->isChecked()) << name;
  }
  for (const char* name : {"L1", "L2", "L6", "L8", "L9"}) {
    EXPECT_TRUE(Find<QCheckBox>(name)->isChecked()) << name;
  }
  for (const char* name : {"L3", "L4", "L5", "L7", "LE1", "RE1", "OutlookActive", "LAM"}) {
    EXPECT_FALSE(Find<QCheckBox>(name)->isChecked()) << name;
  }
  EXPECT_TRUE(Find<QCheckBox>("LCO2")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("CO2FACTOR")->text(), "0,37");  // the locale's notation
  EXPECT_EQ(Find<QComboBox>("LanguageCombo")->currentIndex(), 0);
  // CUR001 is chosen, so the custom currency field stays closed.
  EXPECT_FALSE(Find<QLineEdit>("CURRCUSTOM")->isEnabled());
  EXPECT_TRUE(Find<QLabel>("Image1")->isHidden());
}

// Checks a unit chosen and saved on the units page both at once in the state and after a reload
// from the same settings.
TEST_F(ProgramSetupDialogTest, ASavedUnitComesBackAtTheNextStartAndShowsSelected) {
  dialog.Prepare(*state, settings, locale, 2);
  Click<QRadioButton>("FF006");  // m3/s
  Click<QRadioButton>("PW002");
  Click<QPushButton>("SelectB");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // FF006 is the sixth radio, stored as the zero-based index 5 in the state and under FFU.
  EXPECT_EQ(state->Units.FanFlowUnit, 5);  // at once
  EXPECT_EQ(state->Units.PowerUnitLabel, "kW");
  EXPECT_EQ(store.value("SETUP/PROGRAM/FFU").toInt(), 5);

  // A fresh state loaded from the same settings, and a second dialog prepared from it, show what
  // the next start would see.
  auto restarted = std::make_unique<AnalysisState>();
  settings.LoadOptions(*restarted, locale);
  EXPECT_EQ(restarted->Units.FanFlowUnit, 5);
  ProgramSetupDialog again;
  again.Prepare(*restarted, settings, locale, 2);
  EXPECT_TRUE(again.findChild<QRadioButton*>("FF006")->isChecked());
  EXPECT_FALSE(again.findChild<QRadioButton*>("FF001")->isChecked());
  EXPECT_TRUE(again.findChild<QRadioButton*>("PW002")->isChecked());
}

// Runs the fan-only and pump-only cases, where the choices are locked, and the case with no
// analysis open, where they are not.
TEST_F(ProgramSetupDialogTest, ChoicesAreLockedOnlyWhileAnAnalysisIsOpen) {
  const struct {
    bool fan;
    bool pump;
  } cases[] = {{true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "fan " << c.fan << " pump " << c.pump);
    state->FanAnalysisActive = c.fan;
    state->PumpAnalysisActive = c.pump;
    // Index 3 is the user-defined currency, which would enable CURRCUSTOM, so seeing it disabled
    // shows that the lock wins over the currency choice.
    state->Units.CurrencyIndex = 3;  // the custom field would be open
    dialog.Prepare(*state, settings, locale, 0);
    const bool locked = c.fan || c.pump;
    for (const char* name : kLockedChoices) {
      EXPECT_EQ(dialog.findChild<QWidget*>(name)->isEnabled(), !locked) << name;
    }
    for (const char* name : {"LockNote1", "LockNote3", "LockNote4", "LockNote5"}) {
      EXPECT_EQ(Find<QLabel>(name)->isHidden(), !locked) << name;
    }
    // The lock reaches only the listed choices; start-up switches and the preparer text stay
    // editable.
    EXPECT_TRUE(Find<QCheckBox>("L8")->isEnabled());
    EXPECT_TRUE(Find<QPlainTextEdit>("PRBY")->isEnabled());
  }
}

// Switching back and forth checks that the field follows each click, not only the first.
TEST_F(ProgramSetupDialogTest, OnlyTheUserDefinedCurrencyOpensItsField) {
  dialog.Prepare(*state, settings, locale, 3);
  auto* custom = Find<QLineEdit>("CURRCUSTOM");
  const struct {
    const char* button;
    bool open;
  } cases[] = {{"CUR004", true}, {"CUR002", false}, {"CUR004", true}, {"CUR003", false}};
  for (const auto& c : cases) {
    Click<QRadioButton>(c.button);
    EXPECT_EQ(custom->isEnabled(), c.open) << c.button;
  }
}

// Index 3 stored under CRU selects CUR004 on load. The five stored characters are cut to four when
// shown, and typing stops at four as well.
TEST_F(ProgramSetupDialogTest, AUserCurrencyIsTakenAsTypedUpToFourCharacters) {
  store.setValue("SETUP/PROGRAM/CRU", 3);
  store.setValue("SETUP/PROGRAM/CCT", "ABCDE");
  settings.LoadOptions(*state, locale);
  dialog.Prepare(*state, settings, locale, 3);
  auto* custom = Find<QLineEdit>("CURRCUSTOM");
  EXPECT_TRUE(Find<QRadioButton>("CUR004")->isChecked());
  EXPECT_TRUE(custom->isEnabled());
  EXPECT_EQ(custom->text(), "ABCD");
  custom->clear();
  QTest::keyClicks(custom, "SEK12");
  EXPECT_EQ(custom->text(), "SEK1");
  Click<QPushButton>("SelectB");
  // The shortened text is what reaches both the state and the CCT key.
  EXPECT_EQ(state->Units.CurrencySymbol, "SEK1");
  EXPECT_EQ(store.value("SETUP/PROGRAM/CCT").toString(), "SEK1");
}

// Cases run in order on one state, so each one changes the notation away from the one the previous
// case saved.
TEST_F(ProgramSetupDialogTest, NotationTakesEffectAtOnce) {
  const struct {
    const char* button;
    const char* decimal;
    const char* thousands;
  } cases[] = {{"U003", ",", "."}, {"U002", ".", ","}, {"U001", ",", " "}};  // U001: the locale
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    dialog.Prepare(*state, settings, locale, 4);
    Click<QRadioButton>(c.button);
    Click<QPushButton>("SelectB");
    EXPECT_EQ(state->Separators.DecimalSeparator, c.decimal);
    EXPECT_EQ(state->Separators.ThousandSeparator, c.thousands);
    // processSeparators logs each notation handed to the process, so its last entry shows the save
    // applied the choice and did not only store it.
    ASSERT_FALSE(locale.processSeparators.empty());
    EXPECT_EQ(locale.processSeparators.back().DecimalSeparator, c.decimal);
  }
}

TEST_F(ProgramSetupDialogTest, SaveStoresSwitchesDetailsAndLanguage) {
  dialog.Prepare(*state, settings, locale, 1);
  Click<QCheckBox>("L7");
  Click<QCheckBox>("L8");
  Click<QCheckBox>("RE1");
  Find<QPlainTextEdit>("PRBY")->setPlainText("A. Engineer\nSales");
  Find<QPlainTextEdit>("CompanyInfo")->setPlainText("Norlind Ltd.");
  Find<QComboBox>("LanguageCombo")->setCurrentIndex(1);
  Click<QPushButton>("SelectB");
  EXPECT_TRUE(store.value("SETUP/PROGRAM/L7").toBool());
  EXPECT_TRUE(state->Options.ReportOptions[kLetterheadOption]);
  EXPECT_FALSE(store.value("SETUP/PROGRAM/L8").toBool());
  EXPECT_FALSE(state->Options.ShowIntroScreen);
  EXPECT_TRUE(state->Options.ShowPreviewThumbnails);
  EXPECT_EQ(store.value("SETUP/USER/PREP").toString(), "A. Engineer\nSales");
  EXPECT_EQ(state->Options.CompanyInfo, "Norlind Ltd.");
  EXPECT_EQ(store.value("SETUP/PROGRAM/LANGUAGE").toInt(), 1);
  EXPECT_EQ(state->LanguageIndex, 1);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");
}

TEST_F(ProgramSetupDialogTest, ReportSwitchesAreStoredAndAppliedOnSave) {
  dialog.Prepare(*state, settings, locale, 1);
  Click<QCheckBox>("LAM");
  Click<QCheckBox>("LCO2");
  Click<QPushButton>("SelectB");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(store.value("SETUP/PROGRAM/LAM").toBool());
  EXPECT_FALSE(store.value("SETUP/PROGRAM/LCO2").toBool());
  EXPECT_TRUE(state->Options.ShowAllMethodsPage);
  EXPECT_FALSE(state->Options.ShowCo2InSavingsBox);
  dialog.Prepare(*state, settings, locale, 1);
  EXPECT_TRUE(Find<QCheckBox>("LAM")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("LCO2")->isChecked());
}

// Typed in the user's notation (here "," decimals), stored with "." and in use at once.
TEST_F(ProgramSetupDialogTest, AValidCo2FactorIsStoredAndAppliedAtOnce) {
  // Worked cases: "0,412" is read with the comma as decimal point and stored as "0.412". "0" is
  // stored as "0" and shown again as "0,00". " 2 " is trimmed to 2, stored as "2" and shown again
  // as "2,00".
  const struct {
    const char* typed;
    double factor;
    const char* stored;
    const char* shownAgain;
  } cases[] = {
      {"0,412", 0.412, "0.412", "0,412"}, {"0", 0.0, "0", "0,00"}, {" 2 ", 2.0, "2", "2,00"}};
  // LoadOptions first, so the dialog starts from the loaded default factor and not from an empty
  // state.
  settings.LoadOptions(*state, locale);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    dialog.Prepare(*state, settings, locale, ProgramSetupDialog::kUnitsPage);
    auto* field = Find<QLineEdit>("CO2FACTOR");
    field->clear();
    QTest::keyClicks(field, c.typed);
    Click<QPushButton>("SelectB");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(warnings.empty());
    EXPECT_DOUBLE_EQ(state->Options.Co2FactorKgPerKWh, c.factor);
    EXPECT_EQ(store.value("SETUP/PROGRAM/CO2").toString(), c.stored);
    dialog.Prepare(*state, settings, locale, ProgramSetupDialog::kUnitsPage);
    EXPECT_EQ(field->text(), c.shownAgain);
  }
}

// Each refused factor has to leave the store and the state exactly as they were, even though
// another switch was changed on the same save.
TEST_F(ProgramSetupDialogTest, ABadCo2FactorIsRefusedAndNothingIsSaved) {
  settings.LoadOptions(*state, locale);
  state->Options.Co2FactorKgPerKWh = 0.5;
  // Refused are "2,5" above the 2,00 maximum, "-0,1" below zero, an empty field, letters, "0.5"
  // with a point instead of the locale's comma, and "1,2,3" with more than one separator.
  const char* const bad[] = {"2,5", "-0,1", "", "abc", "0.5", "1,2,3"};
  for (const char* typed : bad) {
    SCOPED_TRACE(typed);
    warnings.clear();
    dialog.Prepare(*state, settings, locale, 1);
    Click<QCheckBox>("LAM");
    auto* field = Find<QLineEdit>("CO2FACTOR");
    field->setText(QString::fromUtf8(typed));
    // The dialog is shown so that staying visible and having focus on the field mean something
    // after the click.
    dialog.show();
    Click<QPushButton>("SelectB");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "The CO₂ emission factor must be a number from 0 to 2,00 kg/kWh (0 hides every CO₂ "
              "figure). It stays at 0,50 kg/kWh.");
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    // Save was clicked from page 1, so the dialog moves to the page that holds the field.
    EXPECT_EQ(dialog.CurrentPage(), ProgramSetupDialog::kUnitsPage);
    EXPECT_EQ(field->text(), "0,50");
    EXPECT_EQ(dialog.focusWidget(), field);
    // Nothing at all is written, not even the LAM switch clicked on this page.
    EXPECT_TRUE(store.allKeys().isEmpty());
    EXPECT_DOUBLE_EQ(state->Options.Co2FactorKgPerKWh, 0.5);
    EXPECT_FALSE(state->Options.ShowAllMethodsPage);
    dialog.hide();
  }
}

// The stored language 1 is German. Both the refusal message and the field label are in German, and
// the message keeps the loaded default of 0,37.
TEST_F(ProgramSetupDialogTest, TheCo2MessageIsInTheDialogsLanguage) {
  store.setValue("SETUP/PROGRAM/LANGUAGE", 1);
  settings.LoadOptions(*state, locale);
  dialog.Prepare(*state, settings, locale, 2);
  Find<QLineEdit>("CO2FACTOR")->setText("9");
  Click<QPushButton>("SelectB");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "Der CO₂-Emissionsfaktor muss eine Zahl von 0 bis 2,00 kg/kWh sein (0 blendet alle "
            "CO₂-Angaben aus). Er bleibt bei 0,37 kg/kWh.");
  EXPECT_EQ(Find<QLabel>("CO2FACTORLabel")->text(), "CO₂-Emissionsfaktor:");
}

// Unlike the unit and currency choices, the factor and the report switches stay open during an
// analysis.
TEST_F(ProgramSetupDialogTest, TheCo2FactorCanBeChangedWhileAnAnalysisIsOpen) {
  state->FanAnalysisActive = true;
  dialog.Prepare(*state, settings, locale, ProgramSetupDialog::kUnitsPage);
  EXPECT_TRUE(Find<QLineEdit>("CO2FACTOR")->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>("LAM")->isEnabled());
}

// Prepare reads the stored language, sets the combo and the state, moves the translation table
// handed to UseTranslationHolder to German, and sets the help file base.
TEST_F(ProgramSetupDialogTest, ShowingReadsTheStoredLanguageForTheBoxTheHolderAndTheHelp) {
  store.setValue("SETUP/PROGRAM/LANGUAGE", 1);
  TranslationTable holder = LoadTranslationTable("TTranslation_Form");
  dialog.UseTranslationHolder(holder);
  dialog.Prepare(*state, settings, locale, 0);
  EXPECT_EQ(Find<QComboBox>("LanguageCombo")->currentIndex(), 1);
  EXPECT_EQ(state->LanguageIndex, 1);
  EXPECT_EQ(holder.LookUpText("IDS_4"), "Weiter?");
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");
}

// Picking German in the combo changes nothing until the save; after it, both the dialog captions
// and the translation table switch.
TEST_F(ProgramSetupDialogTest, SavingSwitchesTheDialogAndTheHolder) {
  TranslationTable holder = LoadTranslationTable("TTranslation_Form");
  dialog.UseTranslationHolder(holder);
  dialog.Prepare(*state, settings, locale, 0);
  Find<QComboBox>("LanguageCombo")->setCurrentIndex(1);
  EXPECT_EQ(Find<QPushButton>("CancelB")->text(), "&Cancel") << "not before it is saved";
  EXPECT_EQ(holder.LookUpText("IDS_4"), "Continue?");
  Click<QPushButton>("SelectB");
  EXPECT_EQ(Find<QPushButton>("CancelB")->text(), "&Abbrechen");
  EXPECT_EQ(holder.LookUpText("IDS_4"), "Weiter?");
}

// After Cancel the result is Rejected, nothing is written to the store and the state keeps its
// loaded values.
TEST_F(ProgramSetupDialogTest, CancelKeepsEverything) {
  settings.LoadOptions(*state, locale);
  dialog.Prepare(*state, settings, locale, 2);
  Click<QRadioButton>("FF006");
  Click<QRadioButton>("U003");
  Click<QCheckBox>("L8");
  Find<QPlainTextEdit>("PRBY")->setPlainText("someone else");
  Find<QComboBox>("LanguageCombo")->setCurrentIndex(1);
  Click<QPushButton>("CancelB");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(store.contains("SETUP/PROGRAM/FFU"));
  EXPECT_FALSE(store.contains("SETUP/USER/PREP"));
  EXPECT_EQ(state->Units.FanFlowUnit, 0);
  EXPECT_EQ(state->NumberFormat, 0);
  EXPECT_EQ(state->LanguageIndex, 0);
  EXPECT_TRUE(state->Options.ShowIntroScreen);
  // Prepare refills from the state, so every edit discarded by Cancel is gone.
  dialog.Prepare(*state, settings, locale, 2);  // shown again: the old choices
  EXPECT_TRUE(Find<QRadioButton>("FF001")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>("L8")->isChecked());
  EXPECT_TRUE(Find<QPlainTextEdit>("PRBY")->toPlainText().isEmpty());
}

// Both buttons wrap around the five pages. Worked cases: page 3 after five Next clicks is (3 + 5)
// mod 5 = 3, and page 1 after six Previous clicks is (1 − 6) mod 5 = 0.
TEST_F(ProgramSetupDialogTest, PreviousAndNextCycleThroughThePages) {
  const struct {
    int start;
    const char* button;
    int clicks;
    int page;
  } cases[] = {{0, "NextPage", 1, 1},     {4, "NextPage", 1, 0}, {0, "PreviousPage", 1, 4},
               {2, "PreviousPage", 2, 0}, {3, "NextPage", 5, 3}, {1, "PreviousPage", 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.button << " x" << c.clicks);
    dialog.Prepare(*state, settings, locale, c.start);
    for (int i = 0; i < c.clicks; ++i) Click<QPushButton>(c.button);
    EXPECT_EQ(dialog.CurrentPage(), c.page);
    EXPECT_EQ(Find<QStackedWidget>("PageControl")->currentIndex(), c.page);
    // The title label has to match the windowTitle of the page shown, whichever button moved
    // there.
    EXPECT_EQ(Find<QLabel>("PageTitle")->text(),
              Find<QStackedWidget>("PageControl")->currentWidget()->windowTitle());
  }
}

// Any start page outside 0 to 4 falls back to the first page.
TEST_F(ProgramSetupDialogTest, AStartPageOutsideTheDialogOpensTheFirst) {
  dialog.Prepare(*state, settings, locale, 7);
  EXPECT_EQ(dialog.CurrentPage(), 0);
}

// The dialog shows no help itself here; it emits helpRequested once and leaves the rest to whoever
// listens.
TEST_F(ProgramSetupDialogTest, HelpAsksTheWindowForHelp) {
  QSignalSpy help(&dialog, &ProgramSetupDialog::helpRequested);
  dialog.Prepare(*state, settings, locale, 0);
  Click<QPushButton>("HelpB");
  EXPECT_EQ(help.count(), 1);
}

// Run is modal, so the checks are queued with a zero-delay timer that fires once its event loop is
// running.
TEST_F(ProgramSetupDialogTest, RunOpensOnTheRequestedPageAndReportsTheSave) {
  QTimer::singleShot(0, &dialog, [this] {
    EXPECT_EQ(dialog.CurrentPage(), 1);
    Click<QPushButton>("SelectB");
  });
  EXPECT_EQ(dialog.Run(*state, settings, locale, 1), QDialog::Accepted);
  // Saving without any change still writes FFU, so a save stores the unit choices even when none
  // were changed.
  EXPECT_TRUE(store.contains("SETUP/PROGRAM/FFU"));
}

}  // namespace
}  // namespace kavro
