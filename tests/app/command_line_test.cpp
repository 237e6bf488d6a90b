#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

using Mode = CommandLine::Mode;

TEST(CommandLine, DesktopArgumentsAreJoinedWithSingleBlanks) {
  const CommandLine line = ParseCommandLine({"/home/u/My", "Analyses/Plant", "room.SVX"});
  EXPECT_EQ(line.RunMode, Mode::Desktop);
  EXPECT_EQ(line.File, "/home/u/My Analyses/Plant room.SVX");
  EXPECT_EQ(ParseCommandLine({}).File, "");
}

TEST(CommandLine, Modes) {
  const struct {
    std::vector<std::string> args;
    Mode mode;
  } cases[] = {
      {{"--help"}, Mode::Help},
      {{"--version"}, Mode::Version},
      {{"--results", "a.SVX"}, Mode::Results},
      {{"--results"}, Mode::Invalid},
      {{"--results", "a.SVX", "b.SVX"}, Mode::Results},
      {{"--summary", "plant"}, Mode::Summary},
      {{"--summary"}, Mode::Invalid},
      {{"--export", "pdf", "--output", "r.pdf", "a.SVX"}, Mode::Export},
      {{"--export", "xlsx", "a.SVX", "--output", "r.xlsx"}, Mode::Export},
      {{"--export", "doc", "--output", "r.doc", "a.SVX"}, Mode::Invalid},
      {{"--export", "pdf", "a.SVX"}, Mode::Invalid},
      {{"--export", "pdf", "--output", "r.pdf"}, Mode::Invalid},
      {{"--export", "pdf", "--output"}, Mode::Invalid},
      {{"--nonsense"}, Mode::Invalid},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.RunMode, c.mode) << testing::PrintToString(c.args);
    if (c.mode == Mode::Invalid) {
      EXPECT_FALSE(line.Error.empty());
    }
  }
}

TEST(CommandLine, ResultsAndSummaryTakeEveryArgumentInOrder) {
  for (const char* command : {"--results", "--summary"}) {
    const CommandLine line = ParseCommandLine({command, "b.SVX", "plant", "a b.DAD"});
    EXPECT_EQ(line.Inputs, (std::vector<std::string>{"b.SVX", "plant", "a b.DAD"}));
  }
}

TEST(CommandLine, ExportTakesFormatOutputAndFile) {
  const CommandLine line =
      ParseCommandLine({"--export", "rtf", "--output", "/tmp/out.rtf", "/data/pump.SVX"});
  EXPECT_EQ(line.ExportFormat, "rtf");
  EXPECT_EQ(line.ExportOutput, "/tmp/out.rtf");
  EXPECT_EQ(line.File, "/data/pump.SVX");
}

}  // namespace
}  // namespace kavro
