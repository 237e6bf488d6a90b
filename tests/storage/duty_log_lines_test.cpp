/*
 * Tests LogLineSource, which reads a log stream in chunks and decodes UTF-8, Windows-1252 or
 * UTF-16 into UTF-8 lines numbered from 1. It also flags lines that are too long.
 * DetectLogEncoding is tested as well; it picks the encoding from the first bytes.
 */
#include "storage/duty_log_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kavro {
namespace {

// What ReadLines collected: each text, its line number, and the numbers of the lines flagged too
// long.
struct Lines {
  std::vector<std::string> texts;
  std::vector<long> numbers;
  std::vector<long> tooLong;
};

// Text is copied on every step, since the same LogLine is refilled by each call to Next. The
// stream must be read to its last byte, byte-order marks included.
Lines ReadLines(const std::string& bytes, LogEncoding encoding) {
  std::istringstream in(bytes);
  LogLineSource source(in, encoding);
  Lines lines;
  LogLine line;
  while (source.Next(line)) {
    if (line.TooLong) lines.tooLong.push_back(line.Number);
    lines.texts.emplace_back(line.Text);
    lines.numbers.push_back(line.Number);
  }
  EXPECT_EQ(source.BytesRead(), bytes.size());
  return lines;
}

// A lone CR ends a line just as LF and CR LF do. An empty line between two endings is still a
// line, and a last line without an ending is returned too.
TEST(LogLineSource, EndsLinesAtLfCrLfAndALoneCr) {
  const Lines lines = ReadLines("a\r\nb\nc\rd\r\n\r\ne", LogEncoding::Utf8);
  EXPECT_EQ(lines.texts, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
  EXPECT_EQ(lines.numbers, (std::vector<long>{1, 2, 3, 4, 5, 6}));
}

TEST(LogLineSource, JoinsLinesAcrossChunksAndACrLfSplitBetweenThem) {
  // A first line of 43 bytes, then lines of 98 bytes: the CR LF of line 2622 straddles the
  // end of the first chunk of 256 KiB, and later lines run across the second chunk's end.
  std::vector<std::string> expected{std::string(43, 'h')};
  for (int i = 0; i < 6000; ++i) {
    const std::string number = std::to_string(i);
    expected.push_back(number + std::string(98 - number.size(), 'x'));
  }
  std::string bytes;
  for (const std::string& line : expected) bytes += line + "\r\n";
  // Guards the layout: if the line lengths change, the CR LF no longer straddles the chunk end and
  // the test stops covering that case.
  ASSERT_EQ(bytes.substr(256 * 1024 - 1, 2), "\r\n");
  EXPECT_EQ(ReadLines(bytes, LogEncoding::Windows1252).texts, expected);
}

TEST(LogLineSource, ReportsOverlongLinesWithoutKeepingThem) {
  const std::string bytes = "first\n" + std::string(kMaxLogLineBytes + 1, '7') + "\nlast\n" +
                            std::string(3 * kMaxLogLineBytes, '8');
  const Lines lines = ReadLines(bytes, LogEncoding::Utf8);
  EXPECT_EQ(lines.texts, (std::vector<std::string>{"first", "", "last", ""}));
  EXPECT_EQ(lines.tooLong, (std::vector<long>{2, 4}));
}

TEST(LogLineSource, DecodesUtf16OfBothByteOrdersAndSkipsTheMark) {
  // The explicit length keeps the zero bytes that would otherwise end the literal early.
  const std::string little(
      "\xFF\xFE"
      "a\0;\0\xDF\0\r\0\n\0"
      "=\xD8\x00\xDE"
      "\n\0",
      16);
  // Byte-order marks are skipped, and a surrogate pair becomes one four-byte UTF-8 character. A
  // lone high surrogate becomes the replacement character U+FFFD, and decoding goes on with the
  // next unit.
  EXPECT_EQ(ReadLines(little, LogEncoding::Utf16LE).texts,
            (std::vector<std::string>{"a;\xC3\x9F", "\xF0\x9F\x98\x80"}));
  const std::string big("\xFE\xFF\0a\0\n\xD8\x3D\0b", 10);  // a lone high surrogate
  EXPECT_EQ(ReadLines(big, LogEncoding::Utf16BE).texts, (std::vector<std::string>{"a",
                                                                                  "\xEF\xBF\xBD"
                                                                                  "b"}));
}

TEST(LogLineSource, SkipsAUtf8MarkAndReadsNothingFromAnEmptyStream) {
  EXPECT_EQ(ReadLines("\xEF\xBB\xBFtime,flow\n", LogEncoding::Utf8).texts,
            (std::vector<std::string>{"time,flow"}));
  EXPECT_TRUE(ReadLines("", LogEncoding::Utf8).texts.empty());
}

// The encoding expected for a given head of a file.
struct EncodingCase {
  const char* name;
  std::string head;
  LogEncoding encoding;
};

class LogEncodingDetection : public testing::TestWithParam<EncodingCase> {};

TEST_P(LogEncodingDetection, FromTheFirstBytes) {
  EXPECT_EQ(DetectLogEncoding(GetParam().head), GetParam().encoding);
}

// Byte-order marks decide first. Without one, zero bytes at every second place show UTF-16, and
// which side they fall on gives the byte order. Valid UTF-8, plain ASCII, a sequence cut at the
// end of the head and an empty head all count as UTF-8, while invalid bytes lead to Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Heads, LogEncodingDetection,
    testing::Values(EncodingCase{"utf8Mark",
                                 "\xEF\xBB\xBF"
                                 "a",
                                 LogEncoding::Utf8},
                    EncodingCase{"utf16LEMark",
                                 "\xFF\xFE"
                                 "a\0",
                                 LogEncoding::Utf16LE},
                    EncodingCase{"utf16BEMark", "\xFE\xFF\0a", LogEncoding::Utf16BE},
                    EncodingCase{"utf16LEWithoutMark", std::string("t\0i\0m\0e\0\n\0", 10),
                                 LogEncoding::Utf16LE},
                    EncodingCase{"utf16BEWithoutMark", std::string("\0t\0i\0m\0e\0\n", 10),
                                 LogEncoding::Utf16BE},
                    EncodingCase{"ascii", "time,flow\r\n", LogEncoding::Utf8},
                    EncodingCase{"utf8Letters", "Durchflu\xC3\x9F\n", LogEncoding::Utf8},
                    EncodingCase{"utf8CutAtTheEnd", "Durchflu\xC3", LogEncoding::Utf8},
                    EncodingCase{"windows1252", "Durchflu\xDF m\xB3/h\n", LogEncoding::Windows1252},
                    EncodingCase{"empty", "", LogEncoding::Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro
