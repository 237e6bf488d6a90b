// How a window's table reaches its components: which property each section sets, when the
// language changes and what it leaves alone.
#include "app/window_language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "app/qt_dialog_texts.h"
#include "i18n/language.h"
#include "model/analysis_state.h"

namespace kavro {
namespace {

// Stored table text: a line starting with "st" opens a section. Each other line is a key followed
// by cells separated by \x01. English is the first cell and German the third, and EnglishOnly1 has
// no German cell. Lines end in CR LF. Multi-line rows hold comma-separated items, and a quoted
// item keeps its comma. stOtherStrings keys name a component and a property.
constexpr std::string_view kStored =
    "stCaptions\r\n"
    "TTestForm\x01Test Window\x01\x01Testfenster\r\n"
    "Caption1\x01"
    "Design Head:\x01\x01"
    "Ausl.-F\xC3\xB6rderh\xC3\xB6he:\r\n"
    "Button1\x01&Close\x01\x01&Schlie\xC3\x9F"
    "en\r\n"
    "Group1\x01"
    "Design Point\x01\x01"
    "Auslegungspunkt\r\n"
    "Page1\x01"
    "Customer Information\x01\x01Kundeninformationen\r\n"
    "Stacked1\x01"
    "1: Preferences\x01\x01"
    "1: Voreinstellungen\r\n"
    "Action1\x01"
    "Exit Program\x01\x01Programm beenden\r\n"
    "Menu1\x01&File\x01\x01&Datei\r\n"
    "Untranslated1\x01"
    "Analysis 1\x01\x01"
    "Analyse 1\r\n"
    "EnglishOnly1\x01Matrix\r\n"
    "stHints\r\n"
    "Button1\x01"
    "Close the window\x01\x01"
    "Fenster schlie\xC3\x9F"
    "en\r\n"
    "stMultiLines\r\n"
    "Combo1.Items\x01\"1 Year\",\"2 Years\"\x01\x01\"1 Jahr\",\"2 Jahre\"\r\n"
    "Memo1.Lines\x01"
    "Dear customer,\"attached, the report\"\x01\x01"
    "Sehr geehrter Kunde,\"anbei, der Bericht\"\r\n"
    "stDlgsCaptions\r\n"
    "Yes\x01&Yes\x01\x01&Ja\r\n"
    "No\x01&No\x01\x01&Nein\r\n"
    "stStrings\r\n"
    "IDS_1\x01"
    "Exit Program?\x01\x01Programm beenden?\r\n"
    "stOtherStrings\r\n"
    "Edit1.PlaceholderText\x01"
    "Enter project name here\x01\x01Projektnamen hier eingeben\r\n"
    "Caption1.ErrorText\x01Not a calculation\x01\x01Keine g\xC3\xBCltige Rechnung\r\n"
    "Caption1.NoSuchProperty\x01Nothing\x01\x01Nichts\r\n";

// A small window with one component of each kind the table reaches, and a dialog of its own
// that keeps its own table.
struct TestWindow {
  // Every widget, the action, the menu and the inner dialog end up with window as their parent, so
  // window owns them all and the pointer fields do not.
  TestWindow() {
    window.setObjectName("TTestForm");
    auto* layout = new QVBoxLayout(&window);
    caption = Add<QLabel>(layout, "Caption1", "Design Head:");
    // A dynamic property, reached through the Caption1.ErrorText row.
    caption->setProperty("errorText", "Not a calculation");
    button = Add<QPushButton>(layout, "Button1", "&Close");
    group = new QGroupBox("Design Point");
    group->setObjectName("Group1");
    layout->addWidget(group);
    tabs = new QTabWidget;
    page = new QWidget;
    page->setObjectName("Page1");
    tabs->addTab(page, "Customer Information");
    layout->addWidget(tabs);
    auto* stack = new QStackedWidget;
    stackedPage = new QWidget;
    stackedPage->setObjectName("Stacked1");
    stackedPage->setWindowTitle("1: Preferences");
    stack->addWidget(stackedPage);
    layout->addWidget(stack);
    combo = new QComboBox;
    combo->setObjectName("Combo1");
    combo->addItems({"1 Year", "2 Years"});
    // The second item is selected, so translating the items must keep that selection.
    combo->setCurrentIndex(1);
    layout->addWidget(combo);
    memo = new QPlainTextEdit;
    memo->setObjectName("Memo1");
    layout->addWidget(memo);
    edit = new QLineEdit;
    edit->setObjectName("Edit1");
    layout->addWidget(edit);
    // Its table row is never applied, because the name is excluded in UseTable below, so the file
    // path stays.
    untranslated = Add<QLabel>(layout, "Untranslated1", "C:/analyses/plant.SVX");
    englishOnly = Add<QLabel>(layout, "EnglishOnly1", "Matrix");
    action = new QAction("Exit Program", &window);
    action->setObjectName("Action1");
    menu = new QMenu("&File", &window);
    menu->setObjectName("Menu1");
    // A child dialog with its own class name and a Caption1 of its own. The window's table must
    // not reach this label.
    inner = new QDialog(&window);
    inner->setObjectName("TInnerDialog");
    innerCaption = new QLabel("Design Head:", inner);
    innerCaption->setObjectName("Caption1");
    // Binds the parsed table to the window and excludes Untranslated1 from it.
    UseTable(window, table, {"Untranslated1"});
  }

