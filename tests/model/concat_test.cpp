/*
 * Checks that Concat joins any mix of literal, view and string pieces in order, and that Numbered
 * appends an integer in plain decimal with no padding.
 */
#include "model/concat.h"

#include <gtest/gtest.h>

#include <string>

namespace kavro {
namespace {

TEST(Concat, JoinsLiteralsViewsAndStringsInOrder) {
  const std::string middle = "Low_Speed";
  EXPECT_EQ(Concat("(", middle, std::string_view(") "), std::string("x")), "(Low_Speed) x");
  EXPECT_EQ(Concat(""), "");
}

TEST(Numbered, PutsTheNumberAfterThePrefix) {
  EXPECT_EQ(Numbered("G", 3), "G3");
  EXPECT_EQ(Numbered("SELECTION_MTR_0", 4), "SELECTION_MTR_04");
  EXPECT_EQ(Numbered("A", 139), "A139");
  // An empty prefix leaves just the number, sign included.
  EXPECT_EQ(Numbered("", -2), "-2");
}

}  // namespace
}  // namespace kavro
