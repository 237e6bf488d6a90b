/*
 * Wraps Qt's print dialog as the default setup step, and prints in a fixed order: it makes a
 * high-resolution printer, runs the setup dialog on it, then calls the caller's paint callback
 * only if the user accepted, and maps each result to an outcome.
 */
#include "render/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kavro {

PrintSetupDialog SystemPrintSetupDialog() {
  return [](QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };
}

PrintOutcome PrintWithDialog(const PrintSetupDialog& setup, QWidget* parent,
                             const std::function<bool(QPrinter& printer)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  if (!setup(parent, printer)) return PrintOutcome::Cancelled;
  return paint(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace kavro
