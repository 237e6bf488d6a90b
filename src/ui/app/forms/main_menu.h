#pragma once

#include <QFrame>
#include <memory>

namespace Ui {
class MAINMENU;
}

namespace kavro {

// Navigation face of the start menu with the web links.
class MainMenu : public QFrame {
  Q_OBJECT

 public:
  explicit MainMenu(QWidget* parent = nullptr);
  ~MainMenu() override;

 private:
  std::unique_ptr<Ui::MAINMENU> ui_;
};

}  // namespace kavro
