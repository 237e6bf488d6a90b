#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "model/analysis_state.h"

namespace kavro {
namespace {

TEST(MainWindow, CreationRegistersTheParameterListAndIsReady) {
  auto state = std::make_unique<AnalysisState>();
  state->Units.CurrencySymbol = "€";
  MainWindow window(*state);
  EXPECT_EQ(window.objectName(), "TFANFORM");
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Kavro\u00ae Tallowin"));
  EXPECT_EQ(state->Units.CurrencySymbol, "$");
  EXPECT_EQ(state->ParameterCount, 76);
  EXPECT_TRUE(state->MainWindowReady);
}

TEST(MainWindow, ExitProgramClosesTheWindow) {
  auto state = std::make_unique<AnalysisState>();
  MainWindow window(*state);
  window.show();
  ASSERT_TRUE(window.isVisible());
  auto* exit = window.findChild<QAction*>("ExitProgram");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->shortcut(), QKeySequence("Ctrl+Q"));
  exit->trigger();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace kavro
