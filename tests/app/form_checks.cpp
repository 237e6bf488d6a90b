/*
 * Shared checks for form tests. ExpectComponents matches a component list against the widget tree
 * in both directions: each listed widget must exist with the exact class, caption, length, hidden
 * and checked state given, and each text widget or chart frame must be listed. ExpectTidyLayout
 * sizes and shows the root, then uses ExpectTidy to confirm that shown text widgets stay inside
 * their parent and the root, are not squeezed below their minimum size hint, and do not overlap.
 */
#include "support/form_checks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSet>
#include <vector>

#include "app/widget_form.h"

namespace kavro::form_checks {

namespace {

// Gives the exact Qt class name that is compared with metaObject, so a subclass does not match its
// base kind; an unknown kind gives "".
const char* ClassName(Kind kind) {
  switch (kind) {
    case Kind::Edit: return "QLineEdit";
    case Kind::Label: return "QLabel";
    case Kind::Button: return "QPushButton";
    case Kind::Radio: return "QRadioButton";
    case Kind::Check: return "QCheckBox";
    case Kind::Frame: return "QFrame";
    case Kind::Group: return "QGroupBox";
  }
  return "";
}

// Counts as text-showing any label, line edit, button of any kind or group box.
bool ShowsText(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget);
}

// Chart places are plain frames; labels are frames too, so the class must match exactly.
bool IsChartPlace(const QWidget* widget) {
  // A QLabel is itself a QFrame, so qobject_cast would accept labels; comparing the exact class
  // name accepts only plain frames.
  return std::string(widget->metaObject()->className()) == "QFrame";
}

// Maps the widget's top-left corner into root coordinates, so widgets in different parents can be
// compared.
QRect OnRoot(const QWidget* widget, const QWidget& root) {
  return QRect(widget->mapTo(&root, QPoint(0, 0)), widget->size());
}

}  // namespace

void ExpectComponents(QWidget& root, std::span<const Component> components) {
  const kavro::WidgetForm form(&root);
  QSet<QString> listed;
  for (const Component& c : components) {
    SCOPED_TRACE(c.name);
    listed.insert(QString::fromStdString(c.name));
    QWidget* widget = form.Find(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), ClassName(c.kind));
    if (c.caption) {
      EXPECT_EQ(form.Text(c.name), *c.caption);
    }
    // A length of 0 means the table sets none, so no line edit is required.
    if (c.maxLength > 0) {
      auto* edit = qobject_cast<QLineEdit*>(widget);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->maxLength(), c.maxLength);
    }
    // isHidden reflects only the widget's own hide state, not its parents', so a widget inside a
    // hidden group still counts as shown here.
    EXPECT_EQ(widget->isHidden(), c.hidden);
    if (c.kind == Kind::Radio || c.kind == Kind::Check) {
      EXPECT_EQ(form.IsChecked(c.name), c.checked);
    }
  }
  // Reverse pass: a text widget or plain frame that is missing from the list fails, which catches
  // widgets added without updating the table.
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    // A table's corner button is the table's own part.
    if (qobject_cast<const QAbstractItemView*>(widget->parentWidget())) continue;
    if (ShowsText(widget) || IsChartPlace(widget)) {
      EXPECT_TRUE(listed.contains(widget->objectName()))
          << "not in the component list: " << widget->objectName().toStdString();
    }
  }
}

// Resizing, showing and activating the layout settle every geometry before it is measured; the
// root's minimum size hint must also fit the given size.
void ExpectTidyLayout(QWidget& root, QSize size) {
  root.resize(size);
  root.show();
  root.layout()->activate();
  EXPECT_LE(root.minimumSizeHint().width(), size.width());
  EXPECT_LE(root.minimumSizeHint().height(), size.height());
  ExpectTidy(root);
}

void ExpectTidy(const QWidget& root) {
  std::vector<const QWidget*> shown;
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    // isVisibleTo drops widgets hidden by themselves or by any ancestor below root.
    if (ShowsText(widget) && widget->isVisibleTo(&root)) shown.push_back(widget);
  }
  ASSERT_FALSE(shown.empty());
  for (const QWidget* widget : shown) {
    SCOPED_TRACE(widget->objectName().toStdString());
    // geometry is in parent coordinates, so the parent's own rect is the right box to test
    // against.
    EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
    if (widget->parentWidget() != &root) {
      EXPECT_TRUE(root.rect().contains(OnRoot(widget, root)));
    }
    // Only labels and buttons are held to their minimum size hint, so their text is never clipped.
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)) {
      EXPECT_GE(widget->width(), widget->minimumSizeHint().width());
      EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
    }
  }
  // Compares every pair once in root coordinates and skips pairs where one contains the other,
  // such as a group box and its own label.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const QWidget* a = shown[i];
      const QWidget* b = shown[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      EXPECT_FALSE(OnRoot(a, root).intersects(OnRoot(b, root)))
          << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
    }
  }
}

}  // namespace kavro::form_checks
