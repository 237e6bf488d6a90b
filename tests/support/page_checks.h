#pragma once

// Checks shared by the tests of the Designer forms: components by name with their kind,
// caption, hint and length; hidden ones; unique names; and a layout that fits the page with
// no text clipped or covered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <optional>
#include <string>
#include <vector>

#include "app/widget_form.h"

namespace kavro::test {

struct Component {
  std::string name;
  const char* kind;  // class name, e.g. "QLabel"
  std::optional<std::string> caption = std::nullopt;
  std::optional<std::string> hint = std::nullopt;
  int maxLength = 0;  // 0: not checked
  std::optional<bool> checked = std::nullopt;
};

inline Component Label(std::string name, std::optional<std::string> caption = std::nullopt) {
  return {std::move(name), "QLabel", std::move(caption)};
}
inline Component Edit(std::string name, int maxLength, std::optional<std::string> hint = {}) {
  return {std::move(name), "QLineEdit", std::string(), std::move(hint), maxLength};
}
inline Component Button(std::string name, std::optional<std::string> caption,
                        std::optional<std::string> hint = std::nullopt) {
  return {std::move(name), "QPushButton", std::move(caption), std::move(hint)};
}
inline Component Radio(std::string name, std::string caption, bool checked) {
  return {std::move(name), "QRadioButton", std::move(caption), std::nullopt, 0, checked};
}
inline Component Check(std::string name, std::string caption, bool checked) {
  return {std::move(name), "QCheckBox", std::move(caption), std::nullopt, 0, checked};
}
inline Component Group(std::string name, std::string title) {
  return {std::move(name), "QGroupBox", std::move(title)};
}
inline Component Of(const char* name, const char* kind) { return {name, kind}; }

// Every component is found by name the way the window logic finds it.
inline void ExpectComponents(QWidget& root, const std::vector<Component>& components) {
  WidgetForm form(&root);
  for (const Component& c : components) {
    SCOPED_TRACE(c.name);
    QWidget* widget = form.Find(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), c.kind);
    if (c.caption) {
      EXPECT_EQ(form.Text(c.name), *c.caption);
    }
    if (c.hint) {
      EXPECT_EQ(widget->toolTip().toStdString(), *c.hint);
    }
    if (c.maxLength) {
      EXPECT_EQ(qobject_cast<QLineEdit*>(widget)->maxLength(), c.maxLength);
    }
    if (c.checked) {
      EXPECT_EQ(form.IsChecked(c.name), *c.checked);
    }
  }
}

inline void ExpectHidden(QWidget& root, const std::vector<const char*>& names) {
  WidgetForm form(&root);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    QWidget* widget = form.Find(name);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isHidden());
  }
}

inline bool CarriesText(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QGroupBox*>(w);
}

// Every widget with text has its own name (Qt's internal children excepted).
inline void ExpectUniqueNames(const QWidget& root) {
  QSet<QString> seen;
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.startsWith("qt_")) continue;
    if (CarriesText(w)) {
      EXPECT_FALSE(name.isEmpty()) << w->metaObject()->className();
    }
    if (name.isEmpty()) continue;
    EXPECT_FALSE(seen.contains(name)) << name.toStdString();
    seen.insert(name);
  }
}

// Result labels start empty; a wide sample in each makes the layout show what a run needs.
inline void FillEmptyLabels(QWidget& root, const QString& sample) {
  for (QLabel* label : root.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) label->setText(sample);
  }
}

// Shows the form at the page size and checks that it fits, that no visible text is cut by
// its own box or by a parent, and that no two visible texts overlap.
inline void ExpectLaidOutWithin(QWidget& root, QSize page) {
  EXPECT_LE(root.minimumSizeHint().width(), page.width());
  EXPECT_LE(root.minimumSizeHint().height(), page.height());
  root.resize(page);
  root.show();
  root.layout()->activate();

  std::vector<QWidget*> texts;
  for (QWidget* w : root.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&root) || !CarriesText(w) || w->objectName().startsWith("qt_")) continue;
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    EXPECT_GE(w->height(), w->minimumSizeHint().height());
    for (QWidget* inner = w; inner != &root; inner = inner->parentWidget()) {
      EXPECT_TRUE(inner->parentWidget()->rect().contains(inner->geometry()))
          << "cut by " << inner->parentWidget()->objectName().toStdString();
    }
    if (!qobject_cast<QGroupBox*>(w)) texts.push_back(w);
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    const QRect a(texts[i]->mapTo(&root, QPoint()), texts[i]->size());
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i]->isAncestorOf(texts[j]) || texts[j]->isAncestorOf(texts[i])) continue;
      const QRect b(texts[j]->mapTo(&root, QPoint()), texts[j]->size());
      EXPECT_FALSE(a.intersects(b)) << texts[i]->objectName().toStdString() << " covers "
                                    << texts[j]->objectName().toStdString();
    }
  }
}

}  // namespace kavro::test
