/*
 * Sets up the generated form on the frame; the destructor is defined here, where Ui::MAINMENU is a
 * complete type.
 */
#include "app/forms/main_menu.h"

#include "ui_main_menu.h"

namespace kavro {

MainMenu::MainMenu(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::MAINMENU>()) {
  ui_->setupUi(this);
}

MainMenu::~MainMenu() = default;

}  // namespace kavro
