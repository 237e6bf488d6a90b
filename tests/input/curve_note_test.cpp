/*
 * ShowCurveNote writes its text to NOTE2 and shows NOTE1, NOTE2 and BEVELNOTE together when the
 * text is not empty.
 */
#include "input/curve_note.h"

#include <gtest/gtest.h>

#include "support/analysis_fixtures.h"

namespace kavro {
namespace {

TEST(ShowCurveNote, ShowsAndHidesTheNoteLine) {
  test::AnalysisFixture fixture(Application::Fan);
  FormTexts& form = fixture.form;
  ShowCurveNote(form, "Design Point Efficiency has been limited to the Peak Efficiency!");
  EXPECT_EQ(form.Text("NOTE2"), "Design Point Efficiency has been limited to the Peak Efficiency!");
  for (const char* name : {"NOTE1", "NOTE2", "BEVELNOTE"}) EXPECT_TRUE(form.IsVisible(name));
  // An empty text clears NOTE2 and hides all three controls again.
  ShowCurveNote(form, "");
  EXPECT_EQ(form.Text("NOTE2"), "");
  for (const char* name : {"NOTE1", "NOTE2", "BEVELNOTE"}) EXPECT_FALSE(form.IsVisible(name));
  // The fixture holds the parameter defaults beside the typed design data.
  EXPECT_EQ(form.Text("A106"), "90.0");
  EXPECT_EQ(form.Text("A160"), "100");
}

}  // namespace
}  // namespace kavro
