/*
 * Checks that CutText and FixedText limit text by characters rather than bytes, so multi-byte
 * characters such as £, ö and € are never split. Assignment to a FixedText applies the same cut.
 */
#include "model/fixed_text.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

TEST(FixedText, CutsLongerInputByCharacters) {
  const struct {
    const char* input;
    std::size_t max;
    const char* expected;
  } cases[] = {
      {"", 4, ""},    {"ABCD", 4, "ABCD"},        {"ABCDE", 4, "ABCD"},
      {"£ ", 1, "£"}, {"Förderhöhe", 5, "Förde"}, {"€€€€€", 4, "€€€€"},
      {"abc", 0, ""},
  };
  // A limit of 4 keeps four euro signs, which are twelve bytes in UTF-8, and a limit of 0 leaves
  // nothing.
  for (const auto& c : cases) EXPECT_EQ(CutText(c.input, c.max), c.expected) << c.input;
}

TEST(FixedText, AssignmentKeepsTheLimit) {
  FixedText<10> label = "0123456789ABC";
  EXPECT_EQ(label, "0123456789");
  label = "kW";
  EXPECT_EQ(label.str(), "kW");
  label.clear();
  EXPECT_TRUE(label.empty());
}

}  // namespace
}  // namespace kavro
