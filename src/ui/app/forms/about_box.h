#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}

namespace kavro {

inline constexpr char kMakerWebAddress[] = "https://www.norlind.example/";
inline constexpr char kContactAddress[] = "mailto:contact@norlind.example";
inline constexpr char kSupportAddress[] = "mailto:support@norlind.example";

// The about box: product picture, maker, version and web link. Creating it installs the
// last-resort handler for errors nothing else handles.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);
  ~AboutBox() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TAboutBox> ui_;
};

}  // namespace kavro
