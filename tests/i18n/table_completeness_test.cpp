// Every text a user can see on a window has its row in the window's table, with the form's
// English and a German translation, so the tables cannot fall behind the forms.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/forms/about_box.h"
#include "app/forms/app_selection_dialog.h"
#include "app/forms/company_logo_dialog.h"
#include "app/forms/duty_log_dialog.h"
#include "app/forms/email_report_dialog.h"
#include "app/forms/matrix_view_dialog.h"
#include "app/forms/program_setup_dialog.h"
#include "app/forms/units_overview_dialog.h"
#include "app/help.h"
#include "app/main_window.h"
#include "model/analysis_state.h"
#include "platform/message_tables.h"
#include "platform/program_settings.h"
#include "support/fake_locale.h"
#include "support/fake_mail_client.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

// One text a user sees, and the row it needs.
struct Shown {
  // The component name is used for skipping and for the data pattern. The section and key locate
  // the row, and the text is compared with the row's English.
  QString component;
  const char* section;
  QString key;
  QString text;
};

// What the window shows: captions, titles, hints, placeholders and combo items of the window
// and of every component below it, other windows left out (they have their own tables).
void Collect(QObject& object, std::vector<Shown>& shown) {
  const QString name = object.objectName();
  auto add = [&](const char* section, const QString& key, const QString& text) {
    shown.push_back({name, section, key, text});
  };
  if (auto* label = qobject_cast<QLabel*>(&object)) add("stCaptions", name, label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(&object))
    add("stCaptions", name, button->text());
  if (auto* box = qobject_cast<QGroupBox*>(&object)) add("stCaptions", name, box->title());
  if (auto* menu = qobject_cast<QMenu*>(&object)) add("stCaptions", name, menu->title());
  if (auto* action = qobject_cast<QAction*>(&object)) add("stCaptions", name, action->text());
  if (auto* edit = qobject_cast<QLineEdit*>(&object)) {
    // Placeholders live in stOtherStrings under the component name with .PlaceholderText appended.
    add("stOtherStrings", name + ".PlaceholderText", edit->placeholderText());
  }
  if (auto* combo = qobject_cast<QComboBox*>(&object)) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    // Items are joined with line feeds. The test later splits the table's comma text and joins it
    // the same way before comparing.
    add("stMultiLines", name + ".Items", items.join('\n'));
  }
  // Each tab's caption is keyed by its page widget's name, not by the tab widget's name.
  if (auto* tabs = qobject_cast<QTabWidget*>(&object)) {
    for (int i = 0; i < tabs->count(); ++i) {
      shown.push_back({tabs->widget(i)->objectName(), "stCaptions", tabs->widget(i)->objectName(),
                       tabs->tabText(i)});
    }
  }
  // A QTabWidget holds its own QStackedWidget child. Skipping stacks whose parent is a tab widget
  // keeps tab pages from being listed a second time with their window titles.
  if (auto* stack = qobject_cast<QStackedWidget*>(&object);
      stack && !qobject_cast<QTabWidget*>(stack->parent())) {
    for (int i = 0; i < stack->count(); ++i) {
      shown.push_back({stack->widget(i)->objectName(), "stCaptions", stack->widget(i)->objectName(),
                       stack->widget(i)->windowTitle()});
    }
  }
  // Every widget's tooltip is recorded under stHints. Empty tooltips are dropped later because
  // they contain no letters.
  if (auto* widget = qobject_cast<QWidget*>(&object)) add("stHints", name, widget->toolTip());
  for (QObject* child : object.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Child windows have their own tables and are skipped. Menus are popup windows, but their
    // texts belong to this window's table, so they are kept.
    if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
    Collect(*child, shown);
  }
}

// Words need a row; numbers, signs and empty texts do not.
bool IsWords(const QString& text) {
  // \p{L} matches any Unicode letter. A text such as "12,5 %" has none and needs no row, while
  // "kW" needs one.
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  return text.contains(letter);
}

struct WindowCase {
  const char* name;
  const char* windowClass;
  // Components whose texts are data the program writes (units, values, paths, copies).
  const char* data;
  bool german;  // the matrix view stays English
};

class TableCompleteness : public testing::TestWithParam<WindowCase> {
 protected:
  // The window of the case, built as the program builds it.
  std::unique_ptr<QWidget> Build(const std::string& windowClass) {
    if (windowClass == "TFANFORM") {
      auto window =
          std::make_unique<MainWindow>(*state, MainWindowServices{settings, locale, &feedback});
      // The help window is part of the main window and reads its table.
      GetHelp(kContentsTopic, *state, window.get());
      return window;
    }
    // An unknown class returns nullptr, which the test's ASSERT_NE reports.
    if (windowClass == "TMULTIP") return std::make_unique<ProgramSetupDialog>();
    if (windowClass == "TEngForm") return std::make_unique<UnitsOverviewDialog>();
    if (windowClass == "TAboutBox") return std::make_unique<AboutBox>();
    if (windowClass == "TCLG") return std::make_unique<CompanyLogoDialog>();
    if (windowClass == "TAPPSEL2") return std::make_unique<AppSelectionDialog>();
    if (windowClass == "TMView") return std::make_unique<MatrixViewDialog>();
    if (windowClass == "TDUTYLOG") return std::make_unique<DutyLogDialog>();
    if (windowClass == "TEMAILREPORT") {
      return std::make_unique<EmailReportDialog>(mail, feedback, holder);
    }
    return nullptr;
  }

  // Members are built in declaration order. The settings store needs the temporary folder's path,
  // and ProgramSettings needs the store, so this order must stay.
  QTemporaryDir folder;
  QSettings store{folder.filePath("VADEZO.conf"), QSettings::IniFormat};
  ProgramSettings settings{store};
  test::FakeLocale locale{NumberSeparators{".", ","}};
  test::RecordingFeedback feedback;
  test::FakeMailClient mail;
  // The e-mail dialog takes this holder table when it is built.
  TranslationTable holder = LoadTranslationTable("TTranslation_Form");
  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
};

