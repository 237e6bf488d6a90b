#pragma once

#include <array>
#include <functional>
#include <string>

#include "model/analysis_state.h"

namespace kavro {

// What the "Reopen" submenu (REOPEN1) shows: its items HIS1..HIS4 with the paths as captions.
struct RecentFilesMenu {
  struct Item {
    bool Visible = false;
    std::string Caption;  // the path; empty while hidden
  };
  std::array<Item, kRecentFileCount> Items;
  bool ReopenVisible = false;  // at least one item shown
};

using FileExists = std::function<bool(const std::string& path)>;

// Puts `path` first in the recent files, moving the others down; the oldest one drops out.
// The caller stores the list ("FHIS", "H1".."H4") and rebuilds the menu.
void AddRecentFile(AnalysisState& state, const std::string& path);

// Empties every entry equal to an earlier one, then shows an item for each entry that names an
// existing file and does not start with "*". `exists` defaults to the file system.
RecentFilesMenu RebuildRecentFilesMenu(AnalysisState& state, const FileExists& exists = {});

}  // namespace kavro
