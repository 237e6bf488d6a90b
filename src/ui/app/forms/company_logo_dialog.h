#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class TCLG;
}

namespace kavro {

// Shows the picture at `path` in `box`, scaled to fit it; hides the box and returns false when
// the file cannot be read as a picture.
bool ShowLogoPicture(QLabel& box, const QString& path);

// The platform dialogs the logo dialog asks; tests answer them.
struct LogoDialogHooks {
  // A picture file chosen by the user, or an empty text when the choice was cancelled.
  std::function<QString(QWidget* parent)> ChoosePicture;
  std::function<void(QWidget* parent, const QString& text)> Warn;
};

// A picture open dialog and a warning message box.
LogoDialogHooks SystemLogoDialogHooks();

// Chooses the company logo printed on the report.
class CompanyLogoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CompanyLogoDialog(QWidget* parent = nullptr,
                             LogoDialogHooks hooks = SystemLogoDialogHooks());
  ~CompanyLogoDialog() override;

  // Shows the logo at `path` when it loads and remembers the path for "&Cancel".
  void Prepare(const QString& path);
  // Prepare, then show modally. The chosen path when "&Ok" closed it with a picture shown.
  std::optional<QString> Run(const QString& path);

  QString Path() const { return path_; }
  bool PictureShown() const;

 private:
  void SelectFile();

  std::unique_ptr<Ui::TCLG> ui_;
  LogoDialogHooks hooks_;
  QString path_;
  QString remembered_;
};

}  // namespace kavro
