#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class TFANFORM;
}

namespace kavro {

struct AnalysisState;

// The main window. Creating it registers the parameter list; the window is then ready for
// its fields to be filled and for recalculation.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(AnalysisState& state, QWidget* parent = nullptr);
  ~MainWindow() override;

 private:
  void FormCreate();
  void ExitClick();

  std::unique_ptr<Ui::TFANFORM> ui_;
  AnalysisState& state_;
};

}  // namespace kavro
