/*
 * Chooses translation keys and the print-dialog rule by platform; the curve chart has its own
 * no-printer key, and every other chart name shares one key.
 */
#include "output/platform_messages.h"

namespace kavro {

std::string_view NoPrinterMessage(std::string_view chart, Platform platform) {
  const bool curveChart = chart == "CurveChart";
  if (platform == Platform::Windows) return curveChart ? "IDS_31" : "IDS_30";
  return curveChart ? "IDS_95" : "IDS_94";
}

bool PrintDialogWithoutPrinter(Platform platform) { return platform != Platform::Windows; }

std::string_view NoMailMessage(Platform platform) {
  return platform == Platform::Windows ? "IDS_51" : "IDS_229";
}

}  // namespace kavro
