/*
 * Builds the main window from its designer form and ties the exit action to closing it. It then
 * sets the dollar currency symbol, builds the parameter list and marks the shared state ready.
 */
#include "app/main_window.h"

#include "model/analysis_state.h"
#include "model/parameter_tables.h"
#include "ui_main_window.h"

namespace kavro {

MainWindow::MainWindow(AnalysisState& state, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TFANFORM>()), state_(state) {
  ui_->setupUi(this);
  connect(ui_->ExitProgram, &QAction::triggered, this, &MainWindow::ExitClick);
  FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
  state_.Units.CurrencySymbol = "$";
  BuildParameterList(state_, true);
  state_.MainWindowReady = true;
}

void MainWindow::ExitClick() { close(); }

}  // namespace kavro
