#pragma once

class QWidget;

namespace kavro {

// Starts the desktop's calculator (calc.exe on Windows; on Linux the first of gnome-calculator,
// kcalc, galculator, qalculate-gtk found on the PATH), else shows the program's own small one.
void CalculatorClick(QWidget* parent);

}  // namespace kavro
