/*
 * Applies a window's translation table to its widgets by objectName. Each window's state lives in
 * a WindowTranslation child object, found again by a fixed objectName. That object holds either a
 * table it loaded itself or a pointer to a borrowed one, plus the names never to translate.
 * ApplyLanguage switches the table's column and then calls ApplyTexts, which indexes
 * stOtherStrings by component once and walks the widget tree through Translate and
 * TranslateChildren. FollowLanguage installs an event filter that reapplies the language on every
 * show.
 */
#include "app/window_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <optional>

#include "i18n/language.h"
#include "model/analysis_state.h"
#include "platform/message_tables.h"

namespace kavro {

namespace {

// Find looks only among the window's direct children for this name.
const QString kTranslationName = QStringLiteral("kavro_WindowTranslation");

// Kept with the window as a child: its table (own or borrowed) and what it never translates.
class WindowTranslation : public QObject {
 public:
  // Parented to the window, so it is deleted with the window. When a table is borrowed, `own`
  // stays empty and no file is loaded.
  WindowTranslation(QWidget& window, TranslationTable* borrowed, Untranslated untranslated)
      : QObject(&window),
        own(borrowed ? TranslationTable() : LoadTranslationTable(window.objectName())),
        table(borrowed ? borrowed : &own),
        untranslated(std::move(untranslated)) {
    setObjectName(kTranslationName);
  }

  TranslationTable own;
  TranslationTable* table;
  Untranslated untranslated;
};

WindowTranslation* Find(QWidget& window) {
  // dynamic_cast yields nullptr for an unrelated child that happens to carry the same name.
  return dynamic_cast<WindowTranslation*>(
      window.findChild<QObject*>(kTranslationName, Qt::FindDirectChildrenOnly));
}

// Follows the state's language on every show of one window.
class LanguageFollower : public QObject {
 public:
  LanguageFollower(QWidget& window, const AnalysisState& state)
      : QObject(&window), window_(window), state_(state) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // ApplyLanguage does nothing when the column is already active, so repeated shows cost only a
    // table check.
    if (watched == &window_ && event->type() == QEvent::Show) {
      ApplyLanguage(window_, LanguageColumn(state_.LanguageIndex));
    }
    // Returning false lets the window still handle its own Show event.
    return false;
  }

