/*
 * Tests conversion between UTF-8 and the Windows-1252 code page in both directions, including text
 * the code page cannot hold.
 */
#include "storage/code_page.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

TEST(CodePageTest, LatinTextsAndTheEuroTakeOneByteEachAndReadBack) {
  const std::string utf8 = "Müller & Söhne – 5 €";
  const std::string bytes = ToWindows1252(utf8);
  EXPECT_EQ(bytes, "M\xFCller & S\xF6hne \x96 5 \x80");
  EXPECT_EQ(FromWindows1252(bytes), utf8);
}

TEST(CodePageTest, CharactersOutsideTheCodePageAndBrokenUtf8BecomeQuestionMarks) {
  EXPECT_EQ(ToWindows1252("Zoë 日本"), "Zo\xEB ??");
  // A cut-off or invalid UTF-8 sequence gives one question mark, and the following byte is then
  // read normally.
  EXPECT_EQ(ToWindows1252("a\xC3"), "a?");
  EXPECT_EQ(ToWindows1252("\xFF"
                          "b"),
            "?b");
}

TEST(CodePageTest, EveryByteReadsAsOneCharacterAndWritesBackUnchanged) {
  std::string all;
  // Byte 0 is left out; every other byte value must survive reading and writing back unchanged.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
}

}  // namespace
}  // namespace kavro
