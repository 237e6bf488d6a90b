/*
 * Tests how command-line paths become the list of analyses to run. BatchAnalysisFiles replaces
 * each folder with the analysis files found under it and keeps other paths as given.
 * IsSingleAnalysis tells one analysis apart from a batch.
 */
#include "storage/batch_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace kavro {
namespace {

// Only .svx and .dad in any letter case count, and subfolders are searched too. old.SVX.bak and
// notes.txt are dropped, and the results come back in path order.
TEST(BatchInputs, AFolderStandsForItsAnalysesSortedByPathInAnyCase) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "plant" / "b-wing");
  std::filesystem::create_directories(folder.Path() / "plant" / "a-wing");
  const std::string plant = folder.File("plant");
  for (const char* name : {"plant/b-wing/fan.SVX", "plant/a-wing/pump.dad", "plant/z.svx",
                           "plant/notes.txt", "plant/a-wing/old.SVX.bak", "plant/m.Dad"}) {
    folder.Write(name, "x");
  }
  EXPECT_EQ(BatchAnalysisFiles({plant}),
            (std::vector<std::string>{plant + "/a-wing/pump.dad", plant + "/b-wing/fan.SVX",
                                      plant + "/m.Dad", plant + "/z.svx"}));
}

TEST(BatchInputs, FilesKeepTheirPlaceAndMissingOnesStayToFail) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "d");
  folder.Write("d/x.SVX", "x");
  // Paths that are not folders pass through unchecked, even when missing or of another type, so
  // the failure is reported when they are read later.
  const std::vector<std::string> files =
      BatchAnalysisFiles({"b.SVX", folder.File("d"), "missing.SVX", "notes.txt"});
  EXPECT_EQ(files, (std::vector<std::string>{"b.SVX", folder.File("d") + "/x.SVX", "missing.SVX",
                                             "notes.txt"}));
}

TEST(BatchInputs, OnlyOneFileIsASingleAnalysis) {
  test::TempFolder folder;
  EXPECT_TRUE(IsSingleAnalysis({"a.SVX"}));
  EXPECT_TRUE(IsSingleAnalysis({"missing.SVX"}));
  EXPECT_FALSE(IsSingleAnalysis({"a.SVX", "b.SVX"}));
  // A folder is never a single analysis, even an empty one, and an empty folder expands to no
  // files.
  EXPECT_FALSE(IsSingleAnalysis({folder.Path().string()}));
  EXPECT_TRUE(BatchAnalysisFiles({folder.Path().string()}).empty());
}

}  // namespace
}  // namespace kavro