 private:
  QWidget& window_;
  // Kept by reference, so the state must outlive the window.
  const AnalysisState& state_;
};

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The text of a row in the table's active column, English where that is empty; nothing when
// the row is missing or empty in both.
std::optional<QString> Cell(const TranslationTable& table, std::string_view section,
                            const std::string& key) {
  const std::string text = table.Text(section, key);
  // An empty result covers both a missing row and a row empty in the active language and in
  // English.
  if (text.empty()) return std::nullopt;
  return ToQString(text);
}

QTabWidget* TabsOf(QWidget& page) {
  // Only a page whose parent is a QStackedWidget inside a QTabWidget has a tab. A page of a plain
  // stacked widget gets only a window title.
  auto* stack = qobject_cast<QStackedWidget*>(page.parentWidget());
  return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// QAction and QMenu are tested before the final QWidget branch; a QMenu is itself a QWidget and
// would otherwise fall through to setWindowTitle.
void SetCaption(QObject& object, const QString& caption) {
  if (auto* action = qobject_cast<QAction*>(&object)) {
    action->setText(caption);
  } else if (auto* menu = qobject_cast<QMenu*>(&object)) {
    menu->setTitle(caption);
  } else if (auto* label = qobject_cast<QLabel*>(&object)) {
    label->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&object)) {
    button->setText(caption);
  } else if (auto* box = qobject_cast<QGroupBox*>(&object)) {
    box->setTitle(caption);
  } else if (auto* widget = qobject_cast<QWidget*>(&object)) {
    widget->setWindowTitle(caption);
    if (QTabWidget* tabs = TabsOf(*widget)) tabs->setTabText(tabs->indexOf(widget), caption);
  }
}

void SetHint(QObject& object, const QString& hint) {
  if (auto* action = qobject_cast<QAction*>(&object)) {
    action->setToolTip(hint);
  } else if (auto* widget = qobject_cast<QWidget*>(&object)) {
    widget->setToolTip(hint);
  }
}

// A table with more or fewer items than the box sets those both have.
void SetItems(QComboBox& box, const QString& commaText) {
  const auto items = SplitCommaText(commaText.toStdString());
  // With 3 box items and 5 table items, the first 3 are renamed. With 5 box items and 3 table
  // items, the last 2 keep their text. setItemText leaves the current index as it is.
  const int count = std::min(box.count(), static_cast<int>(items.size()));
  for (int i = 0; i < count; ++i) box.setItemText(i, ToQString(items[i]));
}

void SetLines(QPlainTextEdit& memo, const QString& commaText) {
  QStringList lines;
  for (const std::string& line : SplitCommaText(commaText.toStdString())) {
    lines << ToQString(line);
  }
  memo.setPlainText(lines.join(QLatin1Char('\n')));
}

// Only a string property the component has: a misspelt key must not invent one.
void SetOtherString(QObject& object, const QString& property, const QString& value) {
  if (property.isEmpty()) return;
  // Lower-cases the first letter, so "PlaceholderText" becomes "placeholderText".
  const QByteArray name = (property.left(1).toLower() + property.mid(1)).toUtf8();
  const int index = object.metaObject()->indexOfProperty(name.constData());
  // A declared property counts only if it is writable and of type QString.
  const bool declared = index >= 0 && object.metaObject()->property(index).isWritable() &&
                        object.metaObject()->property(index).metaType().id() == QMetaType::QString;
  // A dynamic property counts only if the component already carries it; a misspelt key therefore
  // never creates a new one.
  const bool dynamic = object.dynamicPropertyNames().contains(name);
  if (declared || dynamic) object.setProperty(name.constData(), value);
}

using OtherStrings = QHash<QString, std::vector<std::pair<QString, QString>>>;

// The stOtherStrings rows by lower-cased component name.
OtherStrings OtherStringsOf(const TranslationTable& table) {
  OtherStrings byComponent;
  const TranslationTable::Section* section = table.FindSection(kOtherStrings);
  if (section == nullptr) return byComponent;
  for (const TranslationTable::Row& row : section->Rows) {
    const QString key = ToQString(row.Key);
    // The key is split at its first dot. "QNUM.PlaceholderText" gives the component "qnum" and the
    // property "PlaceholderText".
    const qsizetype dot = key.indexOf(QLatin1Char('.'));
    const auto value = Cell(table, kOtherStrings, row.Key);
    // Keys without a component part (no dot, or a leading dot) and rows with no text are dropped.
    if (dot <= 0 || !value) continue;
    // The component name is lower-cased here and again at lookup, so the match ignores case.
    byComponent[key.left(dot).toLower()].emplace_back(key.mid(dot + 1), *value);
  }
  return byComponent;
}

void Translate(QObject& object, const TranslationTable& table, const OtherStrings& others) {
  const std::string name = object.objectName().toStdString();
  // An object without a name has no rows and is left alone.
  if (name.empty()) return;
  if (const auto caption = Cell(table, "stCaptions", name)) SetCaption(object, *caption);
  if (const auto hint = Cell(table, "stHints", name)) SetHint(object, *hint);
  if (auto* box = qobject_cast<QComboBox*>(&object)) {
    if (const auto items = Cell(table, "stMultiLines", name + ".Items")) SetItems(*box, *items);
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(&object)) {
    if (const auto lines = Cell(table, "stMultiLines", name + ".Lines")) SetLines(*memo, *lines);
  }
  for (const auto& [property, value] : others.value(object.objectName().toLower())) {
    SetOtherString(object, property, value);
  }
}

void TranslateChildren(QObject& parent, const TranslationTable& table, const OtherStrings& others,
                       const Untranslated& untranslated) {
  for (QObject* child : parent.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Other top-level windows keep their own tables and are skipped. Menus are top-level widgets
    // too, but they belong to this window and are walked.
    if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
    // An untranslated component is skipped itself, but the recursion below still translates its
    // children.
    if (std::find(untranslated.begin(), untranslated.end(), child->objectName()) ==
        untranslated.end()) {
      Translate(*child, table, others);
    }
    TranslateChildren(*child, table, others, untranslated);
  }
}

}  // namespace

void UseTable(QWidget& window, TranslationTable& table, Untranslated untranslated) {
  // Deleting a null pointer does nothing; otherwise the old record leaves the window's children
  // before the new one is added.
  delete Find(window);
  new WindowTranslation(window, &table, std::move(untranslated));
}

TranslationTable& WindowTable(QWidget& window) {
  WindowTranslation* translation = Find(window);
  // Created on first use and loaded by the window's objectName, so that name must be set before
  // the first call.
  if (translation == nullptr) translation = new WindowTranslation(window, nullptr, {});
  return *translation->table;
}

bool ApplyLanguage(QWidget& window, int column) {
  TranslationTable& table = WindowTable(window);
  // The table refuses an unchanged or out-of-range column, and then no text is touched.
  if (!table.ApplyLanguage(column)) return false;
  // Find cannot return nullptr here, because WindowTable has just made sure the record exists.
  ApplyTexts(window, table, Find(window)->untranslated);
  return true;
}

void ApplyTexts(QWidget& root, const TranslationTable& table, const Untranslated& untranslated) {
  // The stOtherStrings index is built once per pass, not once per component.
  const OtherStrings others = OtherStringsOf(table);
  Translate(root, table, others);
  TranslateChildren(root, table, others, untranslated);
}

void FollowLanguage(QWidget& window, const AnalysisState& state) {
  // The follower is parented to the window, so the filter and the object go away with it.
  window.installEventFilter(new LanguageFollower(window, state));
}

}  // namespace kavro
