/*
 * Checks how ParseCommandLine turns an argument list into a CommandLine. With no leading option
 * the arguments form one desktop file path. The options --help, --version, --results, --summary
 * and --export each choose a run mode and fill Inputs, DutyLog or the export fields. Every list
 * the parser refuses must come back as Mode::Invalid with a non-empty Error.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

using Mode = CommandLine::Mode;

TEST(CommandLine, DesktopArgumentsAreJoinedWithSingleBlanks) {
  // The pieces are rejoined with one blank between each, giving back "/home/u/My Analyses/Plant
  // room.SVX".
  const CommandLine line = ParseCommandLine({"/home/u/My", "Analyses/Plant", "room.SVX"});
  EXPECT_EQ(line.RunMode, Mode::Desktop);
  EXPECT_EQ(line.File, "/home/u/My Analyses/Plant room.SVX");
  // An empty argument list is still Desktop mode, with an empty File.
  EXPECT_EQ(ParseCommandLine({}).File, "");
}

// The table shows that --results and --summary need at least one input. --export needs a known
// format, an --output value and a file, which may come before or after --output. "doc" is refused.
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
    // Only Invalid cases must carry an error text; Error is not checked for valid cases.
    if (c.mode == Mode::Invalid) {
      EXPECT_FALSE(line.Error.empty());
    }
  }
}

TEST(CommandLine, ResultsAndSummaryTakeEveryArgumentInOrder) {
  for (const char* command : {"--results", "--summary"}) {
    // A blank inside "a b.DAD" and a name without an extension are both kept, and the order is
    // unchanged.
    const CommandLine line = ParseCommandLine({command, "b.SVX", "plant", "a b.DAD"});
    EXPECT_EQ(line.Inputs, (std::vector<std::string>{"b.SVX", "plant", "a b.DAD"}));
  }
}

TEST(CommandLine, ADutyLogWithItsOptionsBelongsToOneAnalysisFile) {
  // The duty-log options may follow the single analysis file. "hz:60" sets Kind to Frequency with
  // BaseFrequency 60, while --time-column is kept as the text "2".
  const CommandLine line =
      ParseCommandLine({"--results", "fan.SVX", "--duty-log", "trend.csv", "--column", "Flow",
                        "--time-column", "2", "--kind", "hz:60", "--stopped", "0.5"});
  ASSERT_EQ(line.RunMode, Mode::Results);
  EXPECT_EQ(line.Inputs, (std::vector<std::string>{"fan.SVX"}));
  ASSERT_TRUE(line.DutyLog);
  EXPECT_EQ(line.DutyLog->Log, "trend.csv");
  EXPECT_EQ(line.DutyLog->Column, "Flow");
  EXPECT_EQ(line.DutyLog->TimeColumn, "2");
  EXPECT_EQ(line.DutyLog->Kind, LogValueKind::Frequency);
  EXPECT_EQ(line.DutyLog->BaseFrequency, 60);
  EXPECT_EQ(line.DutyLog->Stopped, 0.5);
  // Without --duty-log the optional stays empty.
  EXPECT_FALSE(ParseCommandLine({"--results", "fan.SVX"}).DutyLog);

  // With no --kind the kind defaults to percent of design flow.
  const struct {
    std::vector<std::string> args;
    LogValueKind kind;
  } kinds[] = {{{"--kind", "percent"}, LogValueKind::PercentOfDesignFlow},
               {{"--kind", "flow"}, LogValueKind::Flow},
               {{"--kind", "speed"}, LogValueKind::PercentOfSpeed},
               {{}, LogValueKind::PercentOfDesignFlow}};
  for (const auto& c : kinds) {
    // Here --duty-log and its file come before the analysis file, so option order does not decide
    // which argument is the input.
    std::vector<std::string> args{"--results", "--duty-log", "log.csv", "fan.SVX"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CommandLine parsed = ParseCommandLine(args);
    ASSERT_TRUE(parsed.DutyLog) << parsed.Error;
    EXPECT_EQ(parsed.DutyLog->Kind, c.kind);
    EXPECT_EQ(parsed.Inputs, (std::vector<std::string>{"fan.SVX"}));
  }

  // Each of these is refused: a duty log with two inputs or with the examples folder as input,
  // --kind without --duty-log, --duty-log without a log name or without an analysis file, an
  // unknown kind, "hz:" with no frequency or a negative one, and a stopped level written with a
  // decimal comma.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--results", "a.SVX", "b.SVX", "--duty-log", "log.csv"},
           {"--results", KAVRO_EXAMPLES_DIR, "--duty-log", "log.csv"},
           {"--results", "a.SVX", "--kind", "speed"},
           {"--results", "a.SVX", "--duty-log"},
           {"--results", "--duty-log", "log.csv"},
           {"--results", "a.SVX", "--duty-log", "log.csv", "--kind", "rpm"},
           {"--results", "a.SVX", "--duty-log", "log.csv", "--kind", "hz:"},
           {"--results", "a.SVX", "--duty-log", "log.csv", "--kind", "hz:-50"},
           {"--results", "a.SVX", "--duty-log", "log.csv", "--stopped", "5,5"}}) {
    const CommandLine parsed = ParseCommandLine(bad);
    EXPECT_EQ(parsed.RunMode, Mode::Invalid) << testing::PrintToString(bad);
    EXPECT_FALSE(parsed.Error.empty());
  }
}

TEST(CommandLine, ExportTakesFormatOutputAndFile) {
  const CommandLine line =
      ParseCommandLine({"--export", "rtf", "--output", "/tmp/out.rtf", "/data/pump.SVX"});
  // Format, output path and file are taken exactly as given.
  EXPECT_EQ(line.ExportFormat, "rtf");
  EXPECT_EQ(line.ExportOutput, "/tmp/out.rtf");
  EXPECT_EQ(line.File, "/data/pump.SVX");
}

}  // namespace
}  // namespace kavro
