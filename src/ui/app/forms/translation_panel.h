#pragma once

#include <QFrame>
#include <memory>

namespace Ui {
class Translation_Panel;
}

namespace kavro {

// Labels that only carry translated words for code (chart titles, method and application names).
class TranslationPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TranslationPanel(QWidget* parent = nullptr);
  ~TranslationPanel() override;

 private:
  std::unique_ptr<Ui::Translation_Panel> ui_;
};

}  // namespace kavro
