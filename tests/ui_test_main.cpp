// Shared main of the window tests: offscreen, 96 DPI, one QApplication for all tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") || !std::getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  setenv("QT_FONT_DPI", "96", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder; an owner-only temporary one keeps it quiet.
    static char runtimeDir[] = "/tmp/kavro-runtime-XXXXXX";
    if (mkdtemp(runtimeDir)) setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
  }
  // Stored options go to a folder of the test run, never to the user's own.
  static char configDir[] = "/tmp/kavro-config-XXXXXX";
  if (mkdtemp(configDir)) setenv("XDG_CONFIG_HOME", configDir, 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
