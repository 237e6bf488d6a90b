/*
 * Opens a calculator for the user: CalculatorClick tries the desktop calculator programs in order
 * and, when none can be started, runs a modal dialog that evaluates a typed expression with
 * EvaluateExpression each time Enter is pressed.
 */
#include "app/calculator.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/window_language.h"
#include "calc/calculator_expression.h"

namespace kavro {

namespace {

// A line for an expression and its result, worked out on Enter.
void ShowBuiltInCalculator(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("CalculatorDialog"));
  dialog.setWindowTitle(QStringLiteral("Calculator"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* expression = new QLineEdit(&dialog);
  expression->setObjectName(QStringLiteral("CalculatorExpression"));
  expression->setPlaceholderText(QStringLiteral("for example (18500 - 2500) / 12"));
  auto* result = new QLabel(&dialog);
  result->setObjectName(QStringLiteral("CalculatorResult"));
  // The error wording is read back from this property at each evaluation rather than held in the
  // lambda.
  result->setProperty("errorText", QStringLiteral("Not a calculation"));
  result->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(expression);
  layout->addWidget(result);
  // Worded from the table of the window that opens it.
  if (parent) ApplyTexts(dialog, WindowTable(*parent->window()));
  QObject::connect(expression, &QLineEdit::returnPressed, &dialog, [expression, result] {
    const auto value = EvaluateExpression(expression->text().toStdString());
    // 'g' with 12 significant digits: the placeholder's (18500 - 2500) / 12 shows "=
    // 1333.33333333".
    result->setText(value ? QStringLiteral("= %1").arg(*value, 0, 'g', 12)
                          : result->property("errorText").toString());
  });
  dialog.resize(360, dialog.sizeHint().height());
  // exec blocks until the dialog closes, so the dialog on the stack and its child widgets outlive
  // every click.
  dialog.exec();
}

}  // namespace

void CalculatorClick(QWidget* parent) {
#ifdef Q_OS_WIN
  const QStringList programs{QStringLiteral("calc.exe")};
#else
  const QStringList programs{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                             QStringLiteral("galculator"), QStringLiteral("qalculate-gtk")};
#endif
  for (const QString& program : programs) {
    const QString path = QStandardPaths::findExecutable(program);
    // A program counts only if it is found on the PATH and actually starts; otherwise the next one
    // is tried.
    if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
  }
  ShowBuiltInCalculator(parent);
}

}  // namespace kavro
