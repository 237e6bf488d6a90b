// The program in German: which windows switch when, what stays as it was, and the texts of
// message boxes, help and the words code copies from the tables.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/help.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/qt_dialog_texts.h"
#include "app/splash_window.h"
#include "app/widget_form.h"
#include "i18n/translation_table.h"
#include "model/analysis_state.h"
#include "output/chart_model.h"
#include "platform/program_settings.h"
#include "platform/system_locale.h"
#include "support/main_window_fixture.h"

namespace kavro {
namespace {

struct LanguageSwitchTest : MainWindowTest {
  // Qt's catalogue and default locale are the application's: later tests start without them.
  void TearDown() override {
    // Index 0 is the column the other tests see as English, so later tests in the same process get
    // Qt's dialog texts back in English.
    UseQtDialogLanguage(0);
    QLocale::setDefault(defaultLocale);
  }
  // Captured when the fixture is built, before Open can change QLocale's default, so TearDown
  // restores the default from before the test.
  const QLocale defaultLocale;

  // Starts the program with LANGUAGE as stored; message boxes are real ones when asked for.
  void Open(QVariant language, bool realBoxes = false) {
    // An invalid QVariant leaves the stored LANGUAGE untouched; Open(1) stores German, and the
    // parameterised tests store values outside the range.
    if (language.isValid()) store.setValue("SETUP/PROGRAM/LANGUAGE", language);
    realMessageBoxes = realBoxes;
    MainWindowTest::Open();
  }
  QString Text(const char* name) { return QString::fromStdString(form().Text(name)); }
  QString Holder(const char* key) {
    // IDS keys go through the window's FileMessages, so the returned text shows which language the
    // message table is in.
    return QString::fromStdString(window->FileMessages().LookUpText(key));
  }

