/*
 * Checks the axis helpers against worked cases. StepDecimals picks how many decimals a label needs
 * for a given step, and never fewer than the asked minimum. RoundStep raises a raw step to a whole
 * 1, 2 or 5 times a power of ten. ShowAxisLabels fills a category axis with one label per multiple
 * of the step between the ends, written with the given separators. Each call replaces the labels
 * left by the one before.
 */
#include "render/axis_labels.h"

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <utility>

namespace kavro {
namespace {

// One row of the decimals table: the step, the fewest decimals wanted, and the count StepDecimals
// must return.
struct DecimalsCase {
  double Step;
  int Fewest;
  int Expected;
};

class AxisStepDecimals : public testing::TestWithParam<DecimalsCase> {};

TEST_P(AxisStepDecimals, ShowEveryMultipleOfTheStepApart) {
  EXPECT_EQ(StepDecimals(GetParam().Step, GetParam().Fewest), GetParam().Expected);
}

// 0.25 needs two decimals where 0.5 needs one. The 1e-9 step stops at six. For the zero and
// negative steps the expected count equals Fewest.
INSTANTIATE_TEST_SUITE_P(Steps, AxisStepDecimals,
                         testing::Values(DecimalsCase{20000.0, 0, 0}, DecimalsCase{5.0, 2, 2},
                                         DecimalsCase{0.5, 0, 1}, DecimalsCase{0.1, 0, 1},
                                         DecimalsCase{0.25, 0, 2}, DecimalsCase{0.2, 2, 2},
                                         DecimalsCase{1e-9, 0, 6}, DecimalsCase{0.0, 1, 1},
                                         DecimalsCase{-1.0, 0, 0}));

TEST(AxisRoundStep, IsOneTwoOrFiveTimesAPowerOfTenAtLeastTheRawStep) {
  // Each pair is the raw step and its rounded step: 0.3 becomes 0.5 and 5.5 becomes 10. A zero or
  // negative raw step gives 1.
  const std::pair<double, double> cases[] = {{0.3, 0.5},  {1.0, 1.0},    {1.2, 2.0}, {4.0, 5.0},
                                             {5.5, 10.0}, {8700, 10000}, {0.0, 1.0}, {-3.0, 1.0}};
  for (const auto& [raw, step] : cases) EXPECT_DOUBLE_EQ(RoundStep(raw), step) << raw;
}

QStringList Labels(QCategoryAxis& axis) { return axis.categoriesLabels(); }
// A category axis is read back by label, so each label's end value is where that label sits.
QList<double> Values(QCategoryAxis& axis) {
  QList<double> values;
  for (const QString& label : axis.categoriesLabels()) values << axis.endValue(label);
  return values;
}

TEST(AxisLabels, AreWrittenWithTheUsersSeparators) {
  QCategoryAxis axis;
  // With "." as the decimal mark and "'" for grouping, 20000 is written as 20'000.
  ShowAxisLabels(axis, 0.0, 60000.0, 20000.0, 0, NumberSeparators{".", "'"});
  EXPECT_EQ(Labels(axis), QStringList({"0", "20'000", "40'000", "60'000"}));
  // The same axis is reused, so the exact list below also proves the four earlier labels are gone.
  ShowAxisLabels(axis, -1.0, 1.0, 0.5, 2, NumberSeparators{",", "."});
  EXPECT_EQ(Labels(axis), QStringList({"-1,00", "-0,50", "0,00", "0,50", "1,00"}));
  EXPECT_EQ(Values(axis), QList<double>({-1.0, -0.5, 0.0, 0.5, 1.0}));
  EXPECT_EQ(axis.min(), -1.0);
  EXPECT_EQ(axis.max(), 1.0);
  EXPECT_EQ(axis.labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
}

// As on a ruler: the labels sit on the multiples of the step, whatever the ends.
TEST(AxisLabels, SitOnTheMultiplesOfTheStepBetweenTheEnds) {
  QCategoryAxis axis;
  // 10 is not a multiple of 20, so the first label is 20. 105 is past 100, so the last label is
  // 100.
  ShowAxisLabels(axis, 10.0, 105.0, 20.0, 0);
  EXPECT_EQ(Values(axis), QList<double>({20.0, 40.0, 60.0, 80.0, 100.0}));
  EXPECT_LT(axis.startValue(), 10.0);  // the first category begins out of sight
  // Steps that do not add up exactly still reach the top end.
  ShowAxisLabels(axis, 0.0, 0.3, 0.1, 1);
  EXPECT_EQ(Labels(axis), QStringList({"0.0", "0.1", "0.2", "0.3"}));
}

TEST(AxisLabels, AnEmptyOrEndlessAxisHasNoneAndAHugeOneAFewHundred) {
  QCategoryAxis axis;
  ShowAxisLabels(axis, 0.0, 100.0, 10.0, 0);
  // A zero-width range leaves the axis empty and does not keep the ten labels of the call before.
  ShowAxisLabels(axis, 5.0, 5.0, 1.0, 0);
  EXPECT_TRUE(Labels(axis).isEmpty());
  ShowAxisLabels(axis, 0.0, 1.0, 0.0, 0);
  EXPECT_TRUE(Labels(axis).isEmpty());
  // A step of 1 over 1e12 would give about 1e12 labels, but the count must land between 100 and
  // 201.
  ShowAxisLabels(axis, 0.0, 1e12, 1.0, 0);
  EXPECT_LE(Labels(axis).size(), 201);
  EXPECT_GE(Labels(axis).size(), 100);
}

}  // namespace
}  // namespace kavro
