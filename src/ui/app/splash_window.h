#pragma once

#include <QSplashScreen>

namespace kavro {

// The start-up picture (TLOADING): the product title, shown while the windows are created,
// its one-line description in the language of table column `languageColumn`.
class SplashWindow : public QSplashScreen {
 public:
  explicit SplashWindow(int languageColumn);
};

}  // namespace kavro