  template <typename T>
  T* Add(QVBoxLayout* layout, const char* name, const char* text) {
    auto* widget = new T(text);
    widget->setObjectName(name);
    layout->addWidget(widget);
    return widget;
  }

  // Declared before window, so it is built before window and destroyed after it.
  TranslationTable table = TranslationTable::Parse(kStored);
  QWidget window;
  QLabel* caption;
  QPushButton* button;
  QGroupBox* group;
  QTabWidget* tabs;
  QWidget* page;
  QWidget* stackedPage;
  QComboBox* combo;
  QPlainTextEdit* memo;
  QLineEdit* edit;
  QLabel* untranslated;
  QLabel* englishOnly;
  QAction* action;
  QMenu* menu;
  QDialog* inner;
  QLabel* innerCaption;
};

// One translated property: how to read it from the test window and the German text expected.
struct PropertyCase {
  const char* name;
  std::function<QString(TestWindow&)> read;
  const char* german;
};

class TranslatedProperty : public testing::TestWithParam<PropertyCase> {};

// ApplyLanguage returns true because the table changes from English to German.
TEST_P(TranslatedProperty, FollowsTheActiveColumn) {
  TestWindow w;
  EXPECT_TRUE(ApplyLanguage(w.window, kGermanColumn));
  EXPECT_EQ(GetParam().read(w), QString::fromUtf8(GetParam().german));
}

INSTANTIATE_TEST_SUITE_P(
    , TranslatedProperty,
    testing::Values(
        PropertyCase{"WindowTitle", [](TestWindow& w) { return w.window.windowTitle(); },
                     "Testfenster"},
        PropertyCase{"LabelText", [](TestWindow& w) { return w.caption->text(); },
                     "Ausl.-F\xC3\xB6rderh\xC3\xB6he:"},
        PropertyCase{"ButtonText", [](TestWindow& w) { return w.button->text(); },
                     "&Schlie\xC3\x9F"
                     "en"},
        PropertyCase{"ButtonHint", [](TestWindow& w) { return w.button->toolTip(); },
                     "Fenster schlie\xC3\x9F"
                     "en"},
        PropertyCase{"GroupTitle", [](TestWindow& w) { return w.group->title(); },
                     "Auslegungspunkt"},
        PropertyCase{"TabText", [](TestWindow& w) { return w.tabs->tabText(0); },
                     "Kundeninformationen"},
        PropertyCase{"StackedPageTitle", [](TestWindow& w) { return w.stackedPage->windowTitle(); },
                     "1: Voreinstellungen"},
        PropertyCase{"ComboItem", [](TestWindow& w) { return w.combo->itemText(0); }, "1 Jahr"},
        PropertyCase{"ComboCurrentItem", [](TestWindow& w) { return w.combo->currentText(); },
                     "2 Jahre"},
        PropertyCase{"MemoLines", [](TestWindow& w) { return w.memo->toPlainText(); },
                     "Sehr geehrter Kunde\nanbei, der Bericht"},
        PropertyCase{"Placeholder", [](TestWindow& w) { return w.edit->placeholderText(); },
                     "Projektnamen hier eingeben"},
        PropertyCase{"DynamicProperty",
                     [](TestWindow& w) { return w.caption->property("errorText").toString(); },
                     "Keine g\xC3\xBCltige Rechnung"},
        PropertyCase{"ActionText", [](TestWindow& w) { return w.action->text(); },
                     "Programm beenden"},
        PropertyCase{"MenuTitle", [](TestWindow& w) { return w.menu->title(); }, "&Datei"},
        PropertyCase{"EmptyGermanCellShowsEnglish",
                     [](TestWindow& w) { return w.englishOnly->text(); }, "Matrix"},
        PropertyCase{"UntranslatedKeepsItsData",
                     [](TestWindow& w) { return w.untranslated->text(); }, "C:/analyses/plant.SVX"},
        PropertyCase{"ChildDialogKeepsItsOwnTable",
                     [](TestWindow& w) { return w.innerCaption->text(); }, "Design Head:"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a new column within the table's range is applied.
TEST(ApplyLanguage, ChangesOnlyToAnotherColumnInRange) {
  TestWindow w;
  EXPECT_FALSE(ApplyLanguage(w.window, kEnglishColumn)) << "already English";
  EXPECT_EQ(w.button->text(), "&Close");
  for (int outside : {0, -1, 10}) {
    // Out-of-range columns are refused and the active column stays English.
    EXPECT_FALSE(ApplyLanguage(w.window, outside)) << outside;
    EXPECT_EQ(w.table.ActiveColumn(), kEnglishColumn);
  }
  ASSERT_TRUE(ApplyLanguage(w.window, kGermanColumn));
  w.button->setText("changed since");
  // Applying the active column again is refused and does not overwrite the button's text.
  EXPECT_FALSE(ApplyLanguage(w.window, kGermanColumn));
  EXPECT_EQ(w.button->text(), "changed since") << "the same language sets nothing again";
  // Message texts follow the new column as soon as it is applied.
  EXPECT_EQ(w.table.LookUpText("IDS_1"), "Programm beenden?") << "messages follow at once";
  ASSERT_TRUE(ApplyLanguage(w.window, kEnglishColumn));
  EXPECT_EQ(w.button->text(), "&Close");
  // Going back to English keeps the combo box's second item selected.
  EXPECT_EQ(w.combo->currentText(), "2 Years");
}

// The table has a Caption1.NoSuchProperty row, but no property of that name may be created on the
// label.
TEST(ApplyLanguage, SetsNoPropertyAComponentDoesNotHave) {
  TestWindow w;
  ApplyLanguage(w.window, kGermanColumn);
  EXPECT_FALSE(w.caption->property("noSuchProperty").isValid());
}

// The table is looked up by the window's object name.
TEST(WindowTable, IsTheStoredTableOfTheWindowClass) {
  QWidget window;
  window.setObjectName("TAPPSEL2");
  EXPECT_EQ(WindowTable(window).Text("stCaptions", "AppSelCancelButton"), "&Cancel");
  // Repeated calls return the same object.
  EXPECT_EQ(&WindowTable(window), &WindowTable(window)) << "loaded once";
  QWidget unknown;
  unknown.setObjectName("TNoSuchWindow");
  // An unknown window name gets an empty table, and applying any language to it is refused.
  EXPECT_TRUE(WindowTable(unknown).Sections().empty());
  EXPECT_FALSE(ApplyLanguage(unknown, 0));
}

// Applies state's LanguageIndex each time the window is shown.
TEST(FollowLanguage, AppliesTheStatesLanguageEachTimeTheWindowIsShown) {
  auto state = std::make_unique<AnalysisState>();
  TestWindow w;
  FollowLanguage(w.window, *state);
  w.window.show();
  EXPECT_EQ(w.button->text(), "&Close");
  w.window.hide();
  state->LanguageIndex = 1;
  // A language change while the window is hidden has no effect until the next show.
  EXPECT_EQ(w.button->text(), "&Close") << "not before it is shown";
  w.window.show();
  EXPECT_EQ(w.button->text(), QString::fromUtf8("&Schlie\xC3\x9F"
                                                "en"));
}

// Uses the stDlgsCaptions rows Yes and No after switching the table to German.
TEST(TranslateButtons, GivesStandardButtonsTheTablesTexts) {
  TranslationTable table = TranslationTable::Parse(kStored);
  table.ApplyLanguage(kGermanColumn);
  QMessageBox box(QMessageBox::Question, "", "Programm beenden?",
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Retry);
  // Retry has no row, so it must keep the text Qt gave it.
  const QString retry = box.button(QMessageBox::Retry)->text();
  TranslateButtons(box, table);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
  EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");
  EXPECT_EQ(box.button(QMessageBox::Retry)->text(), retry) << "no row: Qt's text";
}

// The test is skipped when the German Qt catalogue cannot be installed.
TEST(QtDialogLanguage, GermanCatalogueOnlyWhileGermanIsChosen) {
  if (!UseQtDialogLanguage(1)) GTEST_SKIP() << "Qt's German catalogue is not installed";
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
  // Index 0 removes the catalogue and returns false, so Qt's English texts come back.
  EXPECT_FALSE(UseQtDialogLanguage(0));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
  EXPECT_FALSE(UseQtDialogLanguage(2)) << "only German has a catalogue";
}

}  // namespace
}  // namespace kavro
