#pragma once

#include <QFrame>
#include <memory>

namespace Ui {
class PROJECTPANEL;
}

namespace kavro {

// Tool bar of the start menu with the project name field.
class ProjectPanel : public QFrame {
  Q_OBJECT

 public:
  explicit ProjectPanel(QWidget* parent = nullptr);
  ~ProjectPanel() override;

 private:
  std::unique_ptr<Ui::PROJECTPANEL> ui_;
};

}  // namespace kavro
