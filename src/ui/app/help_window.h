#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace kavro {

// The program's own help viewer: one window, not modal, showing the HTML topic pages built
// into the program, with back, forward and contents buttons. Links between pages are followed
// inside the window; web and mail links go to the desktop's own programs.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the page at a resource path such as ":/help/ZOMRA32E/STEP_2.htm"; the contents
  // button then leads to contentsPath.
  void ShowPage(const QString& pagePath, const QString& contentsPath);

  QString CurrentPage() const;

 private:
  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* contents_;
  QString contentsPath_;
};

}  // namespace kavro
