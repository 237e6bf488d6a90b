/*
 * Installs a std::terminate handler that reports the active exception in a message box, if a
 * QApplication exists, and then exits with failure.
 */
#include "app/last_resort.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>

namespace kavro {

std::string LastResortMessage(const std::string& error) {
  return "EXCEPTION ERROR : " + error + " Program Aborted !";
}

void InstallLastResortHandler() {
  std::set_terminate([] {
    std::string error = "unknown error";
    // The exception is rethrown to read what(). A non-std exception, or none at all, keeps
    // "unknown error".
    if (const std::exception_ptr current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& e) {
        error = e.what();
      } catch (...) {
      }
    }
    // Without an application object, no box can be shown, and the program ends silently.
    if (QApplication::instance() != nullptr) {
      QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                            QString::fromStdString(LastResortMessage(error)));
    }
    // std::_Exit skips destructors and atexit handlers, so nothing else runs after the box closes.
    std::_Exit(EXIT_FAILURE);
  });
}

}  // namespace kavro
