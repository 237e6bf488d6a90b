/*
 * Checks FormTextMap, which keeps text, a check state, enabled and visible flags, and text and
 * field colours for each named control. A name never set reads as empty, unchecked, enabled and
 * visible, with black text on a white field. Each setter's value is read back until it is changed
 * again.
 */
#include "model/form_texts.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

TEST(FormTextMap, ComponentsStartEmptyUncheckedEnabledAndVisible) {
  FormTextMap form;
  EXPECT_EQ(form.Text("A120"), "");
  EXPECT_FALSE(form.IsChecked("HORIZ"));
  EXPECT_TRUE(form.IsEnabled("A153"));
  EXPECT_TRUE(form.IsVisible("NOTE1"));
}

TEST(FormTextMap, KeepsWhatWasSet) {
  FormTextMap form;
  form.SetText("A120", "4.00");
  form.SetChecked("HORIZ", true);
  form.SetEnabled("A153", false);
  form.SetVisible("NOTE1", false);
  EXPECT_EQ(form.Text("A120"), "4.00");
  EXPECT_TRUE(form.IsChecked("HORIZ"));
  EXPECT_FALSE(form.IsEnabled("A153"));
  EXPECT_FALSE(form.IsVisible("NOTE1"));
  // Setting each flag back proves that the setters store both values rather than only switching
  // once.
  form.SetChecked("HORIZ", false);
  form.SetEnabled("A153", true);
  form.SetVisible("NOTE1", true);
  EXPECT_FALSE(form.IsChecked("HORIZ"));
  EXPECT_TRUE(form.IsEnabled("A153"));
  EXPECT_TRUE(form.IsVisible("NOTE1"));
  EXPECT_EQ(form.TextColour("DUTYTOTAL"), Colour::Black);
  EXPECT_EQ(form.FieldColour("A175"), Colour::White);
  form.SetTextColour("DUTYTOTAL", Colour::Red);
  form.SetFieldColour("A175", Colour::LightGrey);
  EXPECT_EQ(form.TextColour("DUTYTOTAL"), Colour::Red);
  EXPECT_EQ(form.FieldColour("A175"), Colour::LightGrey);
}

}  // namespace
}  // namespace kavro
