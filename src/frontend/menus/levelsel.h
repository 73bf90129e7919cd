#pragma once
// A main menu whose Play button leads on to the showroom: a loading spinner first, then the
// menu, settings, sound, links and the exit confirmation on the back key, which also hides
// the menu.

#include "frontend/menus/menu_controller.h"

namespace frontend {

class levelsel : public MenuController {
 public:
  levelsel();

  void start() override;
  void update() override;

  void btnplay();
  void backbtnmainmenu();
  void nobtn();
  void moregame();

  static void describe(engine::TypeBuilder<levelsel>& t);
};

}  // namespace frontend
