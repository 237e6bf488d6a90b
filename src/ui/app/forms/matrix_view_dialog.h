#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TMView;
}

namespace kavro {

struct PerformanceCurve;

// The diagnostic view of the curve fit: the four numerator/denominator pairs of Cramer's rule
// with the coefficient each gives, in a fixed-pitch font. Fixed size, English only.
class MatrixViewDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MatrixViewDialog(QWidget* parent = nullptr);
  ~MatrixViewDialog() override;

  // Empties the four boxes and fills them from the curve's matrices (FormShow).
  void Fill(const PerformanceCurve& curve);

 private:
  std::unique_ptr<Ui::TMView> ui_;
};

}  // namespace kavro
