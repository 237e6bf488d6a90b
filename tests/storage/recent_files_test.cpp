/*
 * Tests AddRecentFile and RebuildRecentFilesMenu on the four-slot recent-file list of an
 * AnalysisState. An injected FileExists predicate stands for the file system, so the tests decide
 * which paths exist; the last test uses the overload that asks the real file system.
 */
#include "storage/recent_files.h"

#include <gtest/gtest.h>

#include <set>

namespace kavro {
namespace {

// Every path names an existing file unless listed as gone.
FileExists AllExistExcept(std::set<std::string> gone) {
  // The set is captured by value so the predicate owns it after AllExistExcept returns.
  return [gone](const std::string& path) { return gone.count(path) == 0; };
}

TEST(RecentFilesTest, AddingPutsTheFileFirstAndDropsTheOldest) {
  AnalysisState state;
  state.Options.RecentFiles = {"a.SVX", "b.SVX", "c.SVX", "d.SVX"};
  AddRecentFile(state, "e.SVX");
  EXPECT_EQ(state.Options.RecentFiles,
            (std::array<std::string, 4>{"e.SVX", "a.SVX", "b.SVX", "c.SVX"}));
}

// The earlier copy of b is blanked where it stood instead of the list closing up, so c keeps the
// last slot and the blank slot is hidden in the menu.
TEST(RecentFilesTest, AFileAddedAgainShowsOnceAtTheTop) {
  AnalysisState state;
  state.Options.RecentFiles = {"a.SVX", "b.SVX", "c.SVX", ""};
  AddRecentFile(state, "b.SVX");
  const RecentFilesMenu menu = RebuildRecentFilesMenu(state, AllExistExcept({}));
  EXPECT_EQ(state.Options.RecentFiles, (std::array<std::string, 4>{"b.SVX", "a.SVX", "", "c.SVX"}));
  EXPECT_TRUE(menu.Items[0].Visible);
  EXPECT_EQ(menu.Items[0].Caption, "b.SVX");
  EXPECT_EQ(menu.Items[1].Caption, "a.SVX");
  EXPECT_FALSE(menu.Items[2].Visible);
  EXPECT_EQ(menu.Items[3].Caption, "c.SVX");
  EXPECT_TRUE(menu.ReopenVisible);
}

// A path that no longer exists, one starting with '*' and an empty slot are each hidden; one
// visible item is enough to show the submenu.
TEST(RecentFilesTest, MissingFilesStarredAndEmptyEntriesAreHidden) {
  AnalysisState state;
  state.Options.RecentFiles = {"gone.SVX", "*old.SVX", "", "kept.SVX"};
  const RecentFilesMenu menu = RebuildRecentFilesMenu(state, AllExistExcept({"gone.SVX"}));
  EXPECT_FALSE(menu.Items[0].Visible);
  EXPECT_FALSE(menu.Items[1].Visible);
  EXPECT_FALSE(menu.Items[2].Visible);
  EXPECT_TRUE(menu.Items[3].Visible);
  EXPECT_TRUE(menu.ReopenVisible);
}

// The submenu is hidden when no item is visible.
TEST(RecentFilesTest, WithNothingToShowTheSubmenuIsHidden) {
  AnalysisState state;
  state.Options.RecentFiles = {"/no/such/dir/x.SVX", "", "", ""};
  const RecentFilesMenu menu = RebuildRecentFilesMenu(state);  // the real file system
  EXPECT_FALSE(menu.Items[0].Visible);
  EXPECT_FALSE(menu.ReopenVisible);
}

}  // namespace
}  // namespace kavro
