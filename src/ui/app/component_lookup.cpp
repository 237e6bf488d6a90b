/*
 * Keeps one process-wide handler for names that find no component. It starts as StopOrWarn, which
 * warns in NDEBUG builds and stops through qFatal otherwise. SetMissingComponentHandler swaps the
 * handler, and ReportMissingComponent calls it when one is set.
 */
#include "app/component_lookup.h"

#include <QtGlobal>
#include <string>
#include <utility>

namespace kavro {

namespace {

void StopOrWarn(std::string_view name, std::string_view kind) {
  const std::string text = "no " + std::string(kind) + " named \"" + std::string(name) + "\"";
#ifdef NDEBUG
  qWarning("%s", text.c_str());
#else
  qFatal("%s", text.c_str());
#endif
}

MissingComponentHandler& CurrentHandler() {
  static MissingComponentHandler handler = StopOrWarn;
  return handler;
}

}  // namespace

MissingComponentHandler SetMissingComponentHandler(MissingComponentHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

void ReportMissingComponent(std::string_view name, std::string_view kind) {
  // An empty handler installed through SetMissingComponentHandler silences reports.
  if (CurrentHandler()) CurrentHandler()(name, kind);
}

}  // namespace kavro
