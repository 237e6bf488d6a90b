#include "render/axis_labels.h"

#include <QCategoryAxis>
#include <algorithm>
#include <cmath>

namespace kavro {

namespace {

constexpr int kMostDecimals = 6;
constexpr double kMostLabels = 200;  // more would not be readable on any chart of the program

}  // namespace

double RoundStep(double raw) {
  if (!(raw > 0.0)) return 1.0;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * magnitude >= raw) return factor * magnitude;
  }
  return 10.0 * magnitude;
}

int StepDecimals(double step, int fewest) {
  int decimals = std::max(0, fewest);
  if (!(step > 0.0)) return decimals;
  while (decimals < kMostDecimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) < 1e-6 * scaled) break;
    ++decimals;
  }
  return decimals;
}

void ShowAxisLabels(QCategoryAxis& axis, double low, double high, double step, int decimals,
                    const NumberSeparators& separators) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis.setRange(low, high);
  if (!(step > 0.0) || !(high > low)) return;
  // Labels at the multiples of the step, as a ruler has them, whatever the ends.
  const double first = std::ceil(low / step - 1e-9);
  const double count = std::min(std::floor(high / step + 1e-9) - first + 1.0, kMostLabels);
  // A category ends at each label; the first begins below the axis, out of sight.
  axis.setStartValue((first - 1.0) * step);
  for (int i = 0; i < static_cast<int>(count); ++i) {
    const double multiple = first + i;
    const double value = multiple == 0.0 ? 0.0 : multiple * step;  // no "-0.00"
    axis.append(QString::fromStdString(FormatGroupedNumber(value, decimals, separators)), value);
  }
}

}  // namespace kavro
