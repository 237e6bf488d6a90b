#pragma once

// Checks shared by the tests of the Designer forms: the components a form must carry, and a
// layout a person can read (nothing overlapping, nothing cut off).

#include <QSize>
#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace kavro::form_checks {

enum class Kind { Edit, Label, Button, Radio, Check, Frame, Group };

struct Component {
  Component(std::string name, Kind kind, std::optional<std::string> caption = {}, int maxLength = 0,
            bool hidden = false, bool checked = false)
      : name(std::move(name)),
        kind(kind),
        caption(std::move(caption)),
        maxLength(maxLength),
        hidden(hidden),
        checked(checked) {}

  std::string name;
  Kind kind;
  std::optional<std::string> caption;  // expected text or title, when fixed
  int maxLength;                       // edits only; 0 leaves it unchecked
  bool hidden;                         // created hidden
  bool checked;                        // radio buttons and check boxes
};

// Every listed component exists below `root` with its widget class, caption, max length and
// start state, and every widget of the form that shows text (or holds a chart) is listed.
void ExpectComponents(QWidget& root, std::span<const Component> components);

// Shows `root` at `size` and checks that it fits, that no two visible text-carrying widgets
// overlap, that none reaches outside its parent and that each is as large as its text needs.
void ExpectTidyLayout(QWidget& root, QSize size);

// The checks of ExpectTidyLayout on `root` as it is shown now.
void ExpectTidy(const QWidget& root);

// The page area the main window gives each page and panel.
inline constexpr QSize kPageSize{1240, 650};

}  // namespace kavro::form_checks
