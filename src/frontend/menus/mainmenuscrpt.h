#pragma once
// A level-selection screen: level page 1 at once, the two pages, the settings panel and the
// menu behind it; its back button goes back to the splash.

#include "frontend/menus/menu_controller.h"

namespace frontend {

class mainmenuscrpt : public MenuController {
 public:
  mainmenuscrpt();

  void start() override;

  void nextbtnis();
  void previousbtnis();
  void backbtnmainmenu();
  void settingactive();
  void nobtn();
  void levelshow();

  static void describe(engine::TypeBuilder<mainmenuscrpt>& t);
};

}  // namespace frontend
