#pragma once

#include <string_view>

namespace kavro {

// The system the program runs on, as far as its messages care: the Windows texts name what only
// Windows has (Simple MAPI, the control panel, "Printer Setup"); the other systems get texts
// of their own.
enum class Platform { Windows, Other };

#ifdef _WIN32
inline constexpr Platform kRunningPlatform = Platform::Windows;
#else
inline constexpr Platform kRunningPlatform = Platform::Other;
#endif

// The main window's message when no printer is available for printing `chart`: on Windows
// IDS_31 (the default printer) for the curve chart of the system data and IDS_30 for the
// others; elsewhere IDS_95 and IDS_94, which also tell that the print dialog offers a PDF file.
std::string_view NoPrinterMessage(std::string_view chart, Platform platform = kRunningPlatform);

// Whether printing goes on to the print dialog when no printer is installed: Qt's own print
// dialog can still print into a PDF file; the Windows one cannot.
bool PrintDialogWithoutPrinter(Platform platform = kRunningPlatform);

// The translation holder's message when there is no mail system: IDS_51 (MAPI) on Windows,
// IDS_229 (no xdg-email) elsewhere.
std::string_view NoMailMessage(Platform platform = kRunningPlatform);

}  // namespace kavro
