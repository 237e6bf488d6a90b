#pragma once

#include <QFrame>
#include <memory>

namespace Ui {
class GUIDEPANEL;
}

namespace kavro {

// Introduction to the seven steps, shown before step 1 of a new analysis.
class GuidePanel : public QFrame {
  Q_OBJECT

 public:
  explicit GuidePanel(QWidget* parent = nullptr);
  ~GuidePanel() override;

 private:
  std::unique_ptr<Ui::GUIDEPANEL> ui_;
};

}  // namespace kavro
