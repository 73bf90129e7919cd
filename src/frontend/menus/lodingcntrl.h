#pragma once
// The main menu with its level pages in place: a loading spinner first, then the menu, two
// pages of level buttons, settings, sound, links and the exit confirmation on the back key.

#include "frontend/menus/menu_controller.h"

namespace frontend {

class lodingcntrl : public MenuController {
 public:
  lodingcntrl();

  void start() override;
  void update() override;

  void btnplay();
  void backbtnmainmenu();
  void nobtn();
  void btnfacebookpg();

  void menu1movment1is() override;
  void btnlvl8th();

  static void describe(engine::TypeBuilder<lodingcntrl>& t);
};

}  // namespace frontend
