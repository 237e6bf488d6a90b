/*
 * Keeps the fixed-size recent-file list in state.Options.RecentFiles and derives the Reopen menu
 * from it. AddRecentFile shifts the list in place. RebuildRecentFilesMenu first blanks duplicates
 * in that same list, then filters the entries into menu items.
 */
#include "storage/recent_files.h"

#include <filesystem>
#include <system_error>

namespace kavro {

namespace {

bool ExistsOnDisk(const std::string& path) {
  std::error_code error;
  // The path bytes are passed as char8_t text so they are read as UTF-8. The error_code overload
  // makes a failed check return false instead of throwing.
  return std::filesystem::is_regular_file(std::u8string(path.begin(), path.end()), error);
}

}  // namespace

void AddRecentFile(AnalysisState& state, const std::string& path) {
  auto& files = state.Options.RecentFiles;
  // Copying from the end downward moves each entry one slot before slot 0 is overwritten; the last
  // entry is lost.
  for (std::size_t i = files.size() - 1; i > 0; --i) files[i] = files[i - 1];
  files[0] = path;
}

RecentFilesMenu RebuildRecentFilesMenu(AnalysisState& state, const FileExists& exists) {
  auto& files = state.Options.RecentFiles;
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (std::size_t later = i + 1; later < files.size(); ++later) {
      // The earliest, most recent copy of a path stays; empty entries never match.
      if (!files[i].empty() && files[later] == files[i]) files[later].clear();
    }
  }
  RecentFilesMenu menu;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& path = files[i];
    if (path.empty() || path.front() == '*') continue;
    if (!(exists ? exists(path) : ExistsOnDisk(path))) continue;
    // Each item keeps its list slot, so a hidden entry leaves a gap instead of moving later items
    // up.
    menu.Items[i] = {true, path};
    menu.ReopenVisible = true;
  }
  return menu;
}

}  // namespace kavro
