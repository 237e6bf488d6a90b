#pragma once

#include "model/number_format.h"

class QCategoryAxis;

namespace kavro {

// 1, 2 or 5 times a power of ten, at least `raw`; 1 for a raw step that is not above 0.
double RoundStep(double raw);

// The decimals that show every multiple of `step` apart from its neighbours, at least `fewest`.
int StepDecimals(double step, int fewest);

// Sets the axis to run from `low` to `high` with a label at `low` and at every `step` after it,
// written in the user's number format. Qt's own value labels take the separators of a Qt
// locale, which need not be the user's, so the labels are categories placed on their values.
void ShowAxisLabels(QCategoryAxis& axis, double low, double high, double step, int decimals,
                    const NumberSeparators& separators = CurrentSeparators());

}  // namespace kavro
