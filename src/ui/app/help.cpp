/*
 * Maps help topics to page files in the help sets built into the program, falling back to the
 * English set and to the contents page. It then shows the page in a help window that is reused per
 * parent. GetHelp resolves both the requested page and the contents page through HelpPagePath
 * before handing them to HelpWindow::ShowPage.
 */
#include "app/help.h"

#include <QFile>

#include "app/help_window.h"
#include "app/window_language.h"
#include "model/analysis_state.h"

namespace kavro {
namespace {

// Folder name of the English help set, used whenever the requested set lacks a page.
constexpr char kEnglishHelp[] = "ZOMRA32E";

QString PageIn(const std::string& helpFileBase, const QString& file) {
  return QStringLiteral(":/help/") + QString::fromStdString(helpFileBase) + "/" + file;
}

}  // namespace

QString HelpTopicFile(const std::string& topic) {
  QString name = QString::fromStdString(topic);  // not const: the return moves it
  const qsizetype dot = name.lastIndexOf('.');
  // Examples: "STEP_2" becomes "STEP_2.htm"; "Intro.HTML" is kept; "notes.txt" becomes
  // "notes.txt.htm".
  if (dot >= 0 && name.mid(dot).toLower().startsWith(".htm")) return name;
  return name + ".htm";
}

QString HelpPagePath(const std::string& helpFileBase, const std::string& topic) {
  const QString file = HelpTopicFile(topic);
  const QString contents = HelpTopicFile(kContentsTopic);
  // The paths are tried in order: the topic in the requested set, the topic in English, contents
  // in the requested set, contents in English.
  const QString candidates[] = {PageIn(helpFileBase, file), PageIn(kEnglishHelp, file),
                                PageIn(helpFileBase, contents), PageIn(kEnglishHelp, contents)};
  for (const QString& path : candidates) {
    if (QFile::exists(path)) return path;
  }
  // When no candidate exists, the English contents path is returned anyway, so the result is never
  // empty.
  return candidates[3];
}

void GetHelp(const std::string& topic, const AnalysisState& state, QWidget* parent) {
  // Only a direct child HelpWindow is reused, so each parent window has at most one help window
  // from here.
  HelpWindow* window =
      parent ? parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) {
    window = new HelpWindow(parent);
    // A window with a parent is deleted with the parent. A parentless window deletes itself when
    // closed, and the next request builds a new one.
    if (!parent) window->setAttribute(Qt::WA_DeleteOnClose);
  }
  // The help window is part of the window that asks and speaks its language.
  if (parent) ApplyTexts(*window, WindowTable(*parent->window()));
  window->ShowPage(HelpPagePath(state.HelpFileBase, topic),
                   HelpPagePath(state.HelpFileBase, kContentsTopic));
  // show, raise and activateWindow bring a reused window to the front as well as showing a new
  // one.
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace kavro
