#pragma once
// A reduced menu with the two level pages: a frame or two of loading, the menu 3.5 s later,
// and a Play button that loads "main_scene".

#include "frontend/menus/menu_controller.h"

namespace frontend {

class mainmenucntrl : public MenuController {
 public:
  mainmenucntrl();

  void start() override;
  void update() override;

  void btnplay();
  void previousbtnis();
  void backbtnmainmenu();

  void nextmovment() override;
  void menumovment() override;
  void btnlvl8th();

  static void describe(engine::TypeBuilder<mainmenucntrl>& t);
};

}  // namespace frontend
