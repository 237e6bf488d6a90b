/*
 * Lets the user pick a picture file for the company logo and previews it. Prepare stores the
 * starting path both as the current path and as the remembered one. SelectFile replaces the
 * current path with the chosen file and warns when the picture does not load. Any rejection
 * restores the remembered path. Run returns the path only when the dialog is accepted with a
 * picture visible, and file choice and warnings go through hooks that tests answer.
 */
#include "app/forms/company_logo_dialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>

#include "app/qt_dialog_texts.h"
#include "app/window_language.h"
#include "platform/picture_file.h"
#include "ui_company_logo_dialog.h"

namespace kavro {

namespace {

constexpr char kPictureFilter[] = "OpenPictureDialog1.Filter";

// A text of the asking dialog's table, in that dialog's language.
QString DialogText(QWidget* parent, std::string_view section, std::string_view key) {
  // Without a parent there is no window whose language table could be used, so the text is empty.
  if (parent == nullptr) return {};
  return QString::fromStdString(WindowTable(*parent->window()).Text(section, key));
}

}  // namespace

bool ShowLogoPicture(QLabel& box, const QString& path) {
  QPixmap picture = QPixmap::fromImage(LoadPictureFile(path));
  if (picture.isNull()) {
    box.clear();
    box.hide();
    return false;
  }
  // Only ever shrink: a small logo keeps its own size.
  if (picture.width() > box.maximumWidth() || picture.height() > box.maximumHeight()) {
    picture = picture.scaled(box.maximumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  box.setPixmap(picture);
  box.show();
  return true;
}

LogoDialogHooks SystemLogoDialogHooks() {
  return LogoDialogHooks{
      [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                            DialogText(parent, kOtherStrings, kPictureFilter));
      },
      [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Warning, DialogText(parent, "stDlgsCaptions", "Warning"), text,
                        QMessageBox::Ok, parent);
        if (parent != nullptr) TranslateButtons(box, WindowTable(*parent->window()));
        box.exec();
      },
  };
}

CompanyLogoDialog::CompanyLogoDialog(QWidget* parent, LogoDialogHooks hooks)
    : QDialog(parent), ui_(std::make_unique<Ui::TCLG>()), hooks_(std::move(hooks)) {
  ui_->setupUi(this);
  connect(ui_->SelectFileButton, &QPushButton::clicked, this, &CompanyLogoDialog::SelectFile);
  connect(ui_->LogoOkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->LogoCancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Rejection by Cancel, Escape or closing the window undoes any file chosen during this run.
  connect(this, &QDialog::rejected, this, [this] { path_ = remembered_; });
}

CompanyLogoDialog::~CompanyLogoDialog() = default;

void CompanyLogoDialog::Prepare(const QString& path) {
  path_ = path;
  remembered_ = path;
  ShowLogoPicture(*ui_->LogoImage, path);
}

std::optional<QString> CompanyLogoDialog::Run(const QString& path) {
  Prepare(path);
  // A picture that fails to load hides the box, so accepting the dialog with an unreadable file
  // returns nothing.
  if (exec() == QDialog::Accepted && PictureShown()) return path_;
  return std::nullopt;
}

bool CompanyLogoDialog::PictureShown() const { return !ui_->LogoImage->isHidden(); }

void CompanyLogoDialog::SelectFile() {
  const QString chosen = hooks_.ChoosePicture(this);
  if (chosen.isEmpty()) return;
  // The path changes even when the picture fails to load; PictureShown then reports false.
  path_ = chosen;
  if (!ShowLogoPicture(*ui_->LogoImage, chosen)) {
    hooks_.Warn(this, QString::fromStdString(WindowTable(*this).LookUpText("IDS_1")));
  }
}

}  // namespace kavro