  // Program Setup with another language chosen in its box, closed with `closeButton`.
  void ChooseLanguageInSetup(int item, const char* closeButton) {
    // As used here, WithModal runs the first callback on the modal dialog that the second callback
    // opens; the callback picks the combo item and presses the given button to close.
    WithModal(
        [&](QWidget& dialog) {
          dialog.findChild<QComboBox*>("LanguageCombo")->setCurrentIndex(item);
          dialog.findChild<QAbstractButton*>(closeButton)->click();
        },
        [&] { window->PropertiesClick(); });
  }
  QString AboutBoxTitleWhenShown() {
    QString title;
    WithModal(
        [&](QWidget& box) {
          title = box.windowTitle();
          // Copied so a later test can compare the picture before and after a language switch.
          aboutPicture = box.findChild<QLabel*>("ProductImage")->pixmap().toImage();
          box.close();
        },
        [&] { window->btnAboutUsClick(); });
    return title;
  }
  QImage aboutPicture;  // as last shown; it carries a line of text
};

// Expected captions of the six CalcPanel tabs, in order, with German active.
const char* const kGermanTabs[] = {"Kundeninformationen",  "Systemdaten",
                                   "Vergleich und Kosten", "Energieberechnung",
                                   "Energieeinsparungen",  "Energieanalysebericht"};

TEST_F(LanguageSwitchTest, GermanAtStartShowsGermanCaptionsOnEveryPage) {
  // 1 selects German at start-up. The checks cover tab captions, widget texts, the menu, a
  // placeholder, a combo item, a message text and the help set.
  Open(1);
  auto* tabs = window->findChild<QTabWidget*>("CalcPanel");
  ASSERT_EQ(tabs->count(), 6);
  for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabText(i), kGermanTabs[i]);
  const std::pair<const char*, const char*> captions[] = {
      {"NavFanApplication", "Lüfteranwendung"},
      {"QNUM1Label", "Projektname:"},
      {"A121Label", "min. Systemdruck:"},
      {"DutyCycle_Box", "Arbeitszyklus (%)"},
      {"HORIZ", "Lüfterkennlinie in Punkt 1 waagerecht"},
      {"R4", "Drosselklappe"},
      {"A172Label", "Zeit bei voller Drehzahl:"},
      {"Step5_Flow_Header", "Fluss (%)"},
      {"PAYBACKLABEL_Caption", "Einfache Amortisationszeit"},
      {"G2", "Lüfter-/Regelkennlinie"},
      {"TabSheet3", "Leistungsbedarf"},
      {"IntroScreen", "Einführungsseite anzeigen"}};
  for (const auto& [name, german] : captions) EXPECT_EQ(Text(name), QString::fromUtf8(german));
  EXPECT_EQ(window->findChild<QMenu*>("FileMenu")->title(), "&Datei");
  EXPECT_EQ(qobject_cast<QLineEdit*>(form().Find("QNUM1"))->placeholderText(),
            "Projektnamen hier eingeben");
  EXPECT_EQ(window->findChild<QComboBox*>("YearsCombo")->itemText(4), "5 Jahre");
  EXPECT_EQ(Holder("IDS_4"), "Weiter?");
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");
}

class StoredLanguage : public LanguageSwitchTest, public testing::WithParamInterface<int> {};

TEST_P(StoredLanguage, OutsideTheRangeStartsInEnglish) {
  Open(GetParam());
  // Both 2 and -1 lie outside 0..1 and must fall back to index 0, with English texts and the
  // English help set.
  EXPECT_EQ(state->LanguageIndex, 0);
  EXPECT_EQ(Text("NavFanApplication"), "Fan Application");
  EXPECT_EQ(window->findChild<QTabWidget*>("CalcPanel")->tabText(0), "Customer Information");
  EXPECT_EQ(Holder("IDS_4"), "Continue?");
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32E");
}

// The empty prefix and the name generator give the two instances readable names, Plus2 and Minus1.
INSTANTIATE_TEST_SUITE_P(, StoredLanguage, testing::Values(2, -1), [](const auto& info) {
  return info.param < 0 ? std::string("Minus1") : "Plus2";
});

TEST_F(LanguageSwitchTest, GermanMessageBoxesHaveGermanButtons) {
  // realBoxes makes closing show a real QMessageBox, so its Qt-supplied button texts can be read.
  Open(1, true);
  QString text;
  QStringList buttons;
  WithModal(
      [&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        // Cancel must keep the program open, which the visibility check below confirms.
        box->button(QMessageBox::Cancel)->click();
      },
      [&] { window->close(); });
  EXPECT_EQ(text, "Programm beenden?");
  EXPECT_TRUE(buttons.contains("&Ja")) << buttons.join(", ").toStdString();
  EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join(", ").toStdString();
  EXPECT_TRUE(window->isVisible()) << "cancelled";
}

TEST_F(LanguageSwitchTest, QtsOwnFormattingFollowsLanguageAndNotation) {
  struct Case {
    bool german;
    bool commaDecimal;
    const char* number;
    QLocale::Language language;
  };
  for (const Case& c : {Case{true, true, "1.333,33", QLocale::German},
                        Case{true, false, "1’333.33", QLocale::German},
                        Case{false, true, "1.333,33", QLocale::English},
                        Case{false, false, "1,333.33", QLocale::English}}) {
    const QLocale locale = ProcessLocale(c.german, c.commaDecimal);
    // Language and notation are set apart. German with point decimals groups 1333.33 as 1’333.33,
    // and English with comma decimals gives 1.333,33 while its language stays English.
    EXPECT_EQ(locale.toString(1333.33, 'f', 2), QString::fromUtf8(c.number));
    EXPECT_EQ(locale.language(), c.language);
  }
  Open(1);
  EXPECT_EQ(QLocale().language(), QLocale::German);
  // Month 3 is March; its German name shows QLocale's default changed when the program opened in
  // German.
  EXPECT_EQ(QLocale().monthName(3), "März");
  // SelectB saves, so choosing English must switch the default back.
  ChooseLanguageInSetup(0, "SelectB");
  EXPECT_EQ(QLocale().language(), QLocale::English);
}

TEST_F(LanguageSwitchTest, ClosingSetupWithoutSavingKeepsEveryWindowInItsLanguage) {
  Open(0);
  // CancelB closes without saving, so the stored LANGUAGE stays 0 and every window keeps English.
  ChooseLanguageInSetup(1, "CancelB");
  EXPECT_EQ(Text("NavFanApplication"), "Fan Application");
  EXPECT_EQ(Holder("IDS_4"), "Continue?");
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32E");
  EXPECT_EQ(store.value("SETUP/PROGRAM/LANGUAGE", 0).toInt(), 0);
  EXPECT_EQ(AboutBoxTitleWhenShown(), "About Kavro\u00ae Tallowin");
}

TEST_F(LanguageSwitchTest, SavingGermanSwitchesAtOnceAndDialogsWhenNextShown) {
  Open(0);
  EXPECT_EQ(AboutBoxTitleWhenShown(), "About Kavro\u00ae Tallowin");
  QString setupButton;
  WithModal(
      [&](QWidget& dialog) {
        dialog.findChild<QComboBox*>("LanguageCombo")->setCurrentIndex(1);
        EXPECT_EQ(dialog.findChild<QAbstractButton*>("SelectB")->text(), "&Save and Exit")
            << "the choice counts only when saved";
        dialog.findChild<QAbstractButton*>("SelectB")->click();
        // Read after the click while the dialog is still open, so the caption shows the dialog
        // itself switched at once.
        setupButton = dialog.findChild<QAbstractButton*>("SelectB")->text();
      },
      [&] { window->PropertiesClick(); });
  EXPECT_EQ(setupButton, "&Speichern und beenden");
  EXPECT_EQ(Text("NavFanApplication"), QString::fromUtf8("Lüfteranwendung"));
  EXPECT_EQ(Holder("IDS_4"), "Weiter?");
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");

  // The about box already exists from its first showing and keeps its English title until it is
  // shown again.
  auto* about = window->findChild<QWidget*>("TAboutBox");
  EXPECT_EQ(about->windowTitle(), "About Kavro\u00ae Tallowin") << "not shown since";
  const QImage englishPicture = aboutPicture;
  EXPECT_EQ(AboutBoxTitleWhenShown(), QString::fromUtf8("Über Kavro® Tallowin"));
  // The picture differs after the switch because it is rebuilt with German text.
  EXPECT_NE(aboutPicture, englishPicture);
  QString selectionTitle;
  WithModal(
      [&](QWidget& dialog) {
        selectionTitle = dialog.windowTitle();
        dialog.findChild<QAbstractButton*>("AppSelCancelButton")->click();
      },
      [&] { window->NewApp(); });
  // The selection dialog opened by NewApp must show its German title on its next showing.
  EXPECT_EQ(selectionTitle, "Neue Analyse");
}

TEST(StartUpPicture, SpeaksTheStoredLanguage) {
  const QImage english = SplashWindow(kEnglishColumn).pixmap().toImage();
  // Building the same column twice gives identical pictures, so the difference in the German one
  // comes from the language and not from redrawing.
  EXPECT_EQ(SplashWindow(kEnglishColumn).pixmap().toImage(), english);
  EXPECT_NE(SplashWindow(kGermanColumn).pixmap().toImage(), english);
}

TEST_F(LanguageSwitchTest, MatrixViewStaysEnglish) {
  Open(1);
  QString title;
  WithModal(
      [&](QWidget& view) {
        title = view.windowTitle();
        view.close();
      },
      [&] { qobject_cast<QAbstractButton*>(form().Find("BitBtn14"))->click(); });
  // The matrix view opened by BitBtn14 keeps its English title even with German stored.
  EXPECT_EQ(title, "Matrix View");
}

TEST_F(LanguageSwitchTest, RecentFilesKeepTheirPathsInGerman) {
  // An empty file is enough for a recent-files entry; its path goes under FHIS/H1 before Open
  // reads it.
  const QString path = folder.filePath("plant.SVX");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  store.setValue("SETUP/FHIS/H1", path);
  Open(1);
  auto* reopen = window->findChild<QMenu*>("REOPEN1");
  EXPECT_EQ(reopen->title(), QString::fromUtf8("Zuletzt geöffnet"));
  // The menu title is translated, but the entry keeps the raw path.
  EXPECT_EQ(window->findChild<QAction*>("HIS1")->text(), path);
}

TEST_F(LanguageSwitchTest, WordsCopiedFromTheTablesFollowAtTheNextAnalysis) {
  Open(1);
  qobject_cast<QAbstractButton*>(form().Find("FanAnalysisButton"))->click();
  // Chart titles are copied from the tables when the analysis starts after the German start-up.
  EXPECT_EQ(window->Charts().Named("PowerChart1").Title, "Leistungsbedarf");
  EXPECT_EQ(window->Charts().Named("CurveChart").Title, "Lüfter- und Regelkennlinie");
  // The leading space in " Jahre" is part of the expected axis title.
  EXPECT_EQ(window->Charts().Named("PayBackChart1").Bottom.Title, " Jahre");
}

TEST_F(LanguageSwitchTest, FileNamedOnTheCommandLineOpensInGerman) {
  // Set before Open so the file opens during start-up; it holds a pump analysis, so pump wording
  // replaces fan wording in German.
  state->CommandLineFile = KAVRO_EXAMPLES_DIR "/chilled-water-pump-us.SVX";
  Open(1);
  ASSERT_TRUE(state->PumpAnalysisActive);
  EXPECT_EQ(Text("HORIZ"), "Pumpenkennlinie in Punkt 1 waagerecht");
  EXPECT_EQ(Text("Advanced_Label"), "Kennliniendaten Pumpe");
  EXPECT_EQ(Text("R4"), "Drosselventil");
  EXPECT_EQ(window->Charts().Named("CurveChart").Title, "Pumpen- und Regelkennlinie");
}

TEST_F(LanguageSwitchTest, HelpWindowSpeaksTheProgramsLanguage) {
  Open(1);
  // The main window is the parent, so findChild below finds the help window under it.
  GetHelp("STEP_2", *state, window.get());
  auto* help = window->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Hilfe");
  EXPECT_EQ(help->findChild<QAbstractButton*>("HelpBack")->text(), QString::fromUtf8("&Zurück"));
  EXPECT_EQ(help->CurrentPage(), ":/help/ZOMRA32G/STEP_2.htm");
}

}  // namespace
}  // namespace kavro
