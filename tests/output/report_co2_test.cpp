// The CO2 lines of the report's energy savings box.
#include <gtest/gtest.h>

#include "support/report_fixture.h"

namespace kavro::test {
namespace {

const char* const kCo2Objects[] = {
    "CO2_TITLE",       "CO2_COMPARE_CAPTION", "CO2_COMPARE_FIELD", "CO2_DRIVE_CAPTION",
    "CO2_DRIVE_FIELD", "CO2_SAVINGS_CAPTION", "CO2_SAVINGS_FIELD"};

bool IsCo2Object(const std::string& name) { return name.rfind("CO2_", 0) == 0; }

struct Co2Case {
  const char* name;
  bool option;
  double factor;
  bool shown;
};

class ReportSavingsCo2 : public testing::TestWithParam<Co2Case> {};

// Without the lines, page 1 is the page it was before they existed: the same objects with the
// same texts in the same places.
TEST_P(ReportSavingsCo2, ShowOnlyWithTheirOptionAndAFactorAboveZero) {
  ReportFixture f;
  const PreparedReport with = f.Prepare();
  f.state->Options.ShowCo2InSavingsBox = GetParam().option;
  f.state->Options.Co2FactorKgPerKWh = GetParam().factor;
  const PreparedReport report = f.Prepare();
  for (const char* name : kCo2Objects) {
    EXPECT_EQ(FindPrepared(report, name) != nullptr, GetParam().shown) << name;
  }
  if (GetParam().shown) return;
  std::vector<const PreparedObject*> others;
  for (const PreparedObject& object : with.Pages[0].Objects) {
    if (!IsCo2Object(object.Name)) others.push_back(&object);
  }
  const std::vector<PreparedObject>& page = report.Pages[0].Objects;
  ASSERT_EQ(page.size(), others.size());
  for (std::size_t k = 0; k < page.size(); ++k) {
    EXPECT_EQ(page[k].Name, others[k]->Name);
    EXPECT_EQ(page[k].Text, others[k]->Text) << page[k].Name;
    EXPECT_EQ(page[k].Rect, others[k]->Rect) << page[k].Name;
  }
  EXPECT_EQ(PageNames(report), PageNames(with));
}

INSTANTIATE_TEST_SUITE_P(Options, ReportSavingsCo2,
                         testing::Values(Co2Case{"OnByDefault", true, 0.37, true},
                                         Co2Case{"SwitchedOff", false, 0.37, false},
                                         Co2Case{"FactorZero", true, 0.0, false},
                                         Co2Case{"OffAndZero", false, 0.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// 252,418 and 120,000 kWh a year at 0.37 kg/kWh; the savings keep their sign.
TEST(ReportSavingsCo2, AreTheAnnualEnergiesTimesTheFactorInTheUsersNotation) {
  ReportFixture f;
  PreparedReport report = f.Prepare();
  EXPECT_EQ(PrintedText(report, "CO2_COMPARE_FIELD"), "93,395");
  EXPECT_EQ(PrintedText(report, "CO2_DRIVE_FIELD"), "44,400");
  EXPECT_EQ(PrintedText(report, "CO2_SAVINGS_FIELD"), "48,995");
  EXPECT_EQ(PrintedText(report, "CO2_TITLE"), "CO₂ per Year (kg)");

  f.state->Separators = NumberSeparators{",", "."};
  f.state->Options.Co2FactorKgPerKWh = 0.5;
  f.state->Money.ComparisonKWh = 100000;  // less than the drive
  report = f.Prepare(1);
  EXPECT_EQ(PrintedText(report, "CO2_COMPARE_FIELD"), "50.000");
  EXPECT_EQ(PrintedText(report, "CO2_DRIVE_FIELD"), "60.000");
  EXPECT_EQ(PrintedText(report, "CO2_SAVINGS_FIELD"), "-10.000");
  EXPECT_EQ(PrintedText(report, "CO2_TITLE"), "CO₂ pro Jahr (kg)");
  EXPECT_EQ(PrintedText(report, "CO2_COMPARE_CAPTION"), "Vergleichssystem:");
}

// Without a drive price the report hides the savings box, and its CO2 lines with it.
TEST(ReportSavingsCo2, HideWithTheBoxWhenTheDriveHasNoPrice) {
  ReportFixture f;
  f.Set({{"A109", "0"}});
  const PreparedReport report = f.Prepare();
  EXPECT_EQ(FindPrepared(report, "ENERGY_SAVINGS_RECTANGLE"), nullptr);
  for (const char* name : kCo2Objects) EXPECT_EQ(FindPrepared(report, name), nullptr) << name;
}

// Like the rest of the savings box, the lines stand inside its frame, clear of its other texts.
TEST(ReportSavingsCo2, StandInsideTheBoxBesideItsOtherTexts) {
  ReportFixture f;
  const PreparedReport report = f.Prepare();
  const PreparedObject* box = FindPrepared(report, "ENERGY_SAVINGS_RECTANGLE");
  ASSERT_NE(box, nullptr);
  for (const char* name : kCo2Objects) {
    const PreparedObject* line = FindPrepared(report, name);
    ASSERT_NE(line, nullptr) << name;
    EXPECT_TRUE(box->Rect.contains(line->Rect)) << name;
    for (const PreparedObject& other : report.Pages[0].Objects) {
      if (IsCo2Object(other.Name) || other.Kind != ReportObjectKind::Text) continue;
      EXPECT_FALSE(line->Rect.intersects(other.Rect)) << name << " and " << other.Name;
    }
  }
}

}  // namespace
}  // namespace kavro::test
