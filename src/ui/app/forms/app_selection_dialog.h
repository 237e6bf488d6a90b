#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAPPSEL2;
}

namespace kavro {

// Asks whether a new analysis is for a fan or a pump; the caller connects the two buttons.
class AppSelectionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AppSelectionDialog(QWidget* parent = nullptr);
  ~AppSelectionDialog() override;

 private:
  std::unique_ptr<Ui::TAPPSEL2> ui_;
};

}  // namespace kavro
