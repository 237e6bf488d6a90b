/*
 * Fills the four text boxes of the fixed-size matrix view from the texts MatrixViewTexts builds
 * for a curve.
 */
#include "app/forms/matrix_view_dialog.h"

#include "output/matrix_view_text.h"
#include "ui_matrix_view_dialog.h"

namespace kavro {

MatrixViewDialog::MatrixViewDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TMView>()) {
  ui_->setupUi(this);
  // Locks the dialog at the size the form was designed with.
  setFixedSize(size());
}

MatrixViewDialog::~MatrixViewDialog() = default;

void MatrixViewDialog::Fill(const PerformanceCurve& curve) {
  const auto texts = MatrixViewTexts(curve);
  QPlainTextEdit* boxes[] = {ui_->MATRIXA, ui_->MATRIXB, ui_->MATRIXC, ui_->MATRIXD};
  // Clears first, so any box without a matching text ends up empty rather than keeping an earlier
  // curve's text.
  for (QPlainTextEdit* box : boxes) box->clear();
  for (std::size_t k = 0; k < texts.size(); ++k) {
    boxes[k]->setPlainText(QString::fromStdString(texts[k]));
  }
}

}  // namespace kavro
