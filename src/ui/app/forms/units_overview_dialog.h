#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TEngForm;
}

namespace kavro {

struct AnalysisState;

// The overview of units and currency shown before a new analysis. Its choice tells the
// new-analysis command how to go on.
class UnitsOverviewDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCancelled = -1;
  static constexpr int kChangeSetup = 1;
  static constexpr int kContinue = 2;

  explicit UnitsOverviewDialog(QWidget* parent = nullptr);
  ~UnitsOverviewDialog() override;

  // Shows the current units and currency and resets the choice to kCancelled.
  void Fill(const AnalysisState& state);
  // Fill, then show modally; returns the choice.
  int Run(const AnalysisState& state);

  int Choice() const { return choice_; }
  // The "show this overview" box, for the caller to store after the dialog closed.
  bool ShowAgain() const;

 private:
  void Choose(int choice);

  std::unique_ptr<Ui::TEngForm> ui_;
  int choice_ = kCancelled;
};

}  // namespace kavro