TEST_P(TableCompleteness, EveryShownTextHasItsEnglishAndGermanRow) {
  const WindowCase& c = GetParam();
  std::unique_ptr<QWidget> window = Build(c.windowClass);
  ASSERT_NE(window, nullptr);
  // Rows are keyed under the window class, so the window's object name must equal it.
  ASSERT_EQ(window->objectName(), c.windowClass);
  const TranslationTable table = LoadTranslationTable(c.windowClass);
  // The pattern is anchored, so Label2 does not match Label20. An empty data string gives ^()$,
  // which only an empty name matches, and empty names are skipped before this check, so nothing is
  // excluded.
  const QRegularExpression data(QStringLiteral("^(%1)$").arg(c.data));

  std::vector<Shown> shown;
  shown.push_back({c.windowClass, "stCaptions", c.windowClass, window->windowTitle()});
  Collect(*window, shown);
  // Collect skips child windows, so the help window is added on its own when it is found.
  if (auto* help = window->findChild<QWidget*>("HelpWindow")) {
    shown.push_back({"HelpWindow", "stCaptions", "HelpWindow", help->windowTitle()});
    Collect(*help, shown);
  }

  QStringList missing;
  for (const Shown& s : shown) {
    // Qt's own parts have no names of ours.
    if (s.component.isEmpty() || s.component.startsWith("qt_")) continue;
    if (!IsWords(s.text) || data.match(s.component).hasMatch()) continue;
    const std::string key = s.key.toStdString();
    const TranslationTable::Row* row = table.FindRow(s.section, key);
    const QString where =
        QStringLiteral("%1 %2 %3 \"%4\"").arg(c.windowClass, s.section, s.key, s.text);
    if (row == nullptr) {
      missing << where + " has no row";
      continue;
    }
    QString english = QString::fromStdString(row->Columns[kEnglishColumn - 1]);
    // Combo items are stored as one comma text. Splitting it and joining with line feeds matches
    // the form the combo texts were joined into.
    if (QString(s.section) == "stMultiLines") {
      QStringList items;
      for (const std::string& item : SplitCommaText(english.toStdString())) {
        items << QString::fromStdString(item);
      }
      english = items.join('\n');
    }
    if (english != s.text) missing << where + " reads \"" + english + "\" in English";
    // The German column is required only for windows translated into German.
    if (c.german && row->Columns[kGermanColumn - 1].empty()) missing << where + " has no German";
  }
  // Every problem is gathered first and reported in one message, so a single run shows all missing
  // or differing rows.
  EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , TableCompleteness,
    testing::Values(WindowCase{"MainWindow", "TFANFORM",
                               "A\\d+A?Ext|Flow_Step1_Ext|Eff_Step1_Ext|TOTHOURS2?|HIS\\d|Label2",
                               true},
                    WindowCase{"ProgramSetup", "TMULTIP", "PageTitle|LOGOFILEN", true},
                    WindowCase{"UnitsOverview", "TEngForm",
                               "CURRLABEL|Power_Unit_Label|Fan_pressure_label|Fan_flow_label|"
                               "Pump_pressure_label|Pump_flow_label",
                               true},
                    WindowCase{"AboutBox", "TAboutBox", "VersionNumber|WebLink", true},
                    WindowCase{"CompanyLogo", "TCLG", "", true},
                    WindowCase{"ApplicationSelection", "TAPPSEL2", "", true},
                    WindowCase{"MatrixView", "TMView", "", false},
                    WindowCase{"EmailReport", "TEMAILREPORT", "MAILSTAT", true},
                    WindowCase{"DutyLog", "TDUTYLOG",
                               "DetectedFormat|DesignFlow|StoppedUnit|RowsValue|UsedValue|"
                               "SkippedValue|SkippedLines|GapsValue|HoursValue|"
                               "StoppedShareValue|ReadStatus|HoursPerYear",
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored tables: every row of the translation holder and the e-mail dialog has both
// languages, and the matrix view's table has English only.
TEST(StoredTables, HolderAndEmailDialogCarryBothLanguagesAndTheMatrixViewEnglishOnly) {
  for (const char* windowClass : {"TEMAILREPORT", "TTranslation_Form"}) {
    const TranslationTable table = LoadTranslationTable(windowClass);
    ASSERT_FALSE(table.Sections().empty()) << windowClass;
    for (const auto& section : table.Sections()) {
      for (const auto& row : section.Rows) {
        // Rows with no English text carry no German requirement.
        if (row.Columns[kEnglishColumn - 1].empty()) continue;  // kept for completeness
        EXPECT_FALSE(row.Columns[kGermanColumn - 1].empty()) << windowClass << " " << row.Key;
      }
    }
  }
  const TranslationTable email = LoadTranslationTable("TEMAILREPORT");
  EXPECT_EQ(email.Text("stCaptions", "TEMAILREPORT"), "E-mail Report");
  // The attachment combo's comma text splits into six items.
  EXPECT_EQ(SplitCommaText(email.Text("stMultiLines", "attachement.Items")).size(), 6U);
  const TranslationTable matrixView = LoadTranslationTable("TMView");
  // The matrix view is never translated, so each of its German cells must stay empty, matching its
  // case's german flag of false.
  for (const auto& section : matrixView.Sections()) {
    for (const auto& row : section.Rows) {
      EXPECT_TRUE(row.Columns[kGermanColumn - 1].empty()) << "TMView " << row.Key;
    }
  }
}

}  // namespace
}  // namespace kavro
