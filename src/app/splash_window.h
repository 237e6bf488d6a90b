#pragma once

#include <QSplashScreen>

namespace kavro {

// The start-up picture (TLOADING): the product title, shown while the windows are created.
class SplashWindow : public QSplashScreen {
 public:
  SplashWindow();
};

}  // namespace kavro
