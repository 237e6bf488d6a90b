#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace kavro {

// The print dialog over `parent`: sets up `printer` and says whether the user confirmed. Where
// Qt draws the dialog itself (not on Windows) it offers printing into a PDF file, printer or not.
using PrintSetupDialog = std::function<bool(QWidget* parent, QPrinter& printer)>;

PrintSetupDialog SystemPrintSetupDialog();

enum class PrintOutcome { Printed, Cancelled, Failed };

// The one way the program prints: a high-resolution printer set up by `setup`, then `paint`
// draws the pages on it (false when it could not).
PrintOutcome PrintWithDialog(const PrintSetupDialog& setup, QWidget* parent,
                             const std::function<bool(QPrinter& printer)>& paint);

}  // namespace kavro
